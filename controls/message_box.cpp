#include "controls/message_box.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <cmath>

namespace controls {

namespace {

// The widest the message may run before it wraps, as a message box of the platform keeps it, and
// the share of the screen the box may take.
constexpr int kMostTextWidth = 500;
constexpr double kMostScreenShare = 0.6;

// An alert, not a plain dialog: a screen reader reads an alert whole when it opens, its caption
// and its message (the description), where of a dialog it says the caption and the focused
// button only.
QAccessibleInterface* alertAccessible(const QString& className, QObject* object) {
  auto* box = qobject_cast<MessageBox*>(object);
  if (!box || className != QLatin1String(MessageBox::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(box, QAccessible::AlertMessage);
}

}  // namespace

MessageBox::MessageBox(const QString& caption, const QString& text, QWidget* parent, Icon icon)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(new QLabel(this)),
      view_(new QTextEdit(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok, this)) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&alertAccessible), true);
  setWindowTitle(caption);
  setAccessibleDescription(text);
  setModal(true);

  const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon_->setPixmap(style()
                       ->standardIcon(icon == Icon::Critical ? QStyle::SP_MessageBoxCritical
                                                             : QStyle::SP_MessageBoxInformation,
                                      nullptr, this)
                       .pixmap(QSize(iconSize, iconSize), devicePixelRatio()));
  icon_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

  // A text view rather than a label: a label wraps only at blanks, and its text may be taken
  // for markup.
  view_->setAcceptRichText(false);
  view_->setPlainText(text);
  view_->setReadOnly(true);
  view_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  view_->setFrameShape(QFrame::NoFrame);
  view_->setLineWrapMode(QTextEdit::WidgetWidth);
  view_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  view_->document()->setDocumentMargin(0);
  // Reads as the box's own text, on the box's background.
  view_->viewport()->setAutoFillBackground(false);
  view_->setFocusPolicy(Qt::ClickFocus);
  view_->setAccessibleName(caption);

  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* grid = new QGridLayout(this);
  grid->setSizeConstraint(QLayout::SetFixedSize);
  grid->addWidget(icon_, 0, 0, Qt::AlignTop);
  grid->addWidget(view_, 0, 1);
  grid->addWidget(buttons_, 1, 0, 1, 2);
  grid->setHorizontalSpacing(style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) * 2);
  fitToText();
  buttons_->button(QDialogButtonBox::Ok)->setFocus();
}

QString MessageBox::text() const { return view_->toPlainText(); }

// As wide as the longest line, up to the width a message box keeps; as tall as the wrapped
// text, up to a share of the screen, beyond which it scrolls. Measured on a document of its own:
// the view's lays itself out only once it is shown.
void MessageBox::fitToText() {
  const QScreen* screen = parentWidget() ? parentWidget()->screen() : QApplication::primaryScreen();
  const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
  const int mostWidth =
      std::min(kMostTextWidth, static_cast<int>(available.width() * kMostScreenShare) - 80);
  const int mostHeight = static_cast<int>(available.height() * kMostScreenShare);

  const QFontMetricsF metrics(view_->font());
  qreal longest = 0;
  for (const QString& line : view_->toPlainText().split(QLatin1Char('\n')))
    longest = std::max(longest, metrics.horizontalAdvance(line));
  // The caret's pixel at the end of the longest line.
  int width = std::clamp(static_cast<int>(std::ceil(longest)) + 2, 1, std::max(1, mostWidth));

  QTextDocument measure;
  measure.setDefaultFont(view_->font());
  measure.setDocumentMargin(0);
  measure.setDefaultTextOption(view_->document()->defaultTextOption());
  measure.setPlainText(view_->toPlainText());
  measure.setTextWidth(width);
  int height = static_cast<int>(
      std::ceil(measure.documentLayout()->blockBoundingRect(measure.lastBlock()).bottom()));
  if (height > mostHeight) {
    // The scroll bar takes its width from the text, which then wraps once more.
    width += view_->verticalScrollBar()->sizeHint().width();
    height = mostHeight;
  }
  view_->setFixedSize(width, std::max(height, icon_->sizeHint().height()));
}

void MessageBox::keyPressEvent(QKeyEvent* event) {
  // As a platform message box: Ctrl+C copies the message (the text itself copies a selection).
  if (event->matches(QKeySequence::Copy)) {
    QApplication::clipboard()->setText(text());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void MessageBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A screen reader announces the box as an alert, as it does a message box of the platform.
  QAccessibleEvent alert(this, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

}  // namespace controls
