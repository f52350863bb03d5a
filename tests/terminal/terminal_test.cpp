// The terminal as a user at it, or a script, meets it: commands typed line by line, the text it
// prints.

#include "terminal/terminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/title.h"
#include "testing/lesson_driver.h"
#include "testing/self_check_cases.h"

namespace {

// The whole run of a typed input: what the terminal printed, and the terminal to look into.
// A script's run unless prompt: failures go to err.
struct Typed {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  terminal::Terminal terminal;
  int status = 0;

  explicit Typed(const std::string& typed, bool prompt = false)
      : in(typed), terminal(in, out, err, prompt) {
    status = terminal.run();
  }
  // Printed on either stream.
  bool printed(const std::string& text) const {
    return out.str().find(text) != std::string::npos || err.str().find(text) != std::string::npos;
  }
  const std::vector<std::string>& log() const { return terminal.lesson().view().log->lines(); }
  lesson::View view() const { return terminal.lesson().view(); }
};

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

std::string contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// A folder of its own for a test's files, gone at the end.
class TerminalFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() / (std::string("terminal-test-") + test->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // ASCII names: a test builds them as narrow strings, which Windows reads in its ANSI code page.
  std::string path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
};

// Enter walks the sample to its end; the log is the one the window's lesson writes, line for
// line, and every line of it was printed.
TEST(Terminal, EnterWalksTheSolutionWithTheWindowsTexts) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "approximate");
    Typed run(std::string(exact ? "точно\n" : "") + repeated("\n", 20) + "выход\n");
    testkit::LessonDriver window;
    window.setExact(exact);
    window.start();
    while (window.running()) window.next();
    EXPECT_EQ(run.log(), window.board().log);
    EXPECT_EQ(run.view().phase, lesson::Phase::Finished);
    for (const std::string& line : window.board().log)
      EXPECT_TRUE(run.printed(line + "\n")) << line;
    EXPECT_TRUE(
        run.printed("Ошибка: Решение закончено: «назад» — шаг назад, «отмена» — новое "
                    "решение.\n"));
    EXPECT_EQ(run.status, 0);
  }
}

// Each mistake is told in Russian, in the lesson's words where the lesson has them, and the
// terminal goes on with what it had.
struct Mistake {
  const char* typed;
  const char* shown;
};

void PrintTo(const Mistake& mistake, std::ostream* out) { *out << mistake.typed; }

class TerminalMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(TerminalMistakes, AreToldAndChangeNothing) {
  Typed run(std::string(GetParam().typed) + "\nсистема\nвыход\n");
  EXPECT_NE(run.err.str().find(std::string("Ошибка: ") + GetParam().shown + "\n"),
            std::string::npos)
      << run.err.str();
  // The sample is still the system.
  EXPECT_EQ(run.view().options.n, 4);
  EXPECT_EQ(run.view().typed[0][0], "35,8");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TerminalMistakes,
    ::testing::Values(
        Mistake{"фыва", "Неизвестная команда «фыва»; «помощь» — список команд."},
        Mistake{"переменных 11", "Неверное число переменных «11»: нужно целое число от 2 до 10."},
        Mistake{"переменных два", "Неверное число переменных «два»: нужно целое число от 2 до 10."},
        Mistake{"переменных", "После «переменных» нужно число от 2 до 10."},
        Mistake{"приближённо 0",
                "Неверное число знаков после запятой «0»: нужно целое число от 1 до 8."},
        Mistake{"открыть /nonexistent/task.txt", "Файл «/nonexistent/task.txt» не найден."},
        Mistake{"ввод\n1;2;3\n4;5\n",
                "Строка 2: в ней 2 ячейки, а нужно 3 (2 коэффициента и правая часть); ячейки "
                "разделяются табуляцией или «;»."},
        Mistake{"вариант 0", "Неверный номер варианта «0»: нужно целое число от 1 до 99999."},
        Mistake{"вариант 5 целые", "Неизвестный выбор «целые»; возможны «дроби» и «без-обмена»."},
        Mistake{"\nточно", "Менять вычисления нельзя во время решения: сначала «отмена»."},
        Mistake{"\nввод", "Вводить систему нельзя во время решения: сначала «отмена»."},
        Mistake{"\nвариант 5", "Новую систему задать нельзя во время решения: сначала «отмена»."},
        Mistake{"\nначать", "Решение уже начато: «далее» — следующий шаг, «отмена» — заново."},
        Mistake{"уравнений 3",
                "Число уравнений задаётся отдельно только в режиме «Исследовать любую систему»."},
        Mistake{"назад", "Назад некуда: это первый шаг решения."},
        Mistake{"решение x.txt", "Решения ещё нет: сначала «начать»."}));

// A step that fails is shown as the window's box shows it; the lesson keeps the click, so a step
// back undoes it, and the next command goes on.
TEST(Terminal, AFailedStepIsShownAndCanBeUndone) {
  Typed run("ввод\n4;2;x1\n1;1;1\n\n\n\n\nназад\nвыход\n");
  EXPECT_TRUE(run.printed("Ошибка: 'x1' is not a valid floating point value.\n"));
  EXPECT_TRUE(run.printed("Шаг назад: снова показан шаг 2.\n= 2 =\n"));
  const auto& clicks = run.terminal.lesson().history().clicks();
  ASSERT_EQ(clicks.size(), 2U);
}

// Self-check: the question before the step, the answer read from the next line, the verdict, and
// the score closing the log.
TEST(Terminal, SelfCheckAsksAndScores) {
  Typed run(
      "точно\nпеременных 2\nввод\n2;1;3\n1;3;4\n\nпроверь\n\n1\n\n\n-1/2\n\n5/2\n\n1\nвыход\n");
  EXPECT_TRUE(run.printed("Проверь себя: включено, со следующего «начать».\n"));
  EXPECT_TRUE(
      run.printed("Проверь себя: В 1-м столбце ищем главный (максимальный по модулю) "
                  "элемент среди строк 1–2. В какой строке он находится?\n"));
  EXPECT_TRUE(run.printed("Ваш ответ (Enter — пропустить): Верно\n"));
  ASSERT_FALSE(run.log().empty());
  EXPECT_EQ(run.log().back(), "Проверь себя: верных ответов 4 из 4.");
}

// A command typed for an answer is taken as that command, and the question is skipped, never
// marked wrong: a script that quits, cancels or steps back in self-check mode does what it says.
struct AnswerCommand {
  const char* typed;  // after the 2 × 2 system is typed, with self-check on
  const char* printed;
  lesson::Phase phase;
};

void PrintTo(const AnswerCommand& answer, std::ostream* out) { *out << answer.typed; }

class TerminalAnswerCommands : public ::testing::TestWithParam<AnswerCommand> {};

TEST_P(TerminalAnswerCommands, RunInsteadOfTheAnswer) {
  Typed run("точно\nпеременных 2\nввод\n2;1;3\n1;3;4\n\nпроверь\n" + std::string(GetParam().typed) +
            "выход\n");
  EXPECT_TRUE(run.printed(GetParam().printed)) << run.out.str();
  EXPECT_FALSE(run.printed("Неверно")) << run.out.str();
  EXPECT_FALSE(run.printed("Ошибка")) << run.err.str();
  EXPECT_EQ(run.view().phase, GetParam().phase);
}

INSTANTIATE_TEST_SUITE_P(
    SelfCheck, TerminalAnswerCommands,
    ::testing::Values(
        // The first question, before the first step: the step waits.
        AnswerCommand{"\nвыход\n\n",
                      "В какой строке он находится?\nВаш ответ (Enter — пропустить): ",
                      lesson::Phase::Running},
        AnswerCommand{"\nОтмена\n", "Решение отменено, описание решения очищено.\n",
                      lesson::Phase::Ready},
        AnswerCommand{"\nматрица\nсистема\n", "Система, 2 уравнения, 2 неизвестных:\n",
                      lesson::Phase::Running},
        // The question of the third step, after two.
        AnswerCommand{"\n1\n\n\nназад\n", "Шаг назад: снова показан шаг 1.\n",
                      lesson::Phase::Running},
        // The next step's own words skip the question and run the step.
        AnswerCommand{"\nдалее\n", "Ваш ответ (Enter — пропустить): \n= 1 =\n",
                      lesson::Phase::Running}));

// The terminal driven a line at a time, as a person types: each click's answer is typed only
// where the click asks its question.
struct Stepped {
  std::stringstream in;
  std::ostringstream out;
  std::ostringstream err;
  terminal::Terminal terminal{in, out, err, false};

  explicit Stepped(const std::string& setup) {
    in << setup;
    while (terminal.step()) {
    }
  }
  // One command line.
  void type(const std::string& line) {
    in.clear();
    in << line << "\n";
    terminal.step();
  }
  // Enter, and the answer to the question it asks, if it asks one.
  void click(const std::string& answer) {
    in.clear();
    in << "\n" << answer << "\n";
    terminal.step();
    if (in.peek() != std::char_traits<char>::eof()) in.ignore(1 << 20, '\n');
  }
  const std::vector<std::string>& log() const { return terminal.lesson().view().log->lines(); }
  lesson::Phase phase() const { return terminal.lesson().phase(); }
};

// Self-check with a step back (testing/self_check_cases.h): the lesson takes the score back with
// the step, so the same answers give the same log, at every click, with steps back as without,
// and the same score.
using BackCase = testkit::SelfCheckBackCase;

// The commands that type the case's system and mode.
std::string TypingOf(const BackCase& c) {
  std::string setup = c.exact ? "точно\n" : "";
  setup += "переменных " + std::to_string(c.rows.size()) + "\nввод\n";
  for (const std::vector<std::string>& row : c.rows) {
    for (std::size_t k = 0; k < row.size(); ++k) setup += (k ? ";" : "") + row[k];
    setup += "\n";
  }
  return setup + "\n";
}

class TerminalSelfCheckBack : public ::testing::TestWithParam<BackCase> {};

TEST_P(TerminalSelfCheckBack, GivesTheSameLogAndScore) {
  const BackCase& c = GetParam();
  const std::string setup = TypingOf(c) + "проверь\n";
  // Without a step back: the log after each click.
  Stepped straight(setup);
  std::vector<std::vector<std::string>> logs;
  while (straight.phase() != lesson::Phase::Finished && logs.size() < 100) {
    straight.click(c.answer);
    logs.push_back(straight.log());
  }
  ASSERT_EQ(straight.phase(), lesson::Phase::Finished);
  EXPECT_EQ(logs.back().back(), c.score);
  const int after = c.after ? c.after : static_cast<int>(logs.size());
  ASSERT_GE(after - 1 - c.backs, 0);

  Stepped back(setup);
  for (int i = 0; i < after; ++i) {
    back.click(c.answer);
    ASSERT_EQ(back.log(), logs[static_cast<std::size_t>(i)]) << "click " << i + 1;
  }
  for (int b = 1; b <= c.backs; ++b) {
    back.type("назад");
    ASSERT_EQ(back.log(), logs[static_cast<std::size_t>(after - 1 - b)]) << "back " << b;
  }
  for (auto i = static_cast<std::size_t>(after - c.backs); i < logs.size(); ++i) {
    back.click(c.answer);
    ASSERT_EQ(back.log(), logs[i]) << "click " << i + 1 << " again";
  }
  EXPECT_EQ(back.phase(), lesson::Phase::Finished);
  EXPECT_EQ(back.err.str(), "");
  // The score was told each time the solution finished.
  std::size_t told = 0;
  for (std::size_t at = 0; (at = back.out.str().find(c.score, at)) != std::string::npos; ++at)
    ++told;
  EXPECT_EQ(told, c.after ? 1U : 2U) << back.out.str();
}

INSTANTIATE_TEST_SUITE_P(Scores, TerminalSelfCheckBack,
                         ::testing::ValuesIn(testkit::SelfCheckBackCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The handout a terminal writes is the lesson's, under the program's title; a system saved is
// read back; a folder is no file.
TEST_F(TerminalFiles, WriteTheHandoutAndTheSystem) {
  const std::string handout = path("solution.txt");
  const std::string system = path("system.txt");
  Typed run("открыть " + dir_.string() + "\nпеременных 3\nсохранить " + system +
            "\nпеременных 2\nоткрыть " + system + "\n\n\nрешение " + handout + "\nвыход\n");
  EXPECT_TRUE(run.printed("Ошибка: «" + dir_.string() + "» — это папка, а не файл.\n"));
  EXPECT_TRUE(run.printed("Система из 3 уравнений сохранена в файл «" + system + "».\n"));
  EXPECT_TRUE(run.printed("Открыта система из файла «" + system + "»: 3 уравнения.\n"));
  EXPECT_EQ(run.view().options.n, 3);
  EXPECT_TRUE(run.printed("Решение сохранено в файл «" + handout + "».\n"));
  const std::string text = contents(handout);
  EXPECT_EQ(text, run.terminal.lesson().handout(false));
  EXPECT_TRUE(text.starts_with(lesson::kApplicationTitle)) << text.substr(0, 200);
}

// «проверить»: a written solution judged in the middle of a lesson, which goes on as if the
// command had not been typed; a file that does not read is told, and so is a missing name.
TEST_F(TerminalFiles, ChecksAWrittenSolutionWithoutTouchingTheLesson) {
  const std::string good = path("good.txt");
  const std::string bad = path("bad.txt");
  std::ofstream(good, std::ios::binary) << "4;3;11\n2;1;5\n\n2;1;5\n4;3;11\n\n2;1;5\n0;1;2\n";
  std::ofstream(bad, std::ios::binary) << "2;1;5\n4;3;11\n\n2;1;5\n0;x;1\n";
  Typed run("\nпроверить " + good + "\nverify " + bad + "\nпроверить\nпроверить " +
            path("none.txt") + "\n\n\nвыход\n");
  EXPECT_NE(run.out.str().find("В решении 3 матрицы размером 2 × 3.\n"
                               "Переход 1 → 2: R₁ ↔ R₂.\n"
                               "Переход 2 → 3 неверен: ошибка в строке 2.\n"
                               "В ячейке [3 , 2] стоит 2, а должно быть 1: тогда это R₂ ← R₂ − "
                               "2·R₁.\n"
                               "Последняя матрица — в ступенчатом виде.\n"
                               "Ответ по последней матрице: x = 3/2, y = 2.\n"
                               "Ответ неверный: должно быть x = 2, y = 1.\n"
                               "В решении есть ошибка.\n"),
            std::string::npos)
      << run.out.str();
  EXPECT_EQ(run.err.str(),
            "Ошибка: Строка 5, ячейка 2: «x» — не число.\n"
            "Ошибка: После «проверить» нужно имя файла.\n"
            "Ошибка: Файл «" +
                path("none.txt") + "» не найден.\n");
  Typed plain("\n\n\nвыход\n");
  EXPECT_EQ(run.log(), plain.log());
}

// «любая»: four equations in three unknowns typed as rows, solved to the verdict of the ranks.
TEST(Terminal, AnySystemGoesOnToTheRanks) {
  Typed run("точно\nлюбая\nввод\n1;1;1;6\n1;-1;0;-1\n0;1;-1;-1\n2;0;1;6\n\n" + repeated("\n", 20) +
            "выход\n");
  EXPECT_TRUE(
      run.printed("Исследовать любую систему: включено. Число уравнений — отдельно от числа "
                  "переменных.\n"));
  EXPECT_TRUE(run.printed("Система, 4 уравнения, 3 неизвестных:\n"));
  EXPECT_TRUE(
      run.printed("Здесь rang\u00a0A\u00a0=\u00a03\u00a0≠\u00a0rang\u00a0Ā\u00a0=\u00a04, поэтому "
                  "система несовместна: решений нет.\n"))
      << run.out.str();
  EXPECT_EQ(run.view().phase, lesson::Phase::Finished);
}

// The terminal's own failures (a command it does not know, a file it cannot write, Enter after
// the end) are no step's: they are printed, and neither the log nor the handout holds them.
TEST_F(TerminalFiles, ItsOwnFailuresStayOutOfTheLogAndTheHandout) {
  const std::string handout = path("solution.txt");
  Typed run("\nfoo\nсохранить " + path("missing/system.txt") + "\n" + repeated("\n", 29 + 20) +
            "решение " + handout + "\nвыход\n");
  ASSERT_EQ(run.view().phase, lesson::Phase::Finished);
  EXPECT_TRUE(run.printed("Ошибка: Неизвестная команда «foo»; «помощь» — список команд.\n"));
  EXPECT_TRUE(run.printed("Ошибка: Файл «" + path("missing/system.txt") + "» не удаётся записать"));
  EXPECT_TRUE(run.printed("Ошибка: Решение закончено"));
  const std::string text = contents(handout);
  for (const std::string failure : {"foo", "не удаётся записать", "Решение закончено"}) {
    EXPECT_EQ(text.find(failure), std::string::npos) << failure;
    for (const std::string& line : run.log()) EXPECT_EQ(line.find(failure), std::string::npos);
  }
  for (const lesson::Snapshot& click : run.terminal.lesson().history().clicks())
    EXPECT_TRUE(click.record.failures.empty());
}

// A file's name is the rest of the line after the command word and its blank: spaces and all,
// and never looked for inside the command word.
TEST_F(TerminalFiles, ANameIsTheRestOfTheLine) {
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  {
    Typed run(
        "переменных 3\nсохранить my file.csv\nsave pe\nпеременных 2\nopen pe\n"
        "открыть my file.csv\n\nрешение\nрешение the solution.html\nвыход\n");
    EXPECT_TRUE(run.printed("Система из 3 уравнений сохранена в файл «my file.csv».\n"));
    EXPECT_TRUE(run.printed("Открыта система из файла «pe»: 3 уравнения.\n"));
    EXPECT_TRUE(run.printed("Открыта система из файла «my file.csv»: 3 уравнения.\n"));
    EXPECT_TRUE(run.printed("Ошибка: После «решение» нужно имя файла (.html или .txt)\n"));
    EXPECT_TRUE(run.printed("Решение сохранено в файл «the solution.html».\n"));
    EXPECT_EQ(contents("the solution.html"), run.terminal.lesson().handout(true));
  }
  std::filesystem::current_path(before);
}

// A script written on Windows: every line ends in CR LF, the rows of «ввод» and the answers
// too, and the terminal does what the same lines with LF alone do, byte for byte.
TEST_F(TerminalFiles, LinesEndingInCrLfWorkAsLinesEndingInLf) {
  const std::string script =
      "переменных 2\nввод\n2;1;3\n1;3;4\n\nточно\nсохранить " + path("system one.txt") +
      "\nприближённо 3\nвариант 7 дроби\nоткрыть " + path("system one.txt") +
      "\nпроверь\nначать\n1\n\nназад\n\n\n\n-1\nрешение " + path("solution.txt") +
      "\nотмена\nлюбая\nуравнений 3\nматрица\nсистема\nвыход\n";
  std::string windows;
  for (const char c : script) windows += c == '\n' ? std::string("\r\n") : std::string(1, c);
  Typed unix(script);
  const std::string solution = contents(path("solution.txt"));
  const std::string system = contents(path("system one.txt"));
  Typed dos(windows);
  EXPECT_EQ(dos.out.str(), unix.out.str());
  EXPECT_EQ(contents(path("solution.txt")), solution);
  EXPECT_EQ(contents(path("system one.txt")), system);
  EXPECT_EQ(unix.out.str().find("Ошибка"), std::string::npos) << unix.out.str();
  EXPECT_TRUE(unix.printed("Ваш ответ (Enter — пропустить): Верно\n\n= 1 =\n"));
  EXPECT_TRUE(unix.printed("Ваш ответ (Enter — пропустить): Верно\n\n= 4 =\n"));
  EXPECT_TRUE(unix.printed("Система, 3 уравнения, 2 неизвестных:\n"));
}

// Commands are words, whatever their case and whether ё is written as е.
struct Spelling {
  const char* typed;
  const char* printed;
};

void PrintTo(const Spelling& spelling, std::ostream* out) { *out << spelling.typed; }

class TerminalSpellings : public ::testing::TestWithParam<Spelling> {};

TEST_P(TerminalSpellings, RunTheCommand) {
  Typed run(std::string(GetParam().typed) + "\nвыход\n");
  EXPECT_TRUE(run.printed(GetParam().printed)) << run.out.str();
  EXPECT_FALSE(run.printed("Ошибка")) << run.out.str();
}

INSTANTIATE_TEST_SUITE_P(
    Words, TerminalSpellings,
    ::testing::Values(Spelling{"ДАЛЕЕ", "\n= 1 =\n"}, Spelling{"Next", "\n= 1 =\n"},
                      Spelling{"  д", "\n= 1 =\n"},
                      Spelling{"приближенно 3", "Вычисления приближённые: 3 "},
                      Spelling{"Приближённо 3", "Вычисления приближённые: 3 "},
                      Spelling{"ПРИБЛИЖЁННО 3", "Вычисления приближённые: 3 "},
                      Spelling{"ТОЧНО", "Вычисления точные"},
                      Spelling{"Exact", "Вычисления точные"},
                      Spelling{"вариант 5 ДРОБИ Без-Обмена", "Вариант 5: система из 4 уравнений"},
                      Spelling{"Помощь", "Команды (в скобках — то же латиницей):"},
                      Spelling{"СИСТЕМА", "Система, 4 уравнения, 4 неизвестных:"}));

// The word not known is told as it was typed.
TEST(Terminal, AnUnknownWordIsToldAsTyped) {
  Typed run("ЁЛКА\nвыход\n");
  EXPECT_TRUE(run.printed("Ошибка: Неизвестная команда «ЁЛКА»; «помощь» — список команд.\n"));
}

// The prompt asks for each command only where a person types; failures go to their own stream,
// the lesson to its.
TEST(Terminal, PromptsOnlyWhereAPersonTypesAndToldFailuresApart) {
  for (const bool prompt : {false, true}) {
    SCOPED_TRACE(prompt ? "a person" : "a script");
    Typed run("фыва\n\nвыход\n", prompt);
    EXPECT_EQ(run.err.str(), "Ошибка: Неизвестная команда «фыва»; «помощь» — список команд.\n");
    EXPECT_EQ(run.out.str().find("Ошибка"), std::string::npos);
    EXPECT_TRUE(run.printed("\n= 1 =\n"));
    std::size_t prompts = 0;
    for (std::size_t at = 0; (at = run.out.str().find("> ", at)) != std::string::npos; ++at)
      ++prompts;
    EXPECT_EQ(prompts, prompt ? 3U : 0U) << run.out.str();
  }
}

// The approximate mode tells its digits with the noun the number asks for.
TEST(Terminal, CountsTheDigits) {
  Typed run("приближённо 1\nприближённо 3\nприближённо 5\nприближённо\nвыход\n");
  EXPECT_TRUE(
      run.printed("Вычисления приближённые: 1 знак после запятой.\n"
                  "Вычисления приближённые: 3 знака после запятой.\n"
                  "Вычисления приближённые: 5 знаков после запятой.\n"
                  "Вычисления приближённые: 5 знаков после запятой.\n"))
      << run.out.str();
}

// The help is the table of commands: every command with its Latin name and its ranges.
TEST(Terminal, HelpListsEveryCommand) {
  Typed run("помощь\nвыход\n");
  for (const char* line :
       {"Команды (в скобках — то же латиницей):\n",
        "  Enter, далее, д (next)   следующий шаг; в начале — начать\n",
        "  переменных N (n)         число переменных, от 2 до 10\n",
        "  приближённо [D] (approximate)\n"
        "                           приближённые вычисления, D знаков после запятой, от 1 до 8\n",
        "  уравнений M (m)          число уравнений в режиме «любая», от 1 до 10\n",
        "  несократимые (lowest)    дроби в несократимом виде, знак в числителе: включить или\n"
        "                           выключить (в точных вычислениях; в приближённых ничего не "
        "меняет)\n",
        "  проверить ФАЙЛ (verify)  проверить решение из файла: матрицы одна за другой,\n"
        "                           между ними пустая строка\n",
        "  выход (quit, exit)       выйти\n"})
    EXPECT_TRUE(run.printed(line)) << run.out.str();
}

// «несократимые» (lowest) switches the fractions in lowest terms on and off, as the lesson says;
// refused while a solution runs, which goes on as it began and ends with the variant's answers.
TEST(Terminal, LowestTermsAreToggledAndLockedDuringASolution) {
  Typed run("точно\nнесократимые\nвариант 1 дроби\nначать\nнесократимые\n" + repeated("\n", 60) +
            "отмена\nLOWEST\nlowest\nвыход\n");
  // The Enters beyond the end are refused too: the lock's refusal comes first.
  const std::string refused =
      "Ошибка: Менять вид дробей нельзя во время решения: сначала «отмена».\n";
  EXPECT_EQ(run.err.str().substr(0, refused.size()), refused);
  EXPECT_TRUE(
      run.printed("Дроби в несократимом виде: включено. Действует в точных вычислениях.\n"
                  "Вариант 1: система из 4 уравнений.\n"))
      << run.out.str();
  EXPECT_TRUE(
      run.printed("Дроби в несократимом виде: выключено.\n"
                  "Дроби в несократимом виде: включено. Действует в точных вычислениях.\n"))
      << run.out.str();
  EXPECT_TRUE(run.printed("\nm = -9/4\n")) << run.out.str();
  EXPECT_TRUE(run.view().options.lowestTerms);

  testkit::LessonDriver window;
  window.lesson.takeVariant(1, true, true);
  window.setExact(true);
  window.lesson.setLowestTerms(true);
  window.start();
  while (window.running()) window.next();
  Typed solved("точно\nнесократимые\nвариант 1 дроби\n" + repeated("\n", 60) + "выход\n");
  EXPECT_EQ(solved.log(), window.board().log);
}

}  // namespace
