// Systems in files as a user meets them: Qt's file dialog opened by Ctrl+O and Ctrl+S and driven
// from a timer, a file dropped onto the window, a file named on the command line. A bad file
// shows its message in the error box and leaves the input exactly as it was.

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "app/file_dialog.h"
#include "app/system_files.h"
#include "controls/handler.h"
#include "tests/app/window_fixture.h"

namespace {

// Everything of the input a file could change: n as the spin, its edit and the grid's size
// show it, every cell the grid keeps (also outside its size), the mode and the digits.
struct InputState {
  int n = 0;
  QString edit1;
  int cols = 0;
  int rows = 0;
  QStringList cells;
  bool approximate = false;
  int digits = 0;
  friend bool operator==(const InputState&, const InputState&) = default;
};

void PrintTo(const InputState& s, std::ostream* os) {
  *os << "n=" << s.n << " edit=" << s.edit1.toStdString() << " " << s.cols << "x" << s.rows
      << (s.approximate ? " approximate " : " exact ") << s.digits << " ["
      << s.cells.join(QLatin1Char('|')).toStdString() << "]";
}

// What a file dialog showed when it opened.
struct DialogSeen {
  QString caption;
  QString folder;
  bool qtsOwn = false;
};

class SystemFilesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
  }

  QString path(const QString& name) const { return folder.filePath(name); }

  QString writeFile(const QString& name, const QByteArray& bytes) {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path(name);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  InputState input() {
    TForm1& f = form();
    InputState s{f.UpDown1->position(),
                 f.Edit1->text(),
                 f.StringGrid1->colCount(),
                 f.StringGrid1->rowCount(),
                 {},
                 f.CheckBox1->isChecked(),
                 f.UpDown2->position()};
    for (int r = 0; r < 10; ++r)
      for (int c = 0; c <= 10; ++c) s.cells << f.StringGrid1->cell(c, r);
    return s;
  }

  QList<QStringList> typedSystem() {
    QList<QStringList> rows;
    const int n = form().UpDown1->position();
    for (int r = 0; r < n; ++r) {
      QStringList row;
      for (int c = 0; c <= n; ++c) row << form().StringGrid1->cell(c, r);
      rows << row;
    }
    return rows;
  }

  // Presses key in the window; once Qt's file dialog is up, types path into its file name field
  // and presses Enter. Returns what the dialog showed; an empty caption when none opened.
  DialogSeen throughDialog(const QKeySequence& key, const QString& typed) {
    // The keys of the window work while it is active: after a dialog, once it is again. (Before
    // the timer: it must not run out while waiting here.)
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    DialogSeen seen;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      seen = {dialog->windowTitle(), dialog->directory().absolutePath(),
              dialog->testOption(QFileDialog::DontUseNativeDialog)};
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      // Typed as a user types: into the dialog once it has the keyboard. (Without the focus the
      // dialog writes the name of a file it finds back over the typed path.)
      EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
      name->setFocus();
      name->selectAll();
      QTest::keyClicks(name, typed);
      QTest::keyClick(name, Qt::Key_Return);
      // Never leave a dialog behind to block the next test.
      if (dialog->isVisible()) {
        ADD_FAILURE() << "the dialog did not take " << typed.toStdString();
        dialog->reject();
      }
    });
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form();
    QTest::keySequence(target, key);
    QCoreApplication::processEvents();  // the timer, had no dialog opened
    // The keyboard comes back to the window as a window manager gives it back; what the action
    // tells a screen reader waits for that.
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    return seen;
  }

  void open(const QString& file) {
    controls::runHandler([&] { openSystemFile(form(), file); });
  }

  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    return widget ? widget->accessibleName() : QString();
  }

  // A drag of mime data over target, then its drop; whether the drag was taken.
  bool drop(QWidget* target, const QList<QUrl>& urls) {
    QMimeData mime;
    mime.setUrls(urls);
    const QPoint at = target->rect().center();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    QDragEnterEvent enter(at, actions, &mime, Qt::LeftButton, Qt::NoModifier);
    enter.setDropAction(Qt::MoveAction);
    QCoreApplication::sendEvent(target, &enter);
    if (!enter.isAccepted()) return false;
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);  // the file manager must keep its file
    QDropEvent dropped(QPointF(at), actions, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &dropped);
    EXPECT_TRUE(dropped.isAccepted());
    return true;
  }

  QTemporaryDir folder;
};

const QByteArray kTwoEquations = "1.5;2;3\r\n-4;5,25;6\r\n";
const QList<QStringList> kTwoEquationCells = {{"1,5", "2", "3"}, {"-4", "5,25", "6"}};

TEST_F(SystemFilesTest, ItemsOfTheInputGroupsPopup) {
  const QList<QAction*> items = form().PopupMenu2->actions();
  ASSERT_GE(items.size(), 2);
  EXPECT_EQ(items[0], form().OpenSystemItem);
  EXPECT_EQ(items[1], form().SaveSystemItem);
  EXPECT_EQ(items[0]->text(), "Открыть систему…");
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  EXPECT_EQ(items[1]->text(), "Сохранить систему…");
  EXPECT_EQ(items[1]->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
}

// A file opened by Ctrl+O sets n as the spin would, and the cells as typed; the mode and digits
// stay. The dialog is Qt's, in Russian, and the next one starts in the folder last used.
TEST_F(SystemFilesTest, OpenByKeyThroughTheDialog) {
  setExactMode();
  const QString file = writeFile(QStringLiteral("two.csv"), kTwoEquations);
  const DialogSeen seen = throughDialog(QKeySequence(QStringLiteral("Ctrl+O")), file);
  EXPECT_EQ(seen.caption, "Открыть систему");
  EXPECT_TRUE(seen.qtsOwn);
  EXPECT_EQ(failureTexts(), QStringList());
  EXPECT_EQ(typedSystem(), kTwoEquationCells);
  const InputState after = input();
  EXPECT_EQ(after.n, 2);
  EXPECT_EQ(after.edit1, "2");
  EXPECT_EQ(after.cols, 3);
  EXPECT_EQ(after.rows, 2);
  EXPECT_FALSE(after.approximate);
  EXPECT_EQ(after.digits, 5);
  // Cells outside the file's system keep their texts, as the grid keeps them on any resize.
  EXPECT_EQ(form().StringGrid1->cell(3, 3), "3,4");
  EXPECT_EQ(notice(), "Открыта система из файла «two.csv»: 2 уравнения");
  expectControlStates(Phase::Ready);

  const DialogSeen next = throughDialog(QKeySequence(QStringLiteral("Ctrl+O")), file);
  EXPECT_EQ(QDir(next.folder), QDir(folder.path()));
}

// Save then open gives the same cells, for the smallest and the largest system in both modes;
// the mode is switched in between, which must not touch a cell.
TEST_F(SystemFilesTest, SaveThenOpenRoundTrips) {
  for (const int n : {2, 10}) {
    for (const bool exact : {false, true}) {
      SCOPED_TRACE(testing::Message() << "n = " << n << (exact ? ", exact" : ", approximate"));
      std::vector<std::vector<QString>> rows(static_cast<std::size_t>(n));
      QByteArray expected;
      for (int r = 0; r < n; ++r) {
        for (int c = 0; c <= n; ++c) {
          // Blanks, a ";" (a tab separates), an empty cell, a fraction, another script.
          const QString text = c == 0   ? QStringLiteral(" %1,5 ").arg(r)
                               : c == 1 ? QStringLiteral("-%1/3").arg(r + 1)
                               : c == 2 ? QString()
                               : c == n ? QStringLiteral("x₁;½")
                                        : QString::number(r * 11 + c);
          rows[r].push_back(text);
          expected += (c ? "\t" : "") + text.toUtf8();
        }
        expected += "\n";
      }
      enterSystem(rows);
      if (exact != !form().CheckBox1->isChecked()) click(form().CheckBox1);
      const QString file = path(QStringLiteral("system-%1-%2.txt").arg(n).arg(exact));
      const DialogSeen saved = throughDialog(QKeySequence(QStringLiteral("Ctrl+S")), file);
      EXPECT_EQ(saved.caption, "Сохранить систему");
      EXPECT_EQ(readFile(file), expected);
      EXPECT_EQ(notice(), QStringLiteral("Система из %1 уравнений сохранена в файл «%2»")
                              .arg(n)
                              .arg(QFileInfo(file).fileName()));
      const QList<QStringList> before = typedSystem();
      const InputState savedState = input();

      // Something else in the grid, and the other mode.
      enterSystem({{"9", "9", "9"}, {"9", "9", "9"}});
      if (n == 2) setVariables(3);
      click(form().CheckBox1);
      const DialogSeen opened = throughDialog(QKeySequence(QStringLiteral("Ctrl+O")), file);
      EXPECT_EQ(QDir(opened.folder), QDir(folder.path()));
      EXPECT_EQ(failureTexts(), QStringList());
      EXPECT_EQ(typedSystem(), before);
      InputState reopened = input();
      EXPECT_EQ(reopened.approximate, exact);
      reopened.approximate = savedState.approximate;
      EXPECT_EQ(reopened, savedState);
    }
  }
}

// A name without a suffix gets ".txt"; the dialog proposes a name of its own.
TEST_F(SystemFilesTest, SavedNameGetsItsSuffix) {
  app::rememberFolderOf(path(QStringLiteral("x")));
  QString proposed;
  QTimer::singleShot(0, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      proposed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      dialog->reject();
    }
  });
  form().SaveSystemItem->trigger();
  EXPECT_EQ(proposed, "система.txt");

  throughDialog(QKeySequence(QStringLiteral("Ctrl+S")), path(QStringLiteral("task")));
  EXPECT_EQ(readFile(path(QStringLiteral("task.txt"))),
            "35,8\t2,1\t-34,5\t-11,8\t0,5\n27,1\t-7,5\t11,7\t-23,5\t12,8\n"
            "11,7\t1,8\t6,5\t7,1\t1,7\n6,3\t10\t7,1\t3,4\t20,8\n");
}

struct BadFileRow {
  const char* name;
  std::function<QString(const QTemporaryDir&)> make;  // makes the path, returns it
  std::function<QString(const QString& path)> message;
};

void PrintTo(const BadFileRow& row, std::ostream* os) { *os << row.name; }

QString put(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
  QFile file(dir.filePath(QString::fromUtf8(name)));
  if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  return file.fileName();
}

QString native(const QString& path) { return QDir::toNativeSeparators(path); }

class BadFiles : public SystemFilesTest, public ::testing::WithParamInterface<BadFileRow> {};

TEST_P(BadFiles, ShowTheirMessageAndLeaveTheInputAsItWas) {
  const QString file = GetParam().make(folder);
  click(form().CheckBox1);  // exact mode, with the sample at n = 4
  const InputState before = input();
  open(file);
  EXPECT_EQ(failureTexts(), QStringList{GetParam().message(file)});
  EXPECT_EQ(failures.at(0).caption, QString::fromUtf8(kApplicationTitle));
  EXPECT_EQ(input(), before);
  expectControlStates(Phase::Ready);
}

INSTANTIATE_TEST_SUITE_P(
    SystemFiles, BadFiles,
    ::testing::Values(
        BadFileRow{"OneEquation", [](auto& d) { return put(d, "one.txt", "1;2\n\n"); },
                   [](auto&) {
                     return QStringLiteral(
                         "В файле одно уравнение (строка 1), а нужно от 2 до "
                         "10, по одному в строке.");
                   }},
        BadFileRow{"CellMissing", [](auto& d) { return put(d, "short.txt", "1\t2\t3\n\n4\t5\n"); },
                   [](auto&) {
                     return QStringLiteral(
                         "Строка 3: в ней 2 ячейки, а нужно 3 (2 коэффициента "
                         "и правая часть); ячейки разделяются табуляцией или "
                         "«;».");
                   }},
        BadFileRow{"Picture",
                   [](auto& d) { return put(d, "picture.png", "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"); },
                   [](auto&) {
                     return QStringLiteral(
                         "Строка 1: текст не в кодировке UTF-8; сохраните файл "
                         "в UTF-8.");
                   }},
        BadFileRow{
            "NulBytes",
            [](auto& d) { return put(d, "zero-byte.txt", QByteArray("1;2;3\n4;5;6\0", 12)); },
            [](auto&) {
              return QStringLiteral(
                  "Строка 2: управляющий символ с кодом 0 — это не "
                  "текстовый файл.");
            }},
        BadFileRow{"OverOneMebibyte",
                   [](auto& d) {
                     return put(d, "big.txt", "1;2;3\n4;5;6\n" + QByteArray(1048576 - 11, ' '));
                   },
                   [](auto&) {
                     return QStringLiteral("Файл слишком большой: больше 1 МиБ (1048576 байт)");
                   }},
        BadFileRow{
            "Missing", [](auto& d) { return d.filePath(QStringLiteral("нет.txt")); },
            [](const QString& p) { return QStringLiteral("Файл «%1» не найден.").arg(native(p)); }},
        BadFileRow{"Folder", [](auto& d) { return d.path(); },
                   [](const QString& p) {
                     return QStringLiteral("«%1» — это папка, а не файл.").arg(native(p));
                   }},
        // A regular file standing where a folder would have to be.
        BadFileRow{"BelowAFile",
                   [](auto& d) { return put(d, "plain.txt", "x") + QStringLiteral("/a.txt"); },
                   [](const QString& p) {
                     return QStringLiteral("Файл «%1» не найден.").arg(native(p));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// The same message through the real dialog: the error box comes after the dialog has gone.
TEST_F(SystemFilesTest, BadFileThroughTheDialog) {
  const InputState before = input();
  const QString file = writeFile(QStringLiteral("eleven.txt"), QByteArray("1\t2\n").repeated(11));
  throughDialog(QKeySequence(QStringLiteral("Ctrl+O")), file);
  EXPECT_EQ(failureTexts(),
            QStringList{"Строка 11: 11-е уравнение, а уравнений может быть не больше 10."});
  EXPECT_EQ(input(), before);
}

#ifdef Q_OS_UNIX
// A pipe has no end to read to: opening it would hold the window up for good.
TEST_F(SystemFilesTest, PipeIsNotRead) {
  const QString pipe = path(QStringLiteral("pipe"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const InputState before = input();
  open(pipe);
  EXPECT_EQ(failureTexts(), QStringList{QStringLiteral("«%1» — не обычный файл.").arg(pipe)});
  EXPECT_EQ(input(), before);
}
#endif

TEST_F(SystemFilesTest, SaveWhereNothingCanBeWritten) {
  // As root a read-only folder would not stop the write; a file in place of the folder does.
  const QString file = writeFile(QStringLiteral("plain.txt"), "x") + QStringLiteral("/s.txt");
  controls::runHandler([&] { saveSystemFile(form(), file); });
  EXPECT_EQ(failureTexts(),
            QStringList{QStringLiteral("Файл «%1» не удаётся записать: нет такой папки, нет "
                                       "права записи или диск полон.")
                            .arg(native(file))});
  EXPECT_EQ(readFile(path(QStringLiteral("plain.txt"))), "x");
}

// From Start to Cancel the input is locked: Open is greyed and its key does nothing, a dropped
// file is refused with a message; Save still writes the typed system.
TEST_F(SystemFilesTest, OpenIsLockedWhileASolutionRuns) {
  const QString file = writeFile(QStringLiteral("two.txt"), kTwoEquations);
  start();
  ASSERT_FALSE(form().Button2->isEnabled());
  EXPECT_FALSE(form().OpenSystemItem->isEnabled());
  EXPECT_TRUE(form().SaveSystemItem->isEnabled());
  const InputState before = input();
  EXPECT_EQ(throughDialog(QKeySequence(QStringLiteral("Ctrl+O")), file).caption, QString());
  EXPECT_TRUE(drop(&form(), {QUrl::fromLocalFile(file)}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }));
  EXPECT_EQ(failureTexts(),
            QStringList{"Систему нельзя открыть во время решения: сначала нажмите «Отмена»."});
  EXPECT_EQ(input(), before);

  const QString saved = path(QStringLiteral("running.txt"));
  throughDialog(QKeySequence(QStringLiteral("Ctrl+S")), saved);
  EXPECT_TRUE(readFile(saved).startsWith("35,8\t2,1\t-34,5\t-11,8\t0,5\n"));

  click(form().Button3);
  EXPECT_TRUE(form().OpenSystemItem->isEnabled());
  // A Start that fails in the copy (in exact mode, where cells are converted) never locked the
  // input.
  setExactMode();
  form().StringGrid1->setCell(0, 0, QStringLiteral("x"));
  start();
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_TRUE(form().Button2->isEnabled());
  EXPECT_TRUE(form().OpenSystemItem->isEnabled());
}

// A file dragged from a file manager opens wherever it lands, the log included, which would
// otherwise take it as text; a drag of several files or of a web address is not taken.
TEST_F(SystemFilesTest, DroppedFileOpens) {
  const QString file = writeFile(QStringLiteral("dropped.txt"), kTwoEquations);
  for (QWidget* target : {static_cast<QWidget*>(&form()), form().Memo1->viewport()}) {
    SCOPED_TRACE(target->metaObject()->className());
    click(form().Button3);
    enterSystem({{"9", "9", "9", "9"}, {"9", "9", "9", "9"}, {"9", "9", "9", "9"}});
    ASSERT_TRUE(drop(target, {QUrl::fromLocalFile(file)}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().UpDown1->position() == 2; }));
    EXPECT_EQ(typedSystem(), kTwoEquationCells);
    EXPECT_EQ(form().Memo1->lines(), QStringList());
    EXPECT_EQ(failureTexts(), QStringList());
    EXPECT_EQ(app::lastUsedFolder(), QFileInfo(file).absolutePath());
  }
  EXPECT_FALSE(drop(&form(), {QUrl::fromLocalFile(file), QUrl::fromLocalFile(file)}));
  EXPECT_FALSE(drop(&form(), {QUrl(QStringLiteral("https://example.org/a.txt"))}));

  // A bad file dropped: its message, nothing changed.
  const InputState before = input();
  ASSERT_TRUE(drop(&form(), {QUrl::fromLocalFile(writeFile(QStringLiteral("bad.txt"), "1;2\n"))}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }));
  EXPECT_EQ(failureTexts(), QStringList{"В файле одно уравнение (строка 1), а нужно от 2 до 10, "
                                        "по одному в строке."});
  EXPECT_EQ(input(), before);
}

// The program started as main starts it, with a command line: the window shows its usual start
// system first; then the file opens, or the error box tells what is wrong with it.
struct CommandLineRow {
  const char* name;
  QStringList arguments;  // after the program's name; "@" stands for the folder
  QString failure;        // "@/" stands for the folder natively written, "%" as it was given
  int n;                  // after the file: 4 is the sample's
};

void PrintTo(const CommandLineRow& row, std::ostream* os) { *os << row.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineRow> {};

TEST_P(CommandLine, OpensTheFileAfterTheWindow) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  put(dir, "task.txt", "1\t2\t3\t4\n5\t6\t7\t8\n9\t10\t11\t12\n");
  put(dir, "-dash.txt", "1;2;3\n4;5;6\n");
  put(dir, "bad.txt", "1;2;3\n4;5\n");
  QStringList arguments{QStringLiteral("gauss-stepper")};
  for (const QString& a : GetParam().arguments) arguments << QString(a).replace('@', dir.path());

  QStringList failures;
  controls::setFailureSink([&](const QString&, const QString& text) { failures << text; });
  const std::unique_ptr<Program> program = Program::start(arguments);
  TForm1& form = *program->Form1;
  EXPECT_EQ(form.StringGrid1->cell(0, 0), "35,8");  // the window comes up as always
  ASSERT_TRUE(QTest::qWaitFor([&] { return program->BigResult != nullptr; }));
  QCoreApplication::processEvents();
  controls::setFailureSink({});

  const QString failure = GetParam().failure;
  EXPECT_EQ(failures,
            failure.isEmpty()
                ? QStringList()
                : QStringList{QString(failure)
                                  .replace("@/", QDir::toNativeSeparators(dir.path() + '/'))
                                  .replace('%', dir.path())});
  EXPECT_EQ(form.UpDown1->position(), GetParam().n);
  EXPECT_EQ(form.Edit1->text(), QString::number(GetParam().n));
  EXPECT_EQ(form.StringGrid1->colCount(), GetParam().n + 1);
  EXPECT_EQ(form.StringGrid1->cell(0, 0), GetParam().n == 4 ? "35,8" : "1");
}

INSTANTIATE_TEST_SUITE_P(
    SystemFiles, CommandLine,
    ::testing::Values(
        CommandLineRow{"None", {}, {}, 4}, CommandLineRow{"File", {"@/task.txt"}, {}, 3},
        CommandLineRow{"AfterDoubleDash", {"--", "@/-dash.txt"}, {}, 2},
        CommandLineRow{"BadFile",
                       {"@/bad.txt"},
                       "Строка 2: в ней 2 ячейки, а нужно 3 (2 коэффициента и правая часть); "
                       "ячейки разделяются табуляцией или «;».",
                       4},
        CommandLineRow{"MissingFile", {"@/gone.txt"}, "Файл «@/gone.txt» не найден.", 4},
        CommandLineRow{"UnknownOption",
                       {"--answers", "@/task.txt"},
                       "Неизвестный параметр командной строки «--answers»: программа принимает "
                       "только имя файла системы.",
                       4},
        CommandLineRow{"TwoFiles",
                       {"@/task.txt", "@/bad.txt"},
                       "Лишний аргумент командной строки «%/bad.txt»: программа открывает один "
                       "файл системы.",
                       4}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
