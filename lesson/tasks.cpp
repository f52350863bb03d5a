/*
 * Looks tasks up in kTasks by exact, case-sensitive name; a miss throws with the whole table
 * listed.
 */
#include "lesson/tasks.h"

#include "numbers/error.h"

namespace lesson {

std::string TaskList() {
  std::string list;
  // Only the first entry finds list empty, so it gets no comma.
  for (const TaskEntry& entry : kTasks)
    list += (list.empty() ? "" : ", ") + std::string(entry.name) + " (" + entry.title + ")";
  return list;
}

Task TaskNamed(std::string_view name) {
  for (const TaskEntry& entry : kTasks)
    if (name == entry.name) return entry.task;
  throw numbers::Error("Неизвестная задача «" + std::string(name) + "»; возможны: " + TaskList());
}

}  // namespace lesson
