#include "terminal/terminal.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

#include "lesson/files.h"
#include "lesson/handout.h"
#include "lesson/russian.h"
#include "lesson/solution_check.h"
#include "lesson/title.h"
#include "numbers/error.h"
#include "solver/notation.h"
#include "terminal/batch.h"

namespace terminal {

namespace {

[[noreturn]] void fail(const std::string& message) { throw numbers::Error(message); }

constexpr char kBlanks[] = " \t";

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  for (std::size_t end = 0, begin; (begin = text.find_first_not_of(kBlanks, end)) != text.npos;) {
    end = std::min(text.find_first_of(kBlanks, begin), text.size());
    words.push_back(text.substr(begin, end - begin));
  }
  return words;
}

// A word as commands are matched: the capitals of the Latin and the Russian alphabets lowered,
// and ё read as е, as Russian is mostly written; every other byte as it is. No locale: the same
// on every system.
std::string folded(std::string_view word) {
  std::string text;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte >= 'A' && byte <= 'Z') {
      text += static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    // The Cyrillic letters U+0400..U+047F, two bytes each: 110xxxxx 10xxxxxx with a lead of
    // 0xD0 or 0xD1.
    const auto next = i + 1 < word.size() ? static_cast<unsigned char>(word[i + 1]) : 0U;
    if ((byte == 0xD0 || byte == 0xD1) && (next & 0xC0U) == 0x80U) {
      unsigned letter = (byte & 0x1FU) << 6U | (next & 0x3FU);
      // А..Я to а..я; Ѐ..Џ (Ё among them) to ѐ..џ; then ё to е.
      if (letter >= 0x410 && letter <= 0x42F) letter += 0x20;
      if (letter >= 0x400 && letter <= 0x40F) letter += 0x50;
      if (letter == 0x451) letter = 0x435;
      text += static_cast<char>(0xC0U | letter >> 6U);
      text += static_cast<char>(0x80U | (letter & 0x3FU));
      ++i;
      continue;
    }
    text += static_cast<char>(byte);
  }
  return text;
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : ", ") + word;
  return text;
}

// "от 2 до 10"
std::string rangeText(lesson::Range range) {
  return "от " + std::to_string(range.low) + " до " + std::to_string(range.high);
}

// A news text of one sentence, as the terminal prints it: with its full stop.
std::string sentence(std::string text) {
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

constexpr std::size_t kHelpColumn = 27;  // where «помощь» starts a command's help

}  // namespace

lesson::CommandNames TypedNames() {
  lesson::CommandNames names;
  names.start = "«начать»";
  names.next = "«далее»";
  names.back = "«назад»";
  names.cancel = "«отмена»";
  names.press = "";
  return names;
}

std::string HandoutWriteFailure(const std::string& path) {
  return "Не удалось сохранить решение в файл «" + path +
         "»: проверьте, что папка существует и в неё можно записывать";
}

void PrintHelpRow(std::ostream& out, const std::string& names, const std::string& help) {
  const std::size_t width = solver::DisplayWidth(names);
  const std::string indent(kHelpColumn, ' ');
  out << names
      << (width + 2 <= kHelpColumn ? std::string(kHelpColumn - width, ' ') : "\n" + indent);
  for (const char c : help) {
    out << c;
    if (c == '\n') out << indent;
  }
  out << "\n";
}

const std::vector<Terminal::Command>& Terminal::commands() {
  static const std::vector<Command> table = {
      {{"далее", "д"}, {"next"}, "", "следующий шаг; в начале — начать", &Terminal::next, true},
      {{"начать"}, {"start"}, "", "начать решение", &Terminal::start},
      {{"назад"}, {"back"}, "", "шаг назад", &Terminal::stepBack},
      {{"отмена"}, {"cancel"}, "", "отменить решение", &Terminal::cancel},
      {{"матрица"}, {"grid"}, "", "показать рабочую матрицу", &Terminal::showGrid},
      {{"система"}, {"system"}, "", "показать введённую систему", &Terminal::showSystem},
      {{"ввод"}, {"type"}, "", "ввести систему построчно, ячейки через «;»", &Terminal::typeSystem},
      {{"переменных"},
       {"n"},
       "N",
       "число переменных, " + rangeText(lesson::kVariablesRange),
       &Terminal::setVariables},
      {{"точно"}, {"exact"}, "", "точные вычисления: обыкновенные дроби", &Terminal::setExact},
      {{"приближённо"},
       {"approximate"},
       "[D]",
       "приближённые вычисления, D знаков после запятой, " + rangeText(lesson::kDigitsRange),
       &Terminal::setApproximate},
      {{"несократимые"},
       {"lowest"},
       "",
       "дроби в несократимом виде, знак в числителе: включить или\n"
       "выключить (в точных вычислениях; в приближённых ничего не меняет)",
       &Terminal::toggleLowestTerms},
      {{"открыть"}, {"open"}, "ФАЙЛ", "открыть систему из файла", &Terminal::open},
      {{"сохранить"}, {"save"}, "ФАЙЛ", "сохранить систему в файл", &Terminal::saveSystem},
      {{"решение"},
       {"handout"},
       "ФАЙЛ",
       "сохранить решение: .html — веб-страница, иначе текст",
       &Terminal::saveSolution},
      {{"вариант"},
       {"variant"},
       "N [дроби] [без-обмена]",
       "система по номеру варианта, " + rangeText(lesson::kVariantRange),
       &Terminal::variant},
      {{"проверь"},
       {"check"},
       "",
       "режим «Проверь себя» со следующего «начать»",
       &Terminal::toggleSelfCheck},
      {{"проверить"},
       {"verify"},
       "ФАЙЛ",
       "проверить решение из файла: матрицы одна за другой,\n"
       "между ними пустая строка",
       &Terminal::checkSolution},
      {{"любая"},
       {"any"},
       "",
       "исследовать любую систему: без решения, с бесконечным\n"
       "множеством решений, уравнений больше или меньше",
       &Terminal::toggleAnySystem},
      {{"уравнений"},
       {"m"},
       "M",
       "число уравнений в режиме «любая», " + rangeText(lesson::kEquationsRange),
       &Terminal::setEquations},
      {{"помощь"}, {"help", "?"}, "", "этот список команд", &Terminal::showHelp},
      {{"выход"}, {"quit", "exit"}, "", "выйти", &Terminal::quit},
  };
  return table;
}

const Terminal::Command* Terminal::find(const std::string& word) {
  const std::string typed = folded(word);
  for (const Command& command : commands())
    for (const auto* names : {&command.russian, &command.latin})
      for (const std::string& name : *names)
        if (folded(name) == typed) return &command;
  return nullptr;
}

void PrintUsage(std::ostream& out) {
  out << "Использование: gauss-stepper-terminal [ФАЙЛ]\n"
      << lesson::kApplicationTitle
      << "\nУрок в терминале: команды по одной в строке, с системой из ФАЙЛА (уравнение в строке,\n"
         "ячейки через табуляцию или «;») или с примером. Ошибки выводятся в стандартный поток\n"
         "ошибок. Код выхода 0; 1, если вывод не удалось записать; 2, если неверна командная\n"
         "строка или ФАЙЛ не открылся.\n\n";
  Terminal::printCommands(out);
  out << "\n";
  PrintSolveUsage(out);
}

Terminal::Terminal(std::istream& in, std::ostream& out, std::ostream& err, bool prompt)
    : in_(in), out_(out), err_(err), prompt_(prompt), lesson_(TypedNames()) {}

int Terminal::run() {
  out_ << lesson::kApplicationTitle << "\n«помощь» — список команд; Enter — следующий шаг.\n\n";
  // The file opened from the command line, if any.
  showNews();
  showSystem({});
  while (step()) {
  }
  out_ << std::flush;
  return out_ ? 0 : 1;
}

bool Terminal::step() {
  if (quit_) return false;
  std::string line;
  if (pending_) {
    line = std::move(*pending_);
    pending_.reset();
  } else {
    if (prompt_) out_ << "> " << std::flush;
    if (!readLine(line)) {
      if (prompt_) out_ << "\n";  // the shell's prompt on a line of its own after Ctrl+D
      return false;
    }
  }
  command(line);
  return !quit_;
}

// A line as typed, without its end: a CR before the line feed (a script written on Windows) is
// part of the end.
bool Terminal::readLine(std::string& line) {
  if (!std::getline(in_, line)) return false;
  if (line.ends_with('\r')) line.pop_back();
  return true;
}

bool Terminal::command(const std::string& line) {
  return perform([&] { dispatch(line); });
}

bool Terminal::openFile(const std::string& path) {
  return perform(
      [&] { lesson_.openSystem([&] { return lesson::ReadSystemFileBytes(path); }, path); });
}

// The lesson's top level: a failure is kept with its click only where it is the click's own.
bool Terminal::perform(const std::function<void()>& command) {
  const std::optional<std::string> failure = lesson_.attempt(command);
  showNewLines();
  if (failure) {
    out_ << std::flush;  // what came before the failure stays before it on a shared screen
    err_ << "Ошибка: " << *failure << "\n" << std::flush;
  }
  return !failure;
}

// The command word, then the rest of the line after the blank that ends it: a file's name as
// typed, spaces and all, or the words of the arguments.
void Terminal::dispatch(const std::string& line) {
  const std::size_t begin = line.find_first_not_of(kBlanks);
  if (begin == std::string::npos) {
    for (const Command& command : commands())
      if (command.byEnter) (this->*command.handler)({});
    return;
  }
  const std::size_t end = std::min(line.find_first_of(kBlanks, begin), line.size());
  const std::string word = line.substr(begin, end - begin);
  const Command* command = find(word);
  if (!command) fail("Неизвестная команда «" + word + "»; «помощь» — список команд");
  (this->*command->handler)(end < line.size() ? line.substr(end + 1) : std::string());
}

void Terminal::next(const std::string&) {
  if (lesson_.phase() == lesson::Phase::Ready) return start({});
  if (!askQuestion()) return;
  lesson_.next();
  showNewLines();
  showGrid({});
}

void Terminal::start(const std::string&) {
  lesson_.start();
  showNewLines();
  next({});
}

bool Terminal::askQuestion() {
  // None outside a running solution: then next() refuses with the lesson's message.
  const std::optional<lesson::Question> question = lesson_.question();
  if (!question) return true;
  out_ << "Проверь себя: " << question->text << "\nВаш ответ (Enter — пропустить): " << std::flush;
  std::string answer;
  readLine(answer);  // none at the end of the input: the question is skipped
  // No answer is a command word, so a command typed here is meant as one: it skips the question
  // and runs in the step's place. The step's own words only skip the question.
  const std::vector<std::string> words = wordsOf(answer);
  if (const Command* command = words.empty() ? nullptr : find(words[0])) {
    if (command->byEnter) return true;
    pending_ = answer;
    return false;
  }
  if (const std::optional<lesson::Verdict> verdict = lesson_.answer(answer))
    out_ << verdict->text << "\n";
  return true;
}

void Terminal::stepBack(const std::string&) {
  if (!lesson_.stepBack()) fail("Назад некуда: это первый шаг решения");
  showNews();
  showGrid({});
}

void Terminal::cancel(const std::string&) {
  lesson_.cancel();
  showNews();
}

// The equations one a line, as in a system file (cells separated by «;» or a tab), up to an
// empty line: read as the lesson reads a file's text, whole before anything changes.
void Terminal::typeSystem(const std::string&) {
  lesson_.requireReady("Вводить систему");
  out_ << "Уравнения по одному в строке, ячейки через «;», в конце пустая строка:\n";
  std::string text;
  for (std::string line; readLine(line) && !line.empty();) text += line + "\n";
  lesson_.openSystem([&] { return text; }, {});
  showSystem({});
}

void Terminal::setVariables(const std::string& rest) {
  const std::vector<std::string> words = wordsOf(rest);
  if (words.empty()) fail("После «переменных» нужно число " + rangeText(lesson::kVariablesRange));
  lesson_.setVariables(
      lesson::WholeNumberOf(words[0], lesson::kVariablesRefusal, lesson::kVariablesRange));
  showSystem({});
}

void Terminal::setExact(const std::string&) {
  lesson_.setApproximate(false);
  out_ << "Вычисления точные: обыкновенные дроби.\n";
}

void Terminal::setApproximate(const std::string& rest) {
  const std::vector<std::string> words = wordsOf(rest);
  if (!words.empty())
    lesson_.setDigits(
        lesson::WholeNumberOf(words[0], lesson::kDigitsRefusal, lesson::kDigitsRange));
  lesson_.setApproximate(true);
  out_ << "Вычисления приближённые: "
       << lesson::CountOf(static_cast<std::size_t>(lesson_.options().digits), "знак", "знака",
                          "знаков")
       << " после запятой.\n";
}

void Terminal::open(const std::string& path) {
  if (path.empty()) fail("После «открыть» нужно имя файла");
  lesson_.openSystem([&] { return lesson::ReadSystemFileBytes(path); }, path);
  showNews();
  showSystem({});
}

// A written solution judged beside the lesson, which it leaves as it is.
void Terminal::checkSolution(const std::string& path) {
  if (path.empty()) fail("После «проверить» нужно имя файла");
  for (const std::string& line : lesson::CheckSolutionFile(lesson::ReadSystemFileBytes(path)))
    out_ << line << "\n";
}

void Terminal::saveSystem(const std::string& path) {
  if (path.empty()) fail("После «сохранить» нужно имя файла");
  lesson::WriteWhole(
      path, lesson_.systemFile(),
      "Файл «" + path + "» не удаётся записать: нет такой папки, нет права записи или диск полон");
  out_ << sentence(lesson_.savedNews(path)) << "\n";
}

// The handout of the solution so far: a web page when the name ends in .html, text otherwise.
void Terminal::saveSolution(const std::string& path) {
  const bool page = lesson::HandoutFormatOf(path) == lesson::HandoutFormat::Html;
  // Refused before a solution begins, whatever the name.
  const std::string text = lesson_.handout(page);
  if (path.empty()) fail("После «решение» нужно имя файла (.html или .txt)");
  lesson::WriteWhole(path, text, HandoutWriteFailure(path));
  out_ << "Решение сохранено в файл «" << path << "».\n";
}

void Terminal::variant(const std::string& rest) {
  const std::vector<std::string> words = wordsOf(rest);
  if (words.empty()) fail("После «вариант» нужен номер " + rangeText(lesson::kVariantRange));
  const int number =
      lesson::WholeNumberOf(words[0], lesson::kVariantRefusal, lesson::kVariantRange);
  bool fractions = false;
  bool exchange = true;
  for (std::size_t i = 1; i < words.size(); ++i) {
    const std::string choice = folded(words[i]);
    if (choice == "дроби" || choice == "fractions")
      fractions = true;
    else if (choice == "без-обмена" || choice == "no-exchange")
      exchange = false;
    else
      fail("Неизвестный выбор «" + words[i] + "»; возможны «дроби» и «без-обмена»");
  }
  lesson_.takeVariant(number, fractions, exchange);
  showNews();
  showSystem({});
}

void Terminal::toggleAnySystem(const std::string&) {
  lesson_.setAnySystem(!lesson_.options().anySystem);
  showNews();
  showSystem({});
}

void Terminal::setEquations(const std::string& rest) {
  const std::vector<std::string> words = wordsOf(rest);
  if (words.empty()) fail("После «уравнений» нужно число " + rangeText(lesson::kEquationsRange));
  lesson_.setEquations(
      lesson::WholeNumberOf(words[0], lesson::kEquationsRefusal, lesson::kEquationsRange));
  showSystem({});
}

void Terminal::toggleLowestTerms(const std::string&) {
  lesson_.setLowestTerms(!lesson_.options().lowestTerms);
  showNews();
}

void Terminal::toggleSelfCheck(const std::string&) {
  lesson_.setSelfCheck(!lesson_.options().selfCheck);
  showNews();
}

void Terminal::quit(const std::string&) { quit_ = true; }

// What the command told, one sentence a text; a step back's news brings the step's own lines.
void Terminal::showNews() {
  for (const std::string& news : lesson_.view().news)
    out_ << (news.find('\n') == std::string::npos ? sentence(news) : news) << "\n";
}

void Terminal::showSystem(const std::string&) {
  const lesson::View view = lesson_.view();
  out_ << "Система, " << lesson::EquationsCount(static_cast<std::size_t>(view.options.m)) << ", "
       << lesson::CountOf(static_cast<std::size_t>(view.options.n), "неизвестное", "неизвестных",
                          "неизвестных")
       << ":\n";
  for (const std::vector<std::string>& row : view.typed) {
    out_ << " ";
    for (std::size_t c = 0; c < row.size(); ++c) out_ << (c ? "; " : " ") << row[c];
    out_ << "\n";
  }
}

// The working grid in aligned columns: the highlighted cells in brackets, the coefficient labels
// beside their rows.
void Terminal::showGrid(const std::string&) {
  const lesson::WorkingGrid grid = lesson_.view().grid;
  const solver::GridRect& s = grid.selection;
  std::vector<std::vector<std::string>> shown;
  std::size_t width = 0;
  for (int r = 0; r < grid.rows; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < grid.cols; ++c) {
      const bool marked = c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom;
      const std::string& text = grid.cell(c, r);
      cells.push_back(marked ? "[" + text + "]" : " " + text + " ");
      width = std::max(width, solver::DisplayWidth(cells.back()));
    }
    shown.push_back(cells);
  }
  for (int r = 0; r < grid.rows; ++r) {
    out_ << " ";
    for (const std::string& cell : shown[static_cast<std::size_t>(r)])
      out_ << std::string(width - solver::DisplayWidth(cell) + 1, ' ') << cell;
    if (r >= 1 && r <= static_cast<int>(grid.labels.size()))
      if (const lesson::CoefficientLabel& k = grid.labels[static_cast<std::size_t>(r - 1)]; k.shown)
        out_ << "   k = " << k.caption;
    out_ << "\n";
  }
}

// The log's lines not printed yet. A step back or Cancel cut the log: what was printed up to the
// cut stands, and what follows it is new.
void Terminal::showNewLines() {
  const lesson::Log& log = *lesson_.view().log;
  if (log.cuts() != seenCuts_) {
    seenCuts_ = log.cuts();
    shownLines_ = std::min(shownLines_, log.linesOf(log.cutTo()));
  }
  for (; shownLines_ < log.lines().size(); ++shownLines_) out_ << log.lines()[shownLines_] << "\n";
}

void Terminal::showHelp(const std::string&) { printCommands(out_); }

void Terminal::printCommands(std::ostream& out) {
  out << "Команды (в скобках — то же латиницей):\n";
  for (const Command& command : commands()) {
    std::string names =
        "  " + std::string(command.byEnter ? "Enter, " : "") + joined(command.russian);
    if (!command.arguments.empty()) names += " " + command.arguments;
    names += " (" + joined(command.latin) + ")";
    PrintHelpRow(out, names, command.help);
  }
}

}  // namespace terminal
