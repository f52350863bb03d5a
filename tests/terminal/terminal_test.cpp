// The terminal as a user at it meets it: commands typed line by line, the text it prints.

#include "terminal/terminal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lesson/handout.h"
#include "testing/session.h"

namespace {

// The whole run of a typed input: what the terminal printed, and the terminal to look into.
struct Typed {
  std::istringstream in;
  std::ostringstream out;
  terminal::Terminal terminal{in, out};
  int status = 0;

  explicit Typed(const std::string& typed) : in(typed) { status = terminal.run(); }
  bool printed(const std::string& text) const { return out.str().find(text) != std::string::npos; }
};

std::string repeated(const std::string& line, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += line;
  return text;
}

// Enter walks the sample to its end; the log is the one the window's session writes, line for
// line, and every line of it was printed.
TEST(Terminal, EnterWalksTheSolutionWithTheWindowsTexts) {
  for (const bool exact : {false, true}) {
    SCOPED_TRACE(exact ? "exact" : "approximate");
    Typed run(std::string(exact ? "точно\n" : "") + repeated("\n", 20) + "выход\n");
    testkit::Session window;
    window.setExact(exact);
    window.start();
    while (window.board.nextEnabled) window.next();
    EXPECT_EQ(run.terminal.board().log, window.board.log);
    EXPECT_EQ(run.terminal.session().phase(), lesson::Phase::Finished);
    for (const std::string& line : window.board.log) EXPECT_TRUE(run.printed(line + "\n")) << line;
    EXPECT_TRUE(
        run.printed("Ошибка: Решение закончено: «назад» — шаг назад, «отмена» — новое "
                    "решение.\n"));
    EXPECT_EQ(run.status, 0);
  }
}

// Each mistake is told in Russian, in the words of the window where the window has them, and the
// terminal goes on with what it had.
struct Mistake {
  const char* typed;
  const char* shown;
};

class TerminalMistakes : public ::testing::TestWithParam<Mistake> {};

TEST_P(TerminalMistakes, AreToldAndChangeNothing) {
  Typed run(std::string(GetParam().typed) + "\nсистема\nвыход\n");
  EXPECT_TRUE(run.printed(std::string("Ошибка: ") + GetParam().shown + "\n")) << run.out.str();
  // The sample is still the system.
  EXPECT_EQ(run.terminal.board().n, 4);
  EXPECT_EQ(run.terminal.board().typed[0][0], "35,8");
}

INSTANTIATE_TEST_SUITE_P(
    Commands, TerminalMistakes,
    ::testing::Values(
        Mistake{"фыва", "Неизвестная команда «фыва»; «помощь» — список команд."},
        Mistake{"переменных 11", "Неверное число переменных «11»: нужно целое число от 2 до 10."},
        Mistake{"приближённо 0",
                "Неверное число знаков после запятой «0»: нужно целое число от 1 до 8."},
        Mistake{"открыть /nonexistent/task.txt", "Файл «/nonexistent/task.txt» не найден."},
        Mistake{"ввод\n1;2;3\n4;5\n",
                "Строка 2: в ней 2 ячейки, а нужно 3 (2 коэффициента и правая часть); ячейки "
                "разделяются табуляцией или «;»."},
        Mistake{"вариант 0", "Неверный номер варианта «0»: нужно целое число от 1 до 99999."},
        Mistake{"\nточно", "Менять вычисления нельзя во время решения: сначала «отмена»."},
        Mistake{"\nвариант 5", "Новую систему задать нельзя во время решения: сначала «отмена»."},
        Mistake{"назад", "Назад некуда: это первый шаг решения."},
        Mistake{"решение x.txt", "Решения ещё нет: сначала «начать»."}));

// A step that fails is shown as the window's box shows it; the session keeps the click, so a step
// back undoes it, and the next command goes on.
TEST(Terminal, AFailedStepIsShownAndCanBeUndone) {
  Typed run("ввод\n4;2;x1\n1;1;1\n\n\n\n\nназад\nвыход\n");
  EXPECT_TRUE(run.printed("Ошибка: 'x1' is not a valid floating point value.\n"));
  EXPECT_TRUE(run.printed("Шаг назад: снова показан шаг 2.\n= 2 =\n"));
  const auto& clicks = run.terminal.session().history().clicks();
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
  ASSERT_FALSE(run.terminal.board().log.empty());
  EXPECT_EQ(run.terminal.board().log.back(), "Проверь себя: верных ответов 4 из 4.");
}

// The handout a terminal writes is the lesson's, click for click; a system saved is read back; a
// folder is no file.
TEST(Terminal, WritesTheHandoutAndTheSystem) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "terminal-test";
  std::filesystem::create_directories(dir);
  // ASCII names: a test builds them as narrow strings, which Windows reads in its ANSI code page.
  const std::string handout = (dir / "solution.txt").string();
  const std::string system = (dir / "system.txt").string();
  Typed run("открыть " + dir.string() + "\nпеременных 3\nсохранить " + system +
            "\nпеременных 2\nоткрыть " + system + "\n\n\nрешение " + handout + "\nвыход\n");
  EXPECT_TRUE(run.printed("Ошибка: «" + dir.string() + "» — это папка, а не файл.\n"));
  EXPECT_EQ(run.terminal.board().n, 3);
  EXPECT_TRUE(run.printed("Решение сохранено в файл «" + handout + "».\n"));
  lesson::HandoutInput input;
  input.title = "Gauss Stepper: метод Гаусса с выбором главного элемента";
  for (int r = 0; r < 3; ++r) {
    input.system.emplace_back();
    for (int c = 0; c <= 3; ++c) input.system.back().push_back(run.terminal.board().typed[c][r]);
  }
  input.clicks = run.terminal.session().history().clicks();
  std::ostringstream text;
  {
    // Closed before the folder goes: Windows removes no file that is open.
    std::ifstream written(handout, std::ios::binary);
    text << written.rdbuf();
  }
  EXPECT_EQ(text.str(), lesson::HandoutText(input));
  std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

// «любая»: four equations in three unknowns typed as rows, solved to the verdict of the ranks;
// the count of equations is refused outside it.
TEST(Terminal, AnySystemGoesOnToTheRanks) {
  Typed refused("уравнений 3\nвыход\n");
  EXPECT_TRUE(
      refused.printed("Ошибка: Число уравнений задаётся отдельно только в режиме «любая».\n"));

  Typed run("точно\nлюбая\nввод\n1;1;1;6\n1;-1;0;-1\n0;1;-1;-1\n2;0;1;6\n\n" + repeated("\n", 20) +
            "выход\n");
  EXPECT_TRUE(run.printed("Система, 4 уравнения, 3 неизвестных:\n"));
  EXPECT_TRUE(
      run.printed("Здесь rang A = 3 ≠ rang Ā = 4, поэтому система несовместна: решений "
                  "нет.\n"))
      << run.out.str();
  EXPECT_EQ(run.terminal.session().phase(), lesson::Phase::Finished);
}

}  // namespace
