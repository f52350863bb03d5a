// «Новая система…»: a numbered variant typed into the input grid through the dialog, by the
// keyboard as a student or a screen reader's user does it.

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTimer>
#include <functional>

#include "app/variant_dialog.h"
#include "tests/app/window_fixture.h"

namespace {

class VariantDialogTest : public WindowTest {
 protected:
  QAction* item() {
    for (QAction* action : form().PopupMenu2->actions())
      if (action->text() == QStringLiteral("Новая система…")) return action;
    return nullptr;
  }

  // Presses Ctrl+N in the main window; while a dialog is open, work runs on it (and must close
  // it). Returns the dialog that opened, or nullptr.
  VariantDialog* pressCtrlN(const std::function<void(VariantDialog&)>& work) {
    VariantDialog* opened = nullptr;
    QTimer::singleShot(0, [&] {
      opened = qobject_cast<VariantDialog*>(QApplication::activeModalWidget());
      if (opened) {
        // Keys go to the focus, and only the active window has it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == opened; }));
        work(*opened);
        if (opened->isVisible()) {
          ADD_FAILURE() << "the dialog stayed open";
          opened->reject();
        }
      }
    });
    // Without a focused control (after a click on a spin's arrows) the window takes the key.
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &form(), Qt::Key_N, Qt::ControlModifier);
    // The timer has run by now when no dialog held the key's handler up.
    QApplication::processEvents();
    return opened;
  }

  QStringList typedRow(int r) {
    QStringList cells;
    for (int c = 0; c <= form().UpDown1->position(); ++c) cells << form().StringGrid1->cell(c, r);
    return cells;
  }

  static QStringList texts(const std::vector<std::string>& row) {
    QStringList list;
    for (const std::string& text : row) list << QString::fromStdString(text);
    return list;
  }

  QString notice() {
    auto* widget = form().findChild<QWidget*>(QStringLiteral("controls.notice"));
    if (!widget || !widget->isVisible()) return {};
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
  }
};

TEST_F(VariantDialogTest, IsTheLastItemOfTheInputPopupWithCtrlN) {
  ASSERT_NE(item(), nullptr);
  EXPECT_EQ(form().PopupMenu2->actions().back(), item());
  EXPECT_EQ(item()->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
}

TEST_F(VariantDialogTest, OpensWithTheNumbersRangeAndTheDefaultChoices) {
  VariantDialog* dialog = pressCtrlN([](VariantDialog& d) {
    EXPECT_EQ(d.NumberLabel->text(), QStringLiteral("Номер варианта (от 1 до 99999):"));
    // What a screen reader says of the number beside its name.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.NumberEdit)->text(QAccessible::Description),
              QStringLiteral("от 1 до 99999"));
    EXPECT_EQ(d.NumberEdit->minimum(), 1);
    EXPECT_EQ(d.NumberEdit->maximum(), 99999);
    EXPECT_EQ(d.NumberEdit->value(), 1);
    EXPECT_TRUE(d.WholeButton->isChecked());
    EXPECT_TRUE(d.ExchangeButton->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_NE(dialog, nullptr);
}

TEST_F(VariantDialogTest, NumberTypedAndEnterFillTheGridWithTheVariant) {
  setVariables(3);
  VariantDialog* dialog = pressCtrlN([](VariantDialog& d) {
    // The keyboard starts in the number, over the old one.
    EXPECT_TRUE(d.NumberEdit->hasFocus());
    EXPECT_TRUE(d.SizeLabel->text().contains(QStringLiteral("Число переменных: 3")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  ASSERT_NE(dialog, nullptr);
  const lesson::Variant expected = lesson::MakeVariant({17, 3, false, true});
  EXPECT_EQ(form().StringGrid1->colCount(), 4);
  EXPECT_EQ(form().StringGrid1->rowCount(), 3);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(typedRow(r), texts(expected.rows[r])) << r;
  // Heard once the keyboard is back in the window, which a desktop activates again when its
  // dialog closes (the offscreen platform leaves that to us).
  form().activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !notice().isEmpty(); }));
  EXPECT_EQ(notice(), QStringLiteral("Вариант 17: система из 3 уравнений"));

  // Started as typed, the variant's first pivot search brings a lower row up: its column 1 reads
  // 0, -3, 4.
  start();
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(form().solverState().PivotRow, 2);
}

TEST_F(VariantDialogTest, ChoicesByKeyboardReachTheSystem) {
  setVariables(10);
  pressCtrlN([](VariantDialog& d) {
    const auto press = [&d](Qt::Key key) { QTest::keyClick(d.focusWidget(), key); };
    QTest::keyClicks(d.focusWidget(), QStringLiteral("99999"));
    // Tab to the answers, down to fractions; Tab to the first column, down to no exchange.
    press(Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.WholeButton);
    press(Qt::Key_Down);
    press(Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.ExchangeButton);
    press(Qt::Key_Down);
    EXPECT_TRUE(d.FractionsButton->isChecked());
    EXPECT_TRUE(d.NoExchangeButton->isChecked());
    press(Qt::Key_Return);
  });
  const lesson::Variant expected = lesson::MakeVariant({99999, 10, true, false});
  for (int r = 0; r < 10; ++r) EXPECT_EQ(typedRow(r), texts(expected.rows[r])) << r;
  // The dialog keeps the last choices for the next variant.
  pressCtrlN([](VariantDialog& d) {
    EXPECT_EQ(d.NumberEdit->value(), 99999);
    EXPECT_TRUE(d.FractionsButton->isChecked());
    EXPECT_TRUE(d.NoExchangeButton->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
}

TEST_F(VariantDialogTest, EscapeLeavesTheGridAsItWas) {
  QStringList before;
  for (int r = 0; r < 4; ++r) before << typedRow(r);
  VariantDialog* dialog = pressCtrlN([](VariantDialog&) {
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  });
  ASSERT_NE(dialog, nullptr);
  QStringList after;
  for (int r = 0; r < 4; ++r) after << typedRow(r);
  EXPECT_EQ(after, before);
  EXPECT_EQ(form().StringGrid1->cell(0, 0), QStringLiteral("35,8"));
}

TEST_F(VariantDialogTest, GreyedFromStartToCancel) {
  EXPECT_TRUE(item()->isEnabled());
  start();
  EXPECT_FALSE(item()->isEnabled());
  EXPECT_EQ(pressCtrlN([](VariantDialog& d) { d.reject(); }), nullptr);
  next(16);  // to the end of the sample's solution: still locked
  EXPECT_FALSE(item()->isEnabled());
  click(form().Button3);
  EXPECT_TRUE(item()->isEnabled());
  EXPECT_NE(pressCtrlN([](VariantDialog&) {
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            }),
            nullptr);
}

TEST_F(VariantDialogTest, EveryControlIsNamedAndEveryCaptionFits) {
  pressCtrlN([](VariantDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Новая система"));
    EXPECT_EQ(d.NumberEdit->accessibleName(), QStringLiteral("Номер варианта"));
    // The spin box's own editor is part of the spin box, to the eye and to a screen reader.
    auto own = [](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w->parentWidget()); };
    for (QWidget* w : d.findChildren<QWidget*>()) {
      if (!w->isVisible() || w->focusPolicy() == Qt::NoFocus || own(w)) continue;
      auto* access = QAccessible::queryAccessibleInterface(w);
      ASSERT_NE(access, nullptr);
      EXPECT_FALSE(access->text(QAccessible::Name).isEmpty()) << w->metaObject()->className();
    }
    // Each caption within its control, each control within the dialog.
    for (QWidget* w : d.findChildren<QWidget*>()) {
      if (!w->isVisible() || own(w)) continue;
      SCOPED_TRACE(w->metaObject()->className());
      EXPECT_GE(w->width(), w->minimumSizeHint().width());
      EXPECT_GE(w->height(), w->minimumSizeHint().height());
      const QRect inDialog(w->mapTo(&d, QPoint(0, 0)), w->size());
      EXPECT_TRUE(d.rect().contains(inDialog));
    }
    for (QAbstractButton* b : d.findChildren<QAbstractButton*>())
      EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width())
          << b->text().toStdString();
    for (QGroupBox* box : d.findChildren<QGroupBox*>())
      EXPECT_LT(box->fontMetrics().horizontalAdvance(box->title()), box->width() - 16);
    const QString dir = QStringLiteral(GAUSS_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString scale = qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", QStringLiteral("1"));
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/new-system-%1x.png").arg(scale)));
    d.reject();
  });
}

}  // namespace
