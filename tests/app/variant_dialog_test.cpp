// «Новая система…»: a numbered variant typed into the input grid through the dialog, by the
// keyboard as a student or a screen reader's user does it.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/variant_dialog.h"
#include "lesson/class_set.h"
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

// «Комплект вариантов…»: the dialog's choices as a class set in a file, through the range dialog
// and the save dialog, by keys and by clicks.
class ClassSetTest : public VariantDialogTest {
 protected:
  // Runs work once on the first modal dialog of type T that becomes the active window, however
  // deeply the dialogs before it are nested. Returns whether it ran.
  template <class T>
  std::shared_ptr<bool> whenActive(std::function<void(T&)> work) {
    auto done = std::make_shared<bool>(false);
    auto* timer = new QTimer(&form());
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, done, work] {
      auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
      if (!dialog || QApplication::activeWindow() != dialog) return;
      timer->stop();
      timer->deleteLater();
      *done = true;
      work(*dialog);
    });
    timer->start();
    return done;
  }

  // The save dialog answered as a user does: the path pasted into its name field, Enter.
  std::shared_ptr<bool> saveAs(const QString& path,
                               const std::function<void(QFileDialog&)>& inspect = {}) {
    return whenActive<QFileDialog>([path, inspect](QFileDialog& dialog) {
      if (inspect) inspect(dialog);
      auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(field, nullptr);
      QApplication::clipboard()->setText(path);
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
      QPushButton* save = nullptr;
      for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault()) save = button;
      EXPECT_TRUE(QTest::qWaitFor([&] { return save && save->isEnabled(); }, 5000));
      QTest::keyClick(field, Qt::Key_Return);
    });
  }

  // The range typed over the numbers the dialog shows, as a user types it.
  static void typeRange(ClassSetDialog& d, const QString& from, const QString& to) {
    EXPECT_TRUE(d.FromEdit->hasFocus());
    QTest::keyClicks(d.focusWidget(), from);
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(d.focusWidget(), d.ToEdit);
    QTest::keyClick(d.ToEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(d.focusWidget(), to);
  }

  static QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(not read)");
  }

  static QByteArray pageOf(int from, int to, const lesson::VariantChoice& choice) {
    lesson::ClassSet set;
    set.from = from;
    set.to = to;
    set.choice = choice;
    const std::string page = lesson::ClassSetHtml(set);
    return QByteArray(page.data(), static_cast<qsizetype>(page.size()));
  }

  // Alt+К, the accelerator of «Комплект вариантов…», from the control the keyboard is on; then
  // waits until the dialog it opens has been answered (work done): an accelerator clicks its
  // button a moment later, as a button pressed by the mouse comes up.
  static void pressAltK(QDialog& d, const std::shared_ptr<bool>& done) {
    QTest::sendKeyEvent(QTest::Click, d.focusWidget(), static_cast<Qt::Key>(0x041A),
                        QStringLiteral("к"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return *done; }));
  }

  QStringList typedRows() {
    QStringList rows;
    for (int r = 0; r < form().UpDown1->position(); ++r) rows << typedRow(r).join(u';');
    return rows;
  }

  QTemporaryDir dir;
};

TEST_F(ClassSetTest, ByItsAcceleratorTheChoicesGoIntoTheFile) {
  setVariables(3);
  const QStringList before = typedRows();
  const QString path = dir.filePath(QStringLiteral("комплект"));
  std::shared_ptr<bool> ranged, saved;
  VariantDialog* dialog = pressCtrlN([&](VariantDialog& d) {
    QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(d.focusWidget(), Qt::Key_Down);  // fractions
    ASSERT_TRUE(d.FractionsButton->isChecked());
    ranged = whenActive<ClassSetDialog>([&](ClassSetDialog& r) {
      EXPECT_EQ(r.windowTitle(), QStringLiteral("Комплект вариантов"));
      EXPECT_EQ(r.FromLabel->text(), QStringLiteral("Первый вариант (от 1 до 99999):"));
      EXPECT_EQ(r.ToLabel->text(), QStringLiteral("Последний вариант (от 1 до 99999):"));
      EXPECT_EQ(r.FromEdit->value(), 1);
      EXPECT_EQ(r.ToEdit->value(), 30);
      EXPECT_EQ(r.ChoiceLabel->text(),
                QStringLiteral("Системы из 3 уравнений; ответы — простые дроби; строки меняются "
                               "местами.\nВ комплекте не больше 300 вариантов, ответы — в конце "
                               "файла."));
      typeRange(r, QStringLiteral("5"), QStringLiteral("34"));
      saved = saveAs(path, [](QFileDialog& f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Сохранить комплект вариантов"));
        EXPECT_EQ(f.nameFilters(), QStringList{QStringLiteral("Веб-страница (*.html)")});
        EXPECT_EQ(f.acceptMode(), QFileDialog::AcceptSave);
        auto* field = f.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        EXPECT_EQ(field ? field->text() : QString(), QStringLiteral("варианты-5-34"));
      });
      QTest::keyClick(r.focusWidget(), Qt::Key_Return);
    });
    pressAltK(d, ranged);
  });
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(ranged && *ranged) << "no range dialog";
  ASSERT_TRUE(saved && *saved) << "no save dialog";
  EXPECT_TRUE(failures.empty()) << failureTexts().join(u'\n').toStdString();
  // A bare name gets the page's extension; the file is the lesson's page for these choices.
  EXPECT_EQ(readFile(path + QStringLiteral(".html")), pageOf(5, 34, {1, 3, true, true}));
  // The dialog closed with the set saved; the grid keeps its system.
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(typedRows(), before);
  form().activateWindow();
  const QString news = QStringLiteral("Комплект вариантов 5–34 сохранён в файл ") +
                       QDir::toNativeSeparators(path + QStringLiteral(".html"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return notice() == news; }, 2000)) << notice().toStdString();

  // Opened again, both dialogs keep their last choices.
  pressCtrlN([&](VariantDialog& d) {
    EXPECT_TRUE(d.FractionsButton->isChecked());
    ranged = whenActive<ClassSetDialog>([](ClassSetDialog& r) {
      EXPECT_EQ(r.FromEdit->value(), 5);
      EXPECT_EQ(r.ToEdit->value(), 34);
      QTest::keyClick(r.focusWidget(), Qt::Key_Escape);
    });
    pressAltK(d, ranged);
    // Escape in the range dialog leads back here.
    EXPECT_TRUE(d.isVisible());
    QTest::keyClick(d.focusWidget(), Qt::Key_Escape);
  });
}

// By the mouse: a range the lesson refuses keeps the range dialog open with the lesson's message;
// a cancelled save dialog and a file that cannot be written leave the variant dialog open, the
// grid and the files as they were.
TEST_F(ClassSetTest, ByClicksRefusalsAndFailuresKeepTheDialogsOpen) {
  const QStringList before = typedRows();
  const QString inTheWay = dir.filePath(QStringLiteral("earlier.html"));
  {
    QFile file(inTheWay);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("earlier set");
  }
  std::shared_ptr<bool> ranged, saved;
  pressCtrlN([&](VariantDialog& d) {
    ranged = whenActive<ClassSetDialog>([&](ClassSetDialog& r) {
      typeRange(r, QStringLiteral("30"), QStringLiteral("1"));
      QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
      EXPECT_EQ(failureTexts(),
                QStringList{QStringLiteral(
                    "Неверный диапазон вариантов «30–1»: первый номер больше последнего.")});
      EXPECT_TRUE(r.isVisible());
      QTest::mouseClick(r.CancelBtn, Qt::LeftButton);
    });
    QTest::mouseClick(d.ClassSetBtn, Qt::LeftButton);
    EXPECT_TRUE(*ranged);
    EXPECT_TRUE(d.isVisible());

    // The save dialog cancelled: back in the variant dialog, nothing written.
    ranged = whenActive<ClassSetDialog>([&](ClassSetDialog& r) {
      // The range as the user left it: corrected now.
      EXPECT_EQ(r.FromEdit->value(), 30);
      typeRange(r, QStringLiteral("1"), QStringLiteral("3"));
      saved = whenActive<QFileDialog>([](QFileDialog& f) { f.reject(); });
      QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
    });
    QTest::mouseClick(d.ClassSetBtn, Qt::LeftButton);
    EXPECT_TRUE(*ranged && *saved);
    EXPECT_TRUE(d.isVisible());

    // A path under a regular file.
    ranged = whenActive<ClassSetDialog>([&](ClassSetDialog& r) {
      saved = saveAs(inTheWay + QStringLiteral("/set.html"));
      QTest::mouseClick(r.SaveBtn, Qt::LeftButton);
    });
    QTest::mouseClick(d.ClassSetBtn, Qt::LeftButton);
    EXPECT_TRUE(*ranged && *saved);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
  });
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[1].text,
            QStringLiteral("Не удалось сохранить комплект вариантов в файл «%1»: проверьте, что "
                           "папка существует и в неё можно записывать.")
                .arg(QDir::toNativeSeparators(inTheWay + QStringLiteral("/set.html"))));
  EXPECT_EQ(readFile(inTheWay), QByteArray("earlier set"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("earlier.html")});
  EXPECT_EQ(typedRows(), before);
}

TEST_F(ClassSetTest, EveryControlIsNamedAndEveryCaptionFits) {
  std::shared_ptr<bool> ranged;
  pressCtrlN([&](VariantDialog& d) {
    EXPECT_EQ(d.ClassSetBtn->text(), QStringLiteral("&Комплект вариантов…"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(d.ClassSetBtn)->text(QAccessible::Name),
              QStringLiteral("Комплект вариантов…"));
    ranged = whenActive<ClassSetDialog>([](ClassSetDialog& r) {
      auto own = [](QWidget* w) { return qobject_cast<QAbstractSpinBox*>(w->parentWidget()); };
      for (QWidget* w : r.findChildren<QWidget*>()) {
        if (!w->isVisible() || own(w)) continue;
        SCOPED_TRACE(w->metaObject()->className());
        if (w->focusPolicy() != Qt::NoFocus) {
          EXPECT_FALSE(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).isEmpty());
        }
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
        EXPECT_TRUE(r.rect().contains(QRect(w->mapTo(&r, QPoint(0, 0)), w->size())));
      }
      EXPECT_EQ(r.FromEdit->accessibleName(), QStringLiteral("Первый вариант"));
      // The choices, which the label shows, told as the dialog opens.
      EXPECT_EQ(r.accessibleDescription(), r.ChoiceLabel->text());
      EXPECT_EQ(r.ToEdit->accessibleDescription(), QStringLiteral("от 1 до 99999"));
      for (QAbstractButton* b : r.findChildren<QAbstractButton*>())
        EXPECT_LT(b->fontMetrics().horizontalAdvance(b->text()), b->width());
      const QString dir = QStringLiteral(GAUSS_SCREENSHOT_DIR);
      QDir().mkpath(dir);
      const QString scale = qEnvironmentVariable("GAUSS_TEST_SCALE_FACTOR", QStringLiteral("1"));
      EXPECT_TRUE(r.grab().save(dir + QStringLiteral("/class-set-%1x.png").arg(scale)));
      r.reject();
    });
    pressAltK(d, ranged);
    d.reject();
  });
}

}  // namespace
