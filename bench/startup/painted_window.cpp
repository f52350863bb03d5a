// A yardstick for what the main window's picture costs alone: one widget that paints, with the
// application style's own drawing, what gauss-stepper's first paint shows (the two group frames,
// the grids with their numbers, the fields, arrows, check box and buttons, the log's frame and
// scroll bar, the captions in their three fonts), with no controls behind it. Any control layer
// that keeps the window's pixels as they are pays at least this, unless it draws the style's
// frames and bevels by other means than the style.

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

#include "app/window_color.h"
#include "controls/fonts.h"
#include "first_grid.h"
#include "yardstick.h"

namespace {

constexpr int kCellHeight = 18;  // each row and column is followed by a one-pixel line

// One widget with no children paints the whole picture on each paint event, at fixed window
// coordinates. The private helpers each fill a style option through init and hand it to the
// application style. The painter's font is shared state between them: a helper draws in whatever
// font was set last, so the order of calls in paintEvent matters.
class PaintedWindow : public QWidget {
 public:
  PaintedWindow() {
    // A changed copy of the palette is set back on the widget, and init copies it into the style
    // options, so the style's own drawing sees the green too.
    QPalette green = palette();
    green.setColor(QPalette::Window, kWindowGreen);
    setPalette(green);
    // Qt fills the widget with the Window colour before paintEvent runs, so no helper has to paint
    // the green between the controls.
    setAutoFillBackground(true);
    setFont(controls::uiFont(13));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    // The group frames come first because the grids, fields and buttons lie inside them and are
    // painted on top.
    group(painter, {8, 8, 505, 153},
          QStringLiteral("Первоначальные данные, заполните расширенную матрицу"));
    group(painter, {8, 168, 505, 161}, QStringLiteral("Текущий результат действий"));

    grid(painter, {16, 32, 233, 121}, 40, true, firstGridNumbers());
    // grid reads 4 × 5 texts by index, so even an empty grid needs a list of 20 strings.
    grid(painter, {80, 192, 425, 121}, 80, false, QStringList(20, QString()));

    text(painter, {264, 44, 120, 17}, QStringLiteral("Число переменных"));
    field(painter, {392, 40, 25, 24}, QStringLiteral("4"));
    arrows(painter, {416, 40, 17, 25});
    checkBox(painter, {264, 72, 209, 17}, QStringLiteral("Приближённое вычисление"));
    text(painter, {264, 92, 180, 17}, QStringLiteral("Число знаков после запятой"));
    field(painter, {456, 88, 25, 24}, QStringLiteral("5"));
    arrows(painter, {480, 88, 17, 25});
    button(painter, {286, 128, 75, 25}, QStringLiteral("Отмена"), true);
    button(painter, {384, 128, 75, 25}, QStringLiteral("Начать"), true);

    painter.setFont(controls::uiFont(24, true));
    text(painter, {16, 224, 30, 30}, QStringLiteral("~"));
    // Back to the widget's own font, with which the painter also began; without this the next
    // caption would be drawn at 24.
    painter.setFont(font());
    text(painter, {560, 8, 120, 17}, QStringLiteral("Описание решения"));

    log(painter, {520, 28, 201, 269});
    painter.setFont(controls::uiFont(19));
    // The log's last row is 28 + 269 - 1 = 296, which is also this button's first row. Drawn
    // later, the button covers it.
    button(painter, {520, 296, 201, 33}, QStringLiteral("   Д а л е е   >>>"), false);
  }

 private:
  // initFrom describes the whole, enabled widget, so the control's rectangle replaces the widget's
  // afterwards. A disabled look needs both the state flag cleared and the palette's group
  // switched, since styles consult either.
  void init(QStyleOption& option, const QRect& place, bool enabled = true) const {
    option.initFrom(this);
    option.rect = place;
    if (enabled) return;
    option.state &= ~QStyle::State_Enabled;
    option.palette.setCurrentColorGroup(QPalette::Disabled);
  }

  void group(QPainter& painter, const QRect& place, const QString& title) const {
    // Complex controls are drawn, as by their widgets, in their own coordinates.
    painter.save();
    painter.translate(place.topLeft());
    QStyleOptionGroupBox option;
    // The translation already carries the position, so the rectangle starts at zero: {8, 8, 505,
    // 153} becomes {0, 0, 505, 153}.
    init(option, {QPoint(), place.size()});
    option.text = title;
    option.lineWidth = 1;
    option.textAlignment = Qt::AlignLeft;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    painter.restore();
  }

  void frame(QPainter& painter, const QRect& place, bool enabled) const {
    QStyleOptionFrame option;
    init(option, place, enabled);
    option.lineWidth = 1;
    option.frameShape = QFrame::StyledPanel;
    option.state |= QStyle::State_Sunken;
    // The fill stays one pixel inside the rectangle, leaving the edge to the frame, and takes its
    // colour from the option's palette, hence the disabled one for a disabled grid.
    painter.fillRect(place.adjusted(1, 1, -1, -1), option.palette.base());
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
  }

  void grid(QPainter& painter, const QRect& place, int width, bool enabled,
            const QStringList& texts) const {
    frame(painter, place, enabled);
    QStyleOption lineOption;
    init(lineOption, place, enabled);
    // The hint comes back as an int holding a packed colour, so it is cast to QRgb before being
    // unpacked.
    const QColor line = QColor::fromRgba(
        static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &lineOption, this)));
    const QPoint origin = place.topLeft() + QPoint(1, 1);
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 5; ++col) {
        // Cells repeat every width + 1 pixels. With place.x() 16 and width 40, column 0 covers x
        // 17 to 56 and column 1 starts at 58, leaving 57 for the line.
        const QRect cell(origin.x() + col * (width + 1), origin.y() + row * (kCellHeight + 1),
                         width, kCellHeight);
        // Cells take the active base colour even in a disabled grid; the area outside them keeps
        // the fill from frame.
        painter.fillRect(cell, palette().color(QPalette::Active, QPalette::Base));
        painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         texts.at(row * 5 + col));
      }
    // Lines follow each column and row, the last included, and end with the cells: 4 × 19 = 76
    // pixels down, not the full height of the frame.
    for (int col = 1; col <= 5; ++col)
      painter.fillRect(origin.x() + col * (width + 1) - 1, origin.y(), 1, 4 * (kCellHeight + 1),
                       line);
    for (int row = 1; row <= 4; ++row)
      painter.fillRect(origin.x(), origin.y() + row * (kCellHeight + 1) - 1, 5 * (width + 1), 1,
                       line);
  }

  void text(QPainter& painter, const QRect& place, const QString& caption) const {
    style()->drawItemText(&painter, place, Qt::AlignLeft | Qt::AlignTop, palette(), true, caption);
  }

  void field(QPainter& painter, const QRect& place, const QString& value) const {
    QStyleOptionFrame option;
    init(option, place);
    option.lineWidth = 1;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.drawText(place.adjusted(3, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, value);
  }

  void arrows(QPainter& painter, const QRect& place) const {
    // An odd height gives its spare pixel to the lower arrow: 25 splits into 12 and 13.
    const int half = place.height() / 2;
    for (const QRect& arrow :
         {QRect(place.x(), place.y(), place.width(), half),
          QRect(place.x(), place.y() + half, place.width(), place.height() - half)}) {
      QStyleOption option;
      init(option, arrow);
      option.state |= QStyle::State_Raised;
      style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
      style()->drawPrimitive(
          arrow.y() == place.y() ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowDown,
          &option, &painter, this);
    }
  }

  void checkBox(QPainter& painter, const QRect& place, const QString& caption) const {
    QStyleOptionButton option;
    init(option, place);
    option.text = caption;
    option.state |= QStyle::State_On;
    style()->drawControl(QStyle::CE_CheckBox, &option, &painter, this);
  }

  void button(QPainter& painter, const QRect& place, const QString& caption, bool enabled) const {
    QStyleOptionButton option;
    init(option, place, enabled);
    // init took the metrics of the widget's font. The wide button is drawn with the painter at 19,
    // so the style must measure its caption with the painter's metrics.
    option.fontMetrics = painter.fontMetrics();
    option.text = caption;
    option.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
  }

  void log(QPainter& painter, const QRect& place) const {
    frame(painter, place, true);
    painter.save();
    // For the log at x 520 and 201 wide, right() is 720, so the 14-pixel bar covers 706 to 719 and
    // column 720 is left to the frame. The restore below drops both this shift and the clip, which
    // would otherwise cut off the button drawn next.
    painter.translate(place.right() - 14, place.y() + 1);
    QStyleOptionSlider bar;
    init(bar, {0, 0, 14, place.height() - 2});
    painter.setClipRect(bar.rect);  // as the bar's own widget would clip it
    bar.orientation = Qt::Vertical;
    bar.subControls = QStyle::SC_All;
    // An empty range, minimum equal to maximum, describes a log with nothing to scroll.
    bar.minimum = bar.maximum = bar.sliderPosition = bar.sliderValue = 0;
    bar.pageStep = 1;
    style()->drawComplexControl(QStyle::CC_ScrollBar, &bar, &painter, this);
    painter.restore();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The application object has to exist before the widget, and the painting itself waits for the
  // event loop started by exec.
  PaintedWindow window;
  showAtMainWindowSize(window);
  return QApplication::exec();
}
