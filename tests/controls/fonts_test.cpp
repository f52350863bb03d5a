// The window font: the designed family where the system has it, else a metric-alike sans serif,
// at a character height in pixels; the designed captions fit their boxes in it. Edits made in a
// window borrow its font as the default font while Qt creates them, and give it back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <functional>
#include <memory>
#include <string>

#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/widgets.h"

namespace {

TEST(UiFont, MatchesTheDesignedFamilyOrItsMetricAlike) {
  const QFontInfo info(controls::uiFont(13));
  EXPECT_TRUE(info.family() == "MS Sans Serif" || info.family() == "Liberation Sans")
      << info.family().toStdString();
}

// The Windows program carries Liberation Sans in fonts/ beside it (the Windows test programs
// have the same folder), where the system has a bitmap font of the designed name without
// Cyrillic: the carried font must win, in both weights.
TEST(UiFont, PrefersTheFontsInTheProgramFolder) {
  if (!QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts")).exists())
    GTEST_SKIP() << "no fonts folder beside this program: the system's fonts serve";
  for (bool bold : {false, true}) {
    const QFontInfo info(controls::uiFont(13, bold));
    EXPECT_EQ(info.family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(info.bold(), bold);
  }
}

TEST(UiFont, HasTheCharacterHeightInPixelsAndTheWeight) {
  for (int height : {11, 13, 19, 24}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(controls::uiFont(height).pixelSize(), height);
    EXPECT_EQ(QFontInfo(controls::uiFont(height)).pixelSize(), height);
    EXPECT_FALSE(QFontInfo(controls::uiFont(height)).bold());
    EXPECT_TRUE(QFontInfo(controls::uiFont(height, true)).bold());
  }
}

struct CaptionRow {
  const char* text;
  int pixelHeight;
  bool bold;
  int boxWidth;
};

// Labels: the longest captions of the main window and the width of their boxes.
const CaptionRow kLabelRows[] = {
    {"Число переменных", 13, false, 123},
    {"Число знаков после запятой", 13, false, 189},
    {"Описание решения", 13, false, 124},
    {"-11/6", 13, true, 35},
    {"~", 24, true, 16},
};

TEST(UiFont, LabelCaptionsFitTheirBoxes) {
  for (const CaptionRow& row : kLabelRows) {
    SCOPED_TRACE(row.text);
    const QFontMetrics metrics(controls::uiFont(row.pixelHeight, row.bold));
    EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(row.text)), row.boxWidth);
  }
}

TEST(UiFont, CharacterHeightFitsTheLabelHeights) {
  EXPECT_LE(QFontMetrics(controls::uiFont(13)).height(), 16);
  EXPECT_LE(QFontMetrics(controls::uiFont(24, true)).ascent(), 29);
}

TEST(UiFont, CheckBoxCaptionFitsBesideTheIndicator) {
  QCheckBox box;
  box.setFont(controls::uiFont(13));
  QStyleOptionButton option;
  option.initFrom(&box);
  const int indicator = box.style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, &box) +
                        box.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, &box);
  const QFontMetrics metrics(controls::uiFont(13));
  EXPECT_LE(indicator + metrics.horizontalAdvance(QStringLiteral("Приближённое вычисление")), 209);
}

struct ButtonRow {
  const char* text;
  int pixelHeight;
  int width;
};

const ButtonRow kButtonRows[] = {
    {"Отмена", 13, 75},
    {"Начать", 13, 75},
    {"OK", 13, 75},
    {"   Д а л е е   >>>", 19, 201},
};

// With room for the button's frame and margins on both sides.
TEST(UiFont, ButtonCaptionsFitTheirButtons) {
  QPushButton button;
  const int margins = 2 * (button.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) +
                           button.style()->pixelMetric(QStyle::PM_ButtonMargin));
  for (const ButtonRow& row : kButtonRows) {
    SCOPED_TRACE(row.text);
    const QFontMetrics metrics(controls::uiFont(row.pixelHeight));
    EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(row.text)) + margins, row.width);
  }
}

// The captions of the two group boxes leave room for the frame.
TEST(UiFont, GroupCaptionsFitTheirBoxes) {
  const QFontMetrics metrics(controls::uiFont(13));
  EXPECT_LE(metrics.horizontalAdvance(
                QStringLiteral("Первоначальные данные, заполните расширенную матрицу")),
            505 - 16);
  EXPECT_LE(metrics.horizontalAdvance(QStringLiteral("Текущий результат действий")), 505 - 16);
}

struct MadeInAWindowRow {
  const char* control;
  std::function<QWidget*(QWidget* parent)> make;
  // The font the control lays its text out in.
  std::function<QFont(QWidget* control)> textFont;
};

const MadeInAWindowRow kMadeInAWindowRows[] = {
    {"read-only edit",
     [](QWidget* parent) { return new controls::Edit(QStringLiteral("4"), parent); },
     [](QWidget* control) { return control->font(); }},
    {"log", [](QWidget* parent) { return new controls::Memo(parent); },
     [](QWidget* control) {
       return static_cast<controls::Memo*>(control)->document()->defaultFont();
     }},
};

// As gtest prints it when two differ: every attribute, readably.
std::string described(const QFont& font) { return font.toString().toStdString(); }

// Qt lays out the text of both once in the default font while it creates them; they are made
// while their window's font stands in for it. They show their window's font, and the default
// font is back as it was for everything made afterwards: a popup menu takes it.
TEST(ChildrenFontAsDefault, ControlsTakeTheWindowFontAndTheDefaultFontStays) {
  const QFont before = QGuiApplication::font();
  for (const MadeInAWindowRow& row : kMadeInAWindowRows) {
    SCOPED_TRACE(row.control);
    QWidget window;
    window.setFont(controls::uiFont(19, true));
    ASSERT_NE(described(window.font()), described(before)) << "the point is a font of its own";
    QWidget* control = row.make(&window);
    EXPECT_EQ(described(QGuiApplication::font()), described(before));
    EXPECT_EQ(described(control->font()), described(window.font()));
    EXPECT_EQ(described(row.textFont(control)), described(window.font()));
    controls::PopupMenu menu(&window);
    EXPECT_EQ(described(menu.font()), described(QApplication::font(&menu)));
    EXPECT_EQ(QFontInfo(menu.font()).family().toStdString(),
              QFontInfo(before).family().toStdString());
    EXPECT_EQ(QFontInfo(menu.font()).pixelSize(), QFontInfo(before).pixelSize());

    // Without a window there is no font to stand in, and the default one serves throughout.
    const std::unique_ptr<QWidget> alone(row.make(nullptr));
    EXPECT_EQ(described(QGuiApplication::font()), described(before));
    EXPECT_EQ(described(row.textFont(alone.get())), described(before));
  }
}

}  // namespace
