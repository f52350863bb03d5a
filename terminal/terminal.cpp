#include "terminal/terminal.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "lesson/failure_text.h"
#include "lesson/handout.h"
#include "lesson/russian.h"
#include "lesson/system_file.h"
#include "lesson/typed_system.h"
#include "lesson/variant.h"
#include "numbers/error.h"
#include "solver/limits.h"
#include "solver/notation.h"

namespace terminal {

namespace {

constexpr char kTitle[] = "Gauss Stepper: метод Гаусса с выбором главного элемента";

[[noreturn]] void fail(const std::string& message) { throw numbers::Error(message); }

std::vector<std::string> wordsOf(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// A whole number typed as a command's argument, within [low, high].
int numberArgument(const std::string& text, int low, int high, const std::string& what) {
  int value = 0;
  bool digits = !text.empty() && text.size() <= 6;
  for (const char c : text) digits = digits && c >= '0' && c <= '9';
  if (digits) value = std::stoi(text);
  if (!digits || value < low || value > high)
    fail(what + " «" + text + "»: нужно целое число от " + std::to_string(low) + " до " +
         std::to_string(high));
  return value;
}

// The file's bytes, never more than a system file may hold plus one: the size is asked before
// anything is read, and only a regular file is opened, so that a pipe or a device cannot hold
// the terminal up.
std::string readBounded(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::file_status status = fs::status(fs::u8path(path), error);
  if (!fs::exists(status)) fail("Файл «" + path + "» не найден");
  if (fs::is_directory(status)) fail("«" + path + "» — это папка, а не файл");
  if (!fs::is_regular_file(status)) fail("«" + path + "» — не обычный файл");
  std::ifstream file(fs::u8path(path), std::ios::binary);
  if (!file) fail("Файл «" + path + "» не удаётся прочитать: нет доступа");
  if (fs::file_size(fs::u8path(path), error) > lesson::kSystemFileMaxBytes)
    lesson::ThrowSystemFileTooLarge();
  std::string bytes(lesson::kSystemFileMaxBytes + 1, '\0');
  file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (file.bad()) fail("Файл «" + path + "» не удаётся прочитать");
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return bytes;
}

// Written whole or not at all: into a file beside the target, renamed over it at the end.
void writeWhole(const std::string& path, const std::string& text, const std::string& failure) {
  namespace fs = std::filesystem;
  const fs::path target = fs::u8path(path);
  fs::path temporary = target;
  temporary += ".part";
  {
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      fail(failure);
    }
  }
  std::error_code error;
  fs::rename(temporary, target, error);
  if (error) {
    fs::remove(temporary, error);
    fail(failure);
  }
}

bool isOneOf(const std::string& word, std::initializer_list<const char*> names) {
  return std::any_of(names.begin(), names.end(), [&](const char* name) { return word == name; });
}

}  // namespace

Terminal::Terminal(std::istream& in, std::ostream& out) : in_(in), out_(out) {
  lesson::TypeSampleSystem(board_);
  session_.setDigits(digits_);
  session_.cancel();
}

int Terminal::run() {
  out_ << kTitle << "\n«помощь» — список команд; Enter — следующий шаг.\n\n";
  showSystem();
  for (std::string line; !quit_ && (out_ << "> " << std::flush) && std::getline(in_, line);)
    command(line);
  out_ << std::flush;
  return out_ ? 0 : 1;
}

void Terminal::command(const std::string& line) {
  try {
    dispatch(wordsOf(line), line);
  } catch (const std::exception& error) {
    const std::string text = lesson::ShownFailure(error.what());
    session_.noteFailure(text);
    showNewLines();
    out_ << "Ошибка: " << text << "\n";
  }
}

void Terminal::dispatch(const std::vector<std::string>& words, const std::string& line) {
  const std::string verb = words.empty() ? std::string() : words[0];
  if (verb.empty() || isOneOf(verb, {"далее", "д", "next"})) {
    if (session_.phase() == lesson::Phase::Ready)
      start();
    else
      next();
  } else if (isOneOf(verb, {"начать", "start"})) {
    start();
  } else if (isOneOf(verb, {"назад", "back"})) {
    stepBack();
  } else if (isOneOf(verb, {"отмена", "cancel"})) {
    cancel();
  } else if (isOneOf(verb, {"система", "system"})) {
    showSystem();
  } else if (isOneOf(verb, {"матрица", "grid"})) {
    showGrid();
  } else if (isOneOf(verb, {"ввод", "type"})) {
    typeSystem();
  } else if (isOneOf(verb, {"переменных", "n"})) {
    setVariables(words);
  } else if (isOneOf(verb, {"точно", "exact", "приближённо", "approximate"})) {
    setMode(words);
  } else if (isOneOf(verb, {"открыть", "open"})) {
    if (words.size() < 2) fail("После «открыть» нужно имя файла");
    open(line.substr(line.find(words[1])));
  } else if (isOneOf(verb, {"сохранить", "save"})) {
    saveSystem(words);
  } else if (isOneOf(verb, {"решение", "handout"})) {
    saveSolution(words);
  } else if (isOneOf(verb, {"вариант", "variant"})) {
    variant(words);
  } else if (isOneOf(verb, {"любая", "any"})) {
    requireReady("Менять вид системы");
    anySystem_ = !anySystem_;
    session_.setAnySystem(anySystem_);
    board_.m = board_.n;
    out_ << (anySystem_ ? "Исследовать любую систему: включено; «уравнений M» — число уравнений.\n"
                        : "Исследовать любую систему: выключено.\n");
    showSystem();
  } else if (isOneOf(verb, {"уравнений", "m"})) {
    requireReady("Менять число уравнений");
    if (!anySystem_) fail("Число уравнений задаётся отдельно только в режиме «любая»");
    if (words.size() < 2) fail("После «уравнений» нужно число от 1 до 10");
    board_.m = numberArgument(words[1], 1, solver::kMaxRows, "Неверное число уравнений");
    showSystem();
  } else if (isOneOf(verb, {"проверь", "check"})) {
    session_.setSelfCheck(!session_.selfCheck());
    out_ << (session_.selfCheck() ? "Проверь себя: включено, со следующего «начать».\n"
                                  : "Проверь себя: выключено, со следующего «начать».\n");
  } else if (isOneOf(verb, {"помощь", "help", "?"})) {
    showHelp();
  } else if (isOneOf(verb, {"выход", "quit", "exit"})) {
    quit_ = true;
  } else {
    fail("Неизвестная команда «" + verb + "»; «помощь» — список команд");
  }
}

void Terminal::requireReady(const char* what) const {
  if (session_.inputLocked())
    fail(std::string(what) + " нельзя во время решения: сначала «отмена»");
}

void Terminal::start() {
  if (session_.inputLocked())
    fail("Решение уже начато: «далее» — следующий шаг, «отмена» — заново");
  session_.start([this](int col, int row) {
    return board_.typed.at(static_cast<std::size_t>(col)).at(static_cast<std::size_t>(row));
  });
  showNewLines();
  next();
}

void Terminal::next() {
  if (session_.phase() == lesson::Phase::Finished)
    fail("Решение закончено: «назад» — шаг назад, «отмена» — новое решение");
  if (session_.phase() != lesson::Phase::Running) fail("Сначала «начать»");
  askQuestion();
  session_.next();
  showNewLines();
  showGrid();
}

void Terminal::askQuestion() {
  const std::optional<lesson::Question> question = session_.question();
  if (!question) return;
  out_ << "Проверь себя: " << question->text << "\nВаш ответ (Enter — пропустить): " << std::flush;
  std::string answer;
  std::getline(in_, answer);
  if (const std::optional<lesson::Verdict> verdict = session_.answer(answer))
    out_ << verdict->text << "\n";
}

void Terminal::stepBack() {
  if (!session_.stepBack()) fail("Назад некуда: это первый шаг решения");
  out_ << session_.stepBackNews() << "\n";
  shownLines_ = board_.log.size();
  showGrid();
}

void Terminal::cancel() {
  session_.cancel();
  shownLines_ = 0;
  out_ << "Решение отменено.\n";
}

void Terminal::takeRows(const lesson::SystemRows& rows) {
  lesson::TypeRows(board_, rows);
  showSystem();
}

// The equations one per line, as in a system file (cells separated by «;» or a tab), up to an
// empty line; read and checked whole before anything changes.
void Terminal::typeSystem() {
  requireReady("Вводить систему");
  out_ << "Уравнения по одному в строке, ячейки через «;», в конце пустая строка:\n";
  std::string text;
  for (std::string line; std::getline(in_, line) && !line.empty();) text += line + "\n";
  takeRows(read(text));
}

lesson::SystemRows Terminal::read(std::string_view text) const {
  return anySystem_ ? lesson::ReadAnySystemFile(text) : lesson::ReadSystemFile(text);
}

void Terminal::setVariables(const std::vector<std::string>& words) {
  requireReady("Менять число переменных");
  if (words.size() < 2) fail("После «переменных» нужно число от 2 до 10");
  board_.n = numberArgument(words[1], solver::kMinVariables, solver::kMaxVariables,
                            "Неверное число переменных");
  if (!anySystem_) board_.m = board_.n;
  showSystem();
}

void Terminal::setMode(const std::vector<std::string>& words) {
  requireReady("Менять вычисления");
  const bool exact = isOneOf(words[0], {"точно", "exact"});
  if (!exact && words.size() >= 2) {
    digits_ = numberArgument(words[1], solver::kMinDigits, solver::kMaxDigits,
                             "Неверное число знаков после запятой");
    session_.setDigits(digits_);
  }
  board_.isApproximate = !exact;
  out_ << (exact ? std::string("Вычисления точные: обыкновенные дроби.\n")
                 : "Вычисления приближённые: " + std::to_string(digits_) +
                       " знаков после запятой.\n");
}

void Terminal::open(const std::string& path) {
  requireReady("Открыть систему");
  takeRows(read(readBounded(path)));
}

void Terminal::saveSystem(const std::vector<std::string>& words) {
  if (words.size() < 2) fail("После «сохранить» нужно имя файла");
  writeWhole(words[1], lesson::WriteSystemFile(lesson::TypedRows(board_)),
             "Файл «" + words[1] +
                 "» не удаётся записать: нет такой папки, нет права записи или диск полон");
  out_ << "Система сохранена в файл «" << words[1] << "».\n";
}

// The handout of the solution so far: a web page when the name ends in .html, text otherwise.
void Terminal::saveSolution(const std::vector<std::string>& words) {
  if (!session_.inputLocked()) fail("Решения ещё нет: сначала «начать»");
  if (words.size() < 2) fail("После «решение» нужно имя файла (.html или .txt)");
  lesson::HandoutInput input;
  input.title = kTitle;
  input.system = lesson::TypedRows(board_);
  input.mode = {board_.isApproximate, digits_};
  input.clicks = session_.history().clicks();
  const std::string& path = words[1];
  const bool page = path.ends_with(".html") || path.ends_with(".htm");
  writeWhole(path, page ? lesson::HandoutHtml(input) : lesson::HandoutText(input),
             "Не удалось сохранить решение в файл «" + path +
                 "»: проверьте, что папка существует и в неё можно записывать");
  out_ << "Решение сохранено в файл «" << path << "».\n";
}

void Terminal::variant(const std::vector<std::string>& words) {
  requireReady("Новую систему задать");
  if (words.size() < 2) fail("После «вариант» нужен номер от 1 до 99999");
  lesson::VariantChoice choice;
  choice.number = numberArgument(words[1], lesson::kFirstVariant, lesson::kLastVariant,
                                 "Неверный номер варианта");
  choice.n = board_.n;
  board_.m = board_.n;  // a variant is square
  for (std::size_t i = 2; i < words.size(); ++i) {
    if (isOneOf(words[i], {"дроби", "fractions"}))
      choice.fractions = true;
    else if (isOneOf(words[i], {"без-обмена", "no-exchange"}))
      choice.exchange = false;
    else
      fail("Неизвестный выбор «" + words[i] + "»; возможны «дроби» и «без-обмена»");
  }
  takeRows(lesson::MakeVariant(choice).rows);
}

void Terminal::showSystem() {
  out_ << "Система, "
       << lesson::CountOf(static_cast<std::size_t>(board_.equationCount()), "уравнение",
                          "уравнения", "уравнений")
       << ", "
       << lesson::CountOf(static_cast<std::size_t>(board_.n), "неизвестное", "неизвестных",
                          "неизвестных")
       << ":\n";
  for (const std::vector<std::string>& row : lesson::TypedRows(board_)) {
    out_ << " ";
    for (std::size_t c = 0; c < row.size(); ++c) out_ << (c ? "; " : " ") << row[c];
    out_ << "\n";
  }
}

// The working grid in aligned columns: the highlighted cells in brackets, the coefficient labels
// beside their rows.
void Terminal::showGrid() {
  const solver::GridRect& s = board_.selection;
  std::vector<std::vector<std::string>> shown;
  std::size_t width = 0;
  for (int r = 0; r < board_.rowCount; ++r) {
    std::vector<std::string> cells;
    for (int c = 0; c < board_.colCount; ++c) {
      const bool marked = c >= s.Left && c <= s.Right && r >= s.Top && r <= s.Bottom;
      const std::string text = board_.cell(c, r);
      cells.push_back(marked ? "[" + text + "]" : " " + text + " ");
      width = std::max(width, solver::DisplayWidth(cells.back()));
    }
    shown.push_back(cells);
  }
  for (int r = 0; r < board_.rowCount; ++r) {
    out_ << " ";
    for (const std::string& cell : shown[static_cast<std::size_t>(r)])
      out_ << std::string(width - solver::DisplayWidth(cell) + 1, ' ') << cell;
    if (r >= 1 && r <= 3)
      if (const std::optional<std::string> k = board_.label(r)) out_ << "   k = " << *k;
    out_ << "\n";
  }
}

void Terminal::showNewLines() {
  if (board_.log.size() < shownLines_) shownLines_ = 0;
  for (; shownLines_ < board_.log.size(); ++shownLines_) out_ << board_.log[shownLines_] << "\n";
}

void Terminal::showHelp() {
  out_ << "Команды (в скобках — то же латиницей):\n"
          "  Enter, далее (next)      следующий шаг; в начале — начать\n"
          "  начать (start)           начать решение\n"
          "  назад (back)             шаг назад\n"
          "  отмена (cancel)          отменить решение\n"
          "  матрица (grid)           показать рабочую матрицу\n"
          "  система (system)         показать введённую систему\n"
          "  ввод (type)              ввести систему построчно, ячейки через «;»\n"
          "  переменных N (n N)       число переменных, от 2 до 10\n"
          "  точно (exact)            точные вычисления: обыкновенные дроби\n"
          "  приближённо [D]          приближённые вычисления, D знаков (1..8)\n"
          "  открыть ФАЙЛ (open)      открыть систему из файла\n"
          "  сохранить ФАЙЛ (save)    сохранить систему в файл\n"
          "  решение ФАЙЛ (handout)   сохранить решение: .html — веб-страница, иначе текст\n"
          "  вариант N [дроби] [без-обмена] (variant)   система по номеру варианта\n"
          "  проверь (check)          режим «Проверь себя» со следующего «начать»\n"
          "  любая (any)              исследовать любую систему: без решения, с бесконечным\n"
          "                           множеством решений, уравнений больше или меньше\n"
          "  уравнений M (m)          число уравнений в режиме «любая», от 1 до 10\n"
          "  выход (quit)             выйти\n";
}

}  // namespace terminal
