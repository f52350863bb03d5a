// Self-check through the real window: «Проверь себя» in the result group's popup and on Ctrl+T,
// the question dialog answered by typing into it from a timer while it runs modally, the lines
// the mode adds to the log, and the score.
//
// The right answers come from what the program shows: the same solution is first played on the
// in-memory board, click by click, and each question is answered from the lines and cells of its
// click there.

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <functional>
#include <optional>

#include "app/question_dialog.h"
#include "app/self_check.h"
#include "testing/lesson_driver.h"
#include "testing/self_check_cases.h"
#include "tests/app/window_fixture.h"

// A failing comparison shows the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }

namespace {

// What one click of a solution showed on the in-memory board.
struct ClickShown {
  QStringList added;               // the log lines it added
  std::vector<QStringList> cells;  // the working grid after it, row by row
};

std::vector<ClickShown> PlayWithoutQuestions(const testkit::Rows& rows, bool exact) {
  testkit::LessonDriver session;
  session.type(rows);
  session.setExact(exact);
  std::vector<ClickShown> clicks;
  auto record = [&](auto&& run) {
    const std::size_t before = session.lesson.board().log.lines().size();
    run();
    ClickShown shown;
    for (std::size_t i = before; i < session.lesson.board().log.lines().size(); ++i)
      shown.added << QString::fromStdString(session.lesson.board().log.lines()[i]);
    for (int r = 0; r < session.board().rowCount; ++r) {
      QStringList row;
      for (const std::string& text : session.board().row(r)) row << QString::fromStdString(text);
      shown.cells.push_back(row);
    }
    clicks.push_back(shown);
  };
  record([&] { session.start(); });
  while (session.board().nextEnabled) record([&] { session.next(); });
  EXPECT_TRUE(session.failures.empty());
  return clicks;
}

// The answer that what a click showed gives to its question.
QString RightAnswer(const QString& question, const ClickShown& shown, int n) {
  QRegularExpressionMatch m;
  auto lineAfter = [&](const QString& prefix) {
    for (const QString& line : shown.added)
      if (line.startsWith(prefix)) return line.mid(prefix.size());
    return QString();
  };
  if (question.contains(QStringLiteral("В какой строке"))) {
    const QString line = lineAfter(QStringLiteral("элемент ["));
    return line.section(QLatin1Char(' '), 2, 2).section(QLatin1Char(']'), 0, 0);
  }
  if ((m = QRegularExpression(QStringLiteral("коэффициент (k\\[\\d+\\])")).match(question))
          .hasMatch()) {
    const QString value = lineAfter(m.captured(1) + QStringLiteral(" = "));
    return value.isEmpty() ? QStringLiteral("0") : value;  // a zero coefficient is not logged
  }
  if ((m = QRegularExpression(QStringLiteral("элемент \\[(\\d+) , (\\d+)\\]\\?$")).match(question))
          .hasMatch())
    return shown.cells.at(m.captured(2).toUInt() - 1).at(m.captured(1).toInt() - 1);
  const QString letter = QString(QLatin1Char("xyzmnopqrs"[n - 1]));
  return lineAfter(letter + QStringLiteral(" = "));
}

struct Asked {
  int click = 0;  // 0: the Start click
  QString question;
  QString right;    // the answer the click then showed
  QString verdict;  // empty when skipped
  bool focusInAnswer = false;
  bool focusOnNextAfter = false;
};

class SelfCheckTest : public WindowTest {
 protected:
  // The answer to type; "<Escape>" presses Escape instead.
  using Policy = std::function<QString(const Asked&)>;

  void SetUp() override {
    WindowTest::SetUp();
    // Whenever a question is open, it is answered as the policy says.
    QObject::connect(&responder_, &QTimer::timeout, [this] { respond(); });
    responder_.start(5);
  }
  void TearDown() override {
    responder_.stop();
    WindowTest::TearDown();
  }

  QAction* item() { return form().selfCheck->item(); }

  // Looks at an open question before it is answered, and at its verdict.
  std::function<void(QuestionDialog&, const Asked&)> beforeAnswer_, afterAnswer_;
  // Where the keyboard is, as the user presses it.
  void pressCtrlT() {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : &form(), Qt::Key_T, Qt::ControlModifier);
  }

  // A whole solution of the typed system, each question answered by policy.
  std::vector<Asked> solve(const testkit::Rows& rows, bool exact, const Policy& policy) {
    shown_ = PlayWithoutQuestions(rows, exact);
    n_ = static_cast<int>(rows.size());
    policy_ = policy;
    asked_.clear();
    click_ = 0;
    start();
    while (form().Button1->isEnabled() && click_ < 100) {
      ++click_;
      next();
    }
    EXPECT_EQ(click_ + 1, static_cast<int>(shown_.size())) << "clicks of the solution";
    // The offscreen platform, unlike a window manager, hands the activation back to no window
    // when a dialog closes; the keys that follow need the main window active.
    form().activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form()));
    return asked_;
  }

  void typeSystem(const testkit::Rows& rows) {
    std::vector<std::vector<QString>> typed;
    for (const auto& row : rows) {
      typed.emplace_back();
      for (const std::string& text : row) typed.back().push_back(QString::fromStdString(text));
    }
    enterSystem(typed);
  }

 protected:
  void respond() {
    auto* dialog = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget());
    if (!policy_ || !dialog || !dialog->isVisible() || responding_) return;
    responding_ = true;
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
    Asked asked;
    asked.click = click_;
    // As a screen reader gets it; on the screen, a cell's name does not wrap.
    asked.question = dialog->accessibleDescription();
    EXPECT_EQ(dialog->QuestionText->toPlainText().replace(QChar(0xa0), QLatin1Char(' ')),
              asked.question);
    asked.right = click_ < static_cast<int>(shown_.size())
                      ? RightAnswer(asked.question, shown_[static_cast<std::size_t>(click_)], n_)
                      : QString();
    asked.focusInAnswer = dialog->AnswerEdit->hasFocus();
    if (beforeAnswer_) beforeAnswer_(*dialog, asked);
    const QString answer = policy_(asked);
    if (answer == QStringLiteral("<Escape>")) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
      QTest::keyClicks(QApplication::focusWidget(), answer);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      if (dialog->isVisible()) {
        asked.verdict = dialog->NextBtn->accessibleDescription();
        EXPECT_EQ(dialog->VerdictText->toPlainText().replace(QChar(0xa0), QLatin1Char(' ')),
                  asked.verdict);
        asked.focusOnNextAfter = dialog->NextBtn->hasFocus() && dialog->NextBtn->isDefault();
        EXPECT_FALSE(dialog->AnswerBtn->isVisible());
        if (afterAnswer_) afterAnswer_(*dialog, asked);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      }
    }
    EXPECT_FALSE(dialog->isVisible()) << "the dialog stayed open";
    asked_.push_back(asked);
    responding_ = false;
  }

  QTimer responder_;
  bool responding_ = false;
  Policy policy_;
  std::vector<ClickShown> shown_;
  std::vector<Asked> asked_;
  int click_ = 0;
  int n_ = 0;
};

const testkit::Rows kThree = {{"1", "2", "-1", "3"}, {"2", "-1", "3", "1"}, {"3", "1", "1", "4"}};

QString Answer(const Asked& a) { return a.right; }

TEST_F(SelfCheckTest, TheItemIsTheLastOfTheResultPopupCheckableAndOnCtrlT) {
  const QList<QAction*> items = form().PopupMenu1->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_EQ(items.first(), form().N1);
  EXPECT_EQ(items.last(), item());
  EXPECT_EQ(item()->text(), "Проверь себя");
  EXPECT_TRUE(item()->isCheckable());
  EXPECT_FALSE(item()->isChecked());
  EXPECT_EQ(item()->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
  pressCtrlT();
  EXPECT_TRUE(item()->isChecked());
  pressCtrlT();
  EXPECT_FALSE(item()->isChecked());
}

// Everything answered right: every verdict says so, the score is full, and between the mode's
// first line and the score the log is that of the solution without questions.
TEST_F(SelfCheckTest, AnsweredRightTheScoreIsFull) {
  struct Case {
    const char* name;
    testkit::Rows rows;
    bool exact;
    int questions;
  };
  for (const Case& c : {Case{"sample, approximate", testkit::SampleSystem(), false, 10},
                        Case{"three, exact", kThree, true, 7}}) {
    SCOPED_TRACE(c.name);
    click(form().Button3);
    typeSystem(c.rows);
    if (c.exact) setExactMode();
    start();
    next(100);
    const QStringList plain = log();
    click(form().Button3);

    pressCtrlT();
    const std::vector<Asked> asked = solve(c.rows, c.exact, Answer);
    ASSERT_EQ(static_cast<int>(asked.size()), c.questions);
    for (const Asked& a : asked) {
      SCOPED_TRACE(a.question.toStdString());
      EXPECT_EQ(a.verdict, "Верно");
      EXPECT_TRUE(a.focusInAnswer);
      EXPECT_TRUE(a.focusOnNextAfter);
    }
    QStringList expected = plain;
    expected.prepend(QStringLiteral("Режим «Проверь себя»: перед шагами — вопросы."));
    expected << QStringLiteral("Проверь себя: верных ответов %1 из %1.").arg(c.questions);
    EXPECT_EQ(log().join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_TRUE(failures.empty());
    pressCtrlT();
  }
}

// Everything answered wrong, once with a text that is no number: each verdict says what the
// step then showed and why, in the step's own terms.
TEST_F(SelfCheckTest, AnsweredWrongEachVerdictSaysWhatAndWhy) {
  setExactMode();
  typeSystem(kThree);
  pressCtrlT();
  const std::vector<Asked> asked = solve(kThree, true, [](const Asked& a) {
    if (a.click == 2) return QStringLiteral("abc");  // the coefficients
    return a.right == "1" ? QStringLiteral("2") : QStringLiteral("1");
  });
  const QStringList verdicts = {
      "Неверно. Правильный ответ: 3.\nНаибольший по модулю элемент 1-го столбца среди строк 1–3 "
      "находится в 3-й строке: элемент [1 , 3] = 3.",
      "Неверно: «abc» — не число. Правильный ответ: -2/3.\nКоэффициент — это элемент, делённый "
      "на главный элемент, с обратным знаком: k[2] = -(2) / (3).",
      "Неверно. Правильный ответ: -5/3.\nНовый элемент [2 , 2] = элемент [2 , 2] + k[2] × "
      "элемент [2 , 1] = (-1) + (-2/3) × (1).",
      "Неверно. Правильный ответ: 2.\nНаибольший по модулю элемент 2-го столбца среди строк 2–3 "
      "находится в 2-й строке: элемент [2 , 2] = -5/3.",
      "Неверно. Правильный ответ: 1.\nКоэффициент — это элемент, делённый на главный элемент, с "
      "обратным знаком: k[3] = -(5/3) / (-5/3).",
      "Неверно. Правильный ответ: 0.\nНовый элемент [4 , 3] = элемент [4 , 3] + k[3] × "
      "элемент [4 , 2] = (5/3) + (1) × (-5/3).",
      "Неверно. Правильный ответ: 0.\nz = правая часть последнего уравнения, делённая на "
      "коэффициент при z: (0) / (1).",
  };
  ASSERT_EQ(asked.size(), static_cast<std::size_t>(verdicts.size()));
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].verdict.toStdString(), verdicts[static_cast<qsizetype>(i)].toStdString())
        << asked[i].question.toStdString();
    EXPECT_TRUE(asked[i].verdict.startsWith("Неверно") &&
                asked[i].verdict.contains(" " + asked[i].right + ".\n"))
        << "the expected answer is what the step showed: " << asked[i].right.toStdString();
  }
  EXPECT_EQ(log().last(), "Проверь себя: верных ответов 0 из 7.");
}

// In approximate mode a wrong answer names the shown value; a value that rounds to it is right.
TEST_F(SelfCheckTest, SampleAnsweredWrongNamesTheShownValues) {
  pressCtrlT();
  const std::vector<Asked> asked = solve(testkit::SampleSystem(), false, [](const Asked& a) {
    return a.right == "1" ? QStringLiteral("2") : QStringLiteral("12345");
  });
  ASSERT_EQ(asked.size(), 10u);
  for (const Asked& a : asked) {
    EXPECT_TRUE(a.verdict.startsWith("Неверно. Правильный ответ: " + a.right + ".\n"))
        << a.verdict.toStdString();
    EXPECT_EQ(a.verdict.count(QLatin1Char('\n')), 1);
  }
  EXPECT_EQ(asked[9].verdict,
            "Неверно. Правильный ответ: -0,83808.\nm = правая часть последнего уравнения, "
            "делённая на коэффициент при m: (-11,19913) / (13,3629).");
  EXPECT_EQ(log().last(), "Проверь себя: верных ответов 0 из 10.");
}

// Escape and an empty answer skip: no verdict, the step runs, the score counts only answers.
TEST_F(SelfCheckTest, SkippedQuestionsAreNotCounted) {
  pressCtrlT();
  const std::vector<Asked> asked = solve(testkit::SampleSystem(), false, [](const Asked& a) {
    switch (a.click % 4) {
      case 0: return QStringLiteral("<Escape>");
      case 1: return QString();
      case 2: return QStringLiteral("   ");
      default: return a.right;
    }
  });
  ASSERT_EQ(asked.size(), 10u);
  int answered = 0;
  for (const Asked& a : asked) {
    const bool skip = a.click % 4 != 3;
    EXPECT_EQ(a.verdict.isEmpty(), skip) << a.click;
    if (!skip) ++answered;
  }
  EXPECT_EQ(log().last(), QStringLiteral("Проверь себя: верных ответов %1 из %1.").arg(answered));
  EXPECT_EQ(log().at(log().size() - 2), "#########################");
}

// The item's state counts from the next Start: switched during a solution it changes nothing.
TEST_F(SelfCheckTest, TheChoiceTakesEffectAtTheNextStart) {
  int opened = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget())) {
      ++opened;
      d->reject();
    }
  });
  watch.start(5);
  start();
  pressCtrlT();
  next(20);
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(log().first(), "");
  EXPECT_FALSE(log().last().startsWith("Проверь себя"));

  click(form().Button3);
  start();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(log().first(), "Режим «Проверь себя»: перед шагами — вопросы.");
  pressCtrlT();  // off, but this solution goes on asking
  next(20);
  EXPECT_EQ(opened, 10);
  EXPECT_EQ(log().last(), "Проверь себя: верных ответов 0 из 0.");
}

// A step that fails asks nothing: the click runs the step, whose failure the student sees once,
// and the next click goes on with the next step, without a second box for the same failure.
TEST_F(SelfCheckTest, AFailingStepAsksNothingAndFailsOnce) {
  setExactMode();
  enterSystem({{"0", "1", "1"}, {"0", "2", "2"}});
  pressCtrlT();
  int opened = 0;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QuestionDialog*>(QApplication::activeModalWidget())) {
      ++opened;
      d->reject();
    }
  });
  watch.start(5);
  start();
  next();  // no exchange
  EXPECT_EQ(opened, 1);
  next();  // the coefficients: the zero pivot fails, on the copy and then for real
  EXPECT_EQ(failureTexts(), QStringList{"Division by zero."});
  EXPECT_EQ(form().solverState().State, solver::StateCode::Announcement);
  EXPECT_EQ(form().solverState().StepNo, 3);
  // The row operations have no coefficients to work with: they fail on the copy too, and their
  // own failure is shown once.
  next();
  EXPECT_EQ(failureTexts(), (QStringList{"Division by zero.", "'' is not a valid integer value."}));
  EXPECT_EQ(opened, 1);
}

// The dialog as the student meets it: the question of a row operation, then its verdict, each
// fitting its box at the scale the test runs at, and grabbed for a person to look at.
TEST_F(SelfCheckTest, TheDialogFitsItsTexts) {
  const QString dir = QStringLiteral(GAUSS_SCREENSHOT_DIR);
  QDir().mkpath(dir);
  const QString scale = qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", QStringLiteral("1"));
  int looked = 0;
  beforeAnswer_ = [&](QuestionDialog& d, const Asked& a) {
    EXPECT_EQ(d.windowTitle(), "Проверь себя");
    EXPECT_EQ(d.size(), QSize(400, 240));
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(192, 220, 192));
    EXPECT_TRUE(d.AnswerEdit->hasFocus());
    EXPECT_TRUE(d.AnswerBtn->isDefault());
    EXPECT_FALSE(d.VerdictText->isVisible());
    EXPECT_EQ(d.AnswerEdit->accessibleName(), "Ваш ответ");
    // What a screen reader gets as the dialog opens: its caption and the question.
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(&d);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->role(), QAccessible::Dialog);
    EXPECT_EQ(read->text(QAccessible::Name), "Проверь себя");
    EXPECT_EQ(read->text(QAccessible::Description), a.question);
    for (QWidget* w : {static_cast<QWidget*>(d.AnswerLabel), static_cast<QWidget*>(d.AnswerBtn),
                       static_cast<QWidget*>(d.SkipBtn)})
      EXPECT_LE(w->sizeHint().width(), w->width()) << w->metaObject()->className();
    EXPECT_LE(d.QuestionText->document()->size().height(), d.QuestionText->height())
        << a.question.toStdString();
    // The field follows the question's last line, with no empty band between them.
    EXPECT_LE(d.AnswerEdit->y() - d.QuestionText->geometry().bottom(), 10)
        << a.question.toStdString();
    if (a.click == 4) d.grab().save(dir + QStringLiteral("/question-dialog-%1.png").arg(scale));
  };
  afterAnswer_ = [&](QuestionDialog& d, const Asked& a) {
    ++looked;
    EXPECT_TRUE(d.VerdictText->isVisible());
    EXPECT_LE(d.VerdictText->document()->size().height(), d.VerdictText->height())
        << a.verdict.toStdString();
    EXPECT_LE(d.NextBtn->sizeHint().width(), d.NextBtn->width());
    if (a.click == 4)
      d.grab().save(dir + QStringLiteral("/question-dialog-verdict-%1.png").arg(scale));
  };
  pressCtrlT();
  solve(testkit::SampleSystem(), false, [](const Asked&) { return QStringLiteral("0,05866"); });
  EXPECT_EQ(looked, 10);
}

}  // namespace

namespace {

// Answered «1» throughout, the solution ends with the score and the closing frame whole in the
// log's view.
TEST_F(SelfCheckTest, TheEndIsSeenWholeWithTheScore) {
  pressCtrlT();
  solve(testkit::SampleSystem(), false, [](const Asked&) { return QStringLiteral("1"); });
  EXPECT_EQ(log().last().toStdString(), "Проверь себя: верных ответов 1 из 10.");

  controls::Memo& memo = *form().Memo1;
  const int top = memo.verticalScrollBar()->value();
  const int bottom = top + memo.viewport()->height();
  QTextDocument& document = *memo.document();
  const int last = document.blockCount() - 1;
  int frame = last;
  while (frame > 0 && !document.findBlockByNumber(frame).text().contains("КОНЕЦ РЕШЕНИЯ")) --frame;
  ASSERT_GT(frame, 0);
  for (int i = frame; i <= last; ++i) {
    const QRectF line = document.documentLayout()->blockBoundingRect(document.findBlockByNumber(i));
    SCOPED_TRACE(document.findBlockByNumber(i).text().toStdString());
    EXPECT_GE(line.top(), top);
    EXPECT_LE(line.bottom(), bottom);
  }
  QDir().mkpath(QStringLiteral(GAUSS_SCREENSHOT_DIR));
  memo.grab().save(QStringLiteral(GAUSS_SCREENSHOT_DIR "/self-check-end.png"));
}

// Self-check with steps back by Alt+Left (testing/self_check_cases.h): a step back takes its
// click's answer back with it, so the log after every click is the one the same answers give
// without going back, down to the same score.
TEST_F(SelfCheckTest, TheSameAnswersGiveTheSameLogWithAndWithoutStepsBack) {
  pressCtrlT();
  for (const testkit::SelfCheckBackCase& c : testkit::SelfCheckBackCases()) {
    SCOPED_TRACE(c.name);
    const QString answer = QString::fromStdString(c.answer);
    policy_ = [&](const Asked&) { return answer; };
    click(form().Button3);
    typeSystem(c.rows);
    if (c.exact && form().CheckBox1->isChecked()) setExactMode();
    if (!c.exact && !form().CheckBox1->isChecked()) click(form().CheckBox1);
    shown_ = PlayWithoutQuestions(c.rows, c.exact);
    n_ = static_cast<int>(c.rows.size());
    // A click: Start's first, then «Далее»; the responder answers the question it asks.
    const auto clickOnce = [&] {
      ++click_;
      if (form().Button2->isEnabled())
        start();
      else
        next();
    };
    click_ = -1;
    std::vector<QStringList> logs;
    do {
      clickOnce();
      logs.push_back(log());
    } while (form().Button1->isEnabled() && logs.size() < 100);
    ASSERT_EQ(logs.back().last().toStdString(), c.score);
    const int after = c.after ? c.after : static_cast<int>(logs.size());

    click(form().Button3);
    click_ = -1;
    for (int i = 0; i < after; ++i) {
      clickOnce();
      ASSERT_EQ(log(), logs[static_cast<std::size_t>(i)]) << "click " << i + 1;
    }
    for (int b = 1; b <= c.backs; ++b) {
      form().activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
      QWidget* focused = QApplication::focusWidget();
      QTest::keyClick(focused ? focused : &form(), Qt::Key_Left, Qt::AltModifier);
      --click_;
      ASSERT_EQ(log(), logs[static_cast<std::size_t>(after - 1 - b)]) << "back " << b;
    }
    for (auto i = static_cast<std::size_t>(after - c.backs); i < logs.size(); ++i) {
      clickOnce();
      ASSERT_EQ(log(), logs[i]) << "click " << i + 1 << " again";
    }
    EXPECT_TRUE(failures.empty());
  }
  pressCtrlT();
}

}  // namespace
