// gauss-stepper-terminal --solve as a script meets it: the log the window shows, on standard
// output byte for byte; the exit code; the exact message on standard error; the handout file.

#include "terminal/batch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/system_file.h"
#include "lesson/variant.h"
#include "testing/handout_input.h"
#include "testing/lesson_driver.h"
#include "testing/scenarios.h"

namespace {

constexpr char kUsage[] =
    "Использование: gauss-stepper-terminal --solve ФАЙЛ [--exact | --digits D] [--lowest] [--any] "
    "[--task T] [--handout ФАЙЛ | --text ФАЙЛ]; --help — подробнее\n";

struct Solved {
  int status = -1;
  std::string out;
  std::string err;
};

Solved solve(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  Solved run;
  run.status = terminal::Solve(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

std::string fileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// What the window showed for a scenario of one system clicked from Start on, read from its golden
// transcript: the log's lines up to the end of the first click that failed, each with its "\n",
// and that click's message as the error box showed it.
struct WindowRun {
  std::string log;
  std::optional<std::string> failure;
};

WindowRun windowRun(const testkit::Scenario& scenario) {
  std::istringstream golden(testkit::ReadGolden(scenario));
  WindowRun run;
  for (std::string line; std::getline(golden, line);) {
    if (line.starts_with("== ") && run.failure) break;
    if (line.starts_with("failure: ") && !run.failure) run.failure = line.substr(9);
    if (line.starts_with("  |")) run.log += line.substr(3) + "\n";
  }
  return run;
}

// A folder of its own for a test's files, gone at the end.
class SolveFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("batch-test-") + test->name();
    for (char& c : name)
      if (c == '/') c = '-';
    dir_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // ASCII names: a test builds them as narrow strings, which Windows reads in its ANSI code page.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::string systemFile(const testkit::Rows& rows, const std::string& name = "system.txt") {
    std::ofstream(path(name), std::ios::binary) << lesson::WriteSystemFile(rows);
    return path(name);
  }

  std::filesystem::path dir_;
};

class SolveGolden : public SolveFiles, public ::testing::WithParamInterface<testkit::Scenario> {};

// The golden scenarios a script can ask for: one system, Start, then Next only.
std::vector<testkit::Scenario> walkedScenarios() {
  std::vector<testkit::Scenario> walked;
  for (const testkit::Scenario& scenario : testkit::GoldenScenarios())
    if (scenario.systems.size() == 1 && scenario.clicks.starts_with('S') &&
        scenario.clicks.find_first_not_of('N', 1) == std::string::npos)
      walked.push_back(scenario);
  return walked;
}

// Every golden scenario that types one system and walks it from Start: the batch's output is the
// window's log byte for byte, in the scenario's mode (its digits through --digits, or the
// window's own 5 with no option); a click that failed in the window ends the batch with exit
// code 1 and the error box's text.
TEST_P(SolveGolden, PrintsTheWindowsLog) {
  const testkit::Scenario& scenario = GetParam();
  std::vector<std::string> args = {"--solve", systemFile(scenario.systems[0])};
  if (scenario.exact)
    args.push_back("--exact");
  else if (scenario.digits != 5)
    args.insert(args.end(), {"--digits", std::to_string(scenario.digits)});
  const WindowRun window = windowRun(scenario);
  const Solved run = solve(args);
  EXPECT_EQ(run.out, window.log);
  EXPECT_EQ(run.err, window.failure ? *window.failure + "\n" : "");
  EXPECT_EQ(run.status, window.failure ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Golden, SolveGolden, ::testing::ValuesIn(walkedScenarios()),
                         [](const auto& info) { return testkit::TestName(info.param); });

// The handout is the window's, byte for byte: the golden pages of the sample in both modes, the
// form from the option, or from the name's extension where it has one.
TEST_F(SolveFiles, WritesTheWindowsHandout) {
  struct Case {
    std::vector<std::string> options;
    const char* name;
    const char* golden;
  };
  const Case cases[] = {
      {{"--exact", "--handout"}, "solution.html", "sample-exact.html"},
      {{"--text"}, "solution.txt", "sample-approximate-5.txt"},
      {{"--digits", "5", "--handout"}, "solution", "sample-approximate-5.html"},
      {{"--exact", "--text"}, "solution", "sample-exact.txt"},
      {{"--exact", "--handout"}, "SOLUTION.TXT", "sample-exact.txt"},
      {{"--text"}, "solution.HTML", "sample-approximate-5.html"},
  };
  const std::string system = systemFile(testkit::SampleSystem());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--solve", system};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(path(c.name));
    const Solved run = solve(args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(fileBytes(path(c.name)), fileBytes(testkit::GoldenHandoutPath(c.golden)));
    std::filesystem::remove(path(c.name));
  }
}

// A solution that fails part way: the lines so far, the message, exit code 1, and the handout of
// the solution up to the failure, as the window saves it after that click, its message in it.
TEST_F(SolveFiles, AFailedClickEndsWithItsMessageAndTheHandoutSoFar) {
  const testkit::Rows singular = {{"0", "1", "1"}, {"0", "2", "2"}};
  const Solved run =
      solve({"--solve", systemFile(singular), "--exact", "--handout", path("solution.html")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Division by zero.\nРешение до ошибки сохранено в файл «" +
                         path("solution.html") + "».\n");
  testkit::LessonDriver window;
  window.type(singular);
  window.setExact(true);
  window.start();
  while (window.failures.empty()) window.next();
  std::string log;
  for (const std::string& line : window.board().log) log += line + "\n";
  EXPECT_EQ(run.out, log);
  const std::string page = fileBytes(path("solution.html"));
  EXPECT_EQ(page, window.lesson.handout(true));
  EXPECT_NE(page.find("Ошибка: Division by zero."), std::string::npos);
}

// Start itself fails (a cell exact mode cannot read): no line, no solution to write down.
TEST_F(SolveFiles, AFailedStartWritesNoHandout) {
  const Solved run = solve({"--solve", systemFile({{"2", "1", "3"}, {"1", "1,5x", "4"}}), "--exact",
                            "--text", path("solution.txt")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "'5x' is not a valid integer value.\nРешение не сохранено в файл «" +
                         path("solution.txt") + "»: решение не началось.\n");
  EXPECT_FALSE(std::filesystem::exists(path("solution.txt")));
}

// A handout that cannot be written: the whole log still printed, the message, exit code 1.
TEST_F(SolveFiles, AHandoutThatCannotBeWrittenEndsWithOne) {
  const std::string target = path("missing/solution.html");
  const Solved run = solve({"--solve", systemFile(testkit::SampleSystem()), "--handout", target});
  EXPECT_EQ(run.status, 1);
  EXPECT_TRUE(run.out.ends_with("#########################\n")) << run.out;
  EXPECT_EQ(run.err, "Не удалось сохранить решение в файл «" + target +
                         "»: проверьте, что папка существует и в неё можно записывать.\n");
}

// «Исследовать любую систему»: the number of equations comes from the file, and the solution
// goes on to the ranks. Without it the file is refused as the window refuses it.
TEST_F(SolveFiles, AnySystemTakesTheFilesEquations) {
  const std::string system = systemFile(
      {{"1", "1", "1", "6"}, {"1", "-1", "0", "-1"}, {"0", "1", "-1", "-1"}, {"2", "0", "1", "6"}});
  const Solved any = solve({"--solve", system, "--exact", "--any"});
  EXPECT_EQ(any.status, 0) << any.err;
  EXPECT_EQ(any.err, "");
  // The formula's blanks are no-break spaces: the log keeps it on one line.
  EXPECT_NE(any.out.find("\nЗдесь rang\u00A0A\u00A0=\u00A03\u00A0≠\u00A0rang\u00A0Ā\u00A0=\u00A04, "
                         "поэтому система несовместна: решений нет.\n"),
            std::string::npos)
      << any.out;
  const Solved square = solve({"--solve", system, "--exact"});
  EXPECT_EQ(square.status, 2);
  EXPECT_EQ(square.out, "");
  EXPECT_EQ(square.err,
            "Строка 1: в ней 4 ячейки, а нужно 5 (4 коэффициента и правая часть); ячейки "
            "разделяются табуляцией или «;».\n");
}

// --lowest: exact mode's fractions in lowest terms, so that variant 1 of four unknowns with
// fractions ends with the answers --answers prints; approximate mode is as without it.
TEST_F(SolveFiles, LowestTermsEndWithTheAnswers) {
  const std::string system = systemFile(lesson::MakeVariant({1, 4, true, true}).rows);
  const Solved plain = solve({"--solve", system, "--exact"});
  const Solved lowest = solve({"--solve", system, "--exact", "--lowest"});
  EXPECT_EQ(lowest.status, 0) << lowest.err;
  EXPECT_NE(plain.out.find("\nm = 761831775676107/-338591900300492\n"), std::string::npos);
  EXPECT_NE(lowest.out.find("\nm = -9/4\n"), std::string::npos) << lowest.out;
  EXPECT_EQ(solve({"--solve", system, "--digits", "3", "--lowest"}).out,
            solve({"--solve", system, "--digits", "3"}).out);
}

// --task takes the tasks the lesson has: gauss is the solution as without it.
TEST_F(SolveFiles, TheGaussTaskIsTheSolution) {
  const std::string system = systemFile(testkit::SampleSystem());
  const Solved plain = solve({"--solve", system, "--exact"});
  const Solved task = solve({"--task", "gauss", "--exact", "--solve=" + system});
  EXPECT_EQ(task.status, 0) << task.err;
  EXPECT_EQ(task.out, plain.out);
  EXPECT_FALSE(task.out.empty());
}

// A command line that cannot be followed: nothing on stdout, the message naming what is wrong,
// the usage line, exit code 2. A file the lesson's reader refuses: its message alone.
TEST_F(SolveFiles, AWrongCommandLineOrFileEndsWithTwo) {
  const std::string system = systemFile(testkit::SampleSystem());
  std::ofstream(path("one.txt"), std::ios::binary) << "1;2;3\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
  };
  const std::string usage = kUsage;
  const Case cases[] = {
      {{"--solve", system, "--fast"},
       "Неизвестный параметр «--fast»; возможны --solve, --exact, --digits, --lowest, --any, "
       "--task, --handout, --text.\n" +
           usage},
      {{"--solve", system, "--digits"},
       "После --digits нужно число знаков после запятой от 1 до 8.\n" + usage},
      {{"--solve", "--exact"}, "После --solve нужно имя файла системы.\n" + usage},
      {{"--solve=", "--exact"}, "После --solve нужно имя файла системы.\n" + usage},
      {{"--solve", system, "--task"},
       "После --task нужно название задачи: gauss (метод Гаусса)\n" + usage},
      {{"--solve", system, "--handout"}, "После --handout нужно имя файла решения.\n" + usage},
      {{"--solve", system, "--exact", "--digits", "3"},
       "Параметры --exact и --digits несовместимы: вычисления либо точные, либо с D знаками "
       "после запятой.\n" +
           usage},
      {{"--solve", system, "--handout", "a.html", "--text", "a.txt"},
       "Параметры --handout и --text несовместимы: решение сохраняется в один файл.\n" + usage},
      {{"--solve", system, "--digits", "3", "--digits", "4"},
       "Параметр --digits указан дважды.\n" + usage},
      {{"--solve", system, "--any", "--any"}, "Параметр --any указан дважды.\n" + usage},
      {{"--solve", system, "--lowest", "--exact", "--lowest"},
       "Параметр --lowest указан дважды.\n" + usage},
      {{"--solve", system, "--lowest=1"}, "Параметр --lowest пишется без значения.\n" + usage},
      {{"--solve", system, "--exact=yes"}, "Параметр --exact пишется без значения.\n" + usage},
      {{"--solve", system, "--digits", "9"},
       "Неверное число знаков после запятой «9»: нужно целое число от 1 до 8.\n" + usage},
      {{"--solve", system, "--digits=пять"},
       "Неверное число знаков после запятой «пять»: нужно целое число от 1 до 8.\n" + usage},
      {{"--solve", system, "--task", "jordan"},
       "Неизвестная задача «jordan»; возможны: gauss (метод Гаусса)\n" + usage},
      {{"--solve", system, "other.txt"},
       "Лишний аргумент «other.txt»: файл системы задаётся параметром --solve ФАЙЛ.\n" + usage},
      {{"--exact"}, "Не указан файл системы: --solve ФАЙЛ.\n" + usage},
      {{"--solve", path("missing.txt")}, "Файл «" + path("missing.txt") + "» не найден.\n"},
      {{"--solve", dir_.string()}, "«" + dir_.string() + "» — это папка, а не файл.\n"},
      {{"--solve", path("one.txt"), "--handout", path("solution.html")},
       "В файле одно уравнение (строка 1), а нужно от 2 до 10, по одному в строке.\n"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& arg : c.args) line += " " + arg;
    SCOPED_TRACE(line);
    const Solved run = solve(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
  EXPECT_FALSE(std::filesystem::exists(path("solution.html")));
}

// Only the options of --solve make a command line the script's: every other one stays the
// lesson's, as before them.
TEST(Solve, AsksOnlyForItsOwnOptions) {
  EXPECT_TRUE(terminal::AsksForSolution({"--solve", "a.txt"}));
  EXPECT_TRUE(terminal::AsksForSolution({"a.txt", "--exact"}));
  EXPECT_TRUE(terminal::AsksForSolution({"--digits=3"}));
  EXPECT_FALSE(terminal::AsksForSolution({}));
  EXPECT_FALSE(terminal::AsksForSolution({"a.txt"}));
  EXPECT_FALSE(terminal::AsksForSolution({"--help"}));
  EXPECT_FALSE(terminal::AsksForSolution({"--solved.txt"}));
}

}  // namespace
