#pragma once

// What the elimination is asked to do. Today the lesson knows one task, Gaussian elimination with
// back substitution; the table below is the one place a new task is added, and every front end
// that takes a task by name (the terminal's --task) reads its names and its list from here.

#include <string>
#include <string_view>

namespace lesson {

enum class Task { Gauss };

struct TaskEntry {
  Task task;
  const char* name;   // as a command line gives it: Latin, lower case
  const char* title;  // what a list of the tasks says it is
};

inline constexpr TaskEntry kTasks[] = {
    {Task::Gauss, "gauss", "метод Гаусса"},
};

// "gauss (метод Гаусса)", the tasks one after another: what a refusal and a help text list.
std::string TaskList();

// The task of that name; throws numbers::Error for any other name:
//   "Неизвестная задача «jordan»; возможны: gauss (метод Гаусса)"
Task TaskNamed(std::string_view name);

}  // namespace lesson
