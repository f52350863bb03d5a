#include "controls/widgets.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QHelpEvent>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QShortcut>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <utility>

#include "controls/announcement.h"
#include "controls/cut_text.h"
#include "controls/form.h"

namespace controls {

Button::Button(const QString& caption, QWidget* parent) : Placed(caption, parent) {
  // Enter presses the focused button, in a window as in a dialog.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] {
    {
      const Form::FocusHold hold(qobject_cast<Form*>(window()));
      const FailureRecord record;
      runHandler(onClick);
      if (afterClick) runHandler([this, &record] { afterClick(record.texts()); });
    }
    passFocusOn();
    // The click may have shown a dialog (a question): its news is the window's.
    if (announcement) announce(announcement(), *window());
  });
}

void Button::setFocusAfterClick(std::initializer_list<QWidget*> controls) {
  focusAfterClick_.clear();
  for (QWidget* control : controls) focusAfterClick_.append(control);
}

void Button::passFocusOn() {
  for (const QPointer<QWidget>& control : focusAfterClick_) {
    if (control && control->isVisibleTo(control->window()) && control->isEnabled() &&
        control->focusPolicy() != Qt::NoFocus) {
      control->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // None can: a focused control the handler disabled or hid hands the focus on in tab order.
  QWidget* focused = window()->focusWidget();
  if (!focused || (focused->isEnabled() && focused->isVisibleTo(window()))) return;
  for (QWidget* next = focused->nextInFocusChain(); next != focused;
       next = next->nextInFocusChain()) {
    if (next->isEnabled() && next->isVisibleTo(window()) && (next->focusPolicy() & Qt::TabFocus) &&
        next->window() == window()) {
      next->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : Placed(caption, parent) {
  // clicked is the user's toggle (mouse or space); setChecked from code does not emit it.
  connect(this, &QCheckBox::clicked, this, [this] { runHandler(onClick); });
}

Label::Label(const QString& caption, QWidget* parent) : Placed(parent) {
  design_.ownWidth = true;
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setText(caption);
  // The label takes its size itself; Qt would otherwise size a label never resized when it is
  // shown, measuring a caption that is to be measured later.
  setAttribute(Qt::WA_Resized);
  if (measuredLater())
    widthStale_ = true;
  else
    QLabel::resize(sizeHint());  // as high as the caption until the window places it
}

void Label::setCaption(const QString& caption) {
  setText(caption);
  fitWidth();
}

QString Label::caption() const { return text(); }

void Label::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) fitWidth();
}

int Label::uncoveredWidth() const {
  const QWidget* parent = parentWidget();
  if (!parent) return width();
  // Later children are stacked above earlier ones. A sibling above that spans the label's whole
  // height hides everything of it from its left edge on.
  const QRect mine = geometry();
  int uncovered = width();
  bool above = false;
  for (const QObject* child : parent->children()) {
    if (child == this) {
      above = true;
      continue;
    }
    const auto* sibling = qobject_cast<const QWidget*>(child);
    if (!above || !sibling || sibling->isWindow() || sibling->isHidden()) continue;
    const QRect other = sibling->geometry();
    if (other.top() <= mine.top() && other.bottom() >= mine.bottom() &&
        other.left() > mine.left() && other.left() <= mine.right())
      uncovered = std::min(uncovered, other.left() - mine.left());
  }
  return uncovered;
}

int Label::designedWidth() const {
  return static_cast<int>(std::ceil(sizeHint().width() / scale()));
}

bool Label::captionCut() const { return isCut(fontMetrics(), text(), uncoveredWidth()); }

void Label::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!captionCut()) return;
  // The mark in the highlight colour, as in a grid's cut cell, at the edge of what shows.
  QPainter painter(this);
  const QRect visible(0, 0, uncoveredWidth(), height());
  drawCutMark(painter, visible, palette().color(QPalette::Active, QPalette::Highlight),
              palette().color(QPalette::Window));
}

bool Label::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
    if (captionCut()) {
      const auto* help = static_cast<QHelpEvent*>(event);
      showWholeText(help->globalPos(), text(), this, QRect(0, 0, uncoveredWidth(), height()));
      event->accept();
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QLabel::event(event);
}

// Measuring a caption loads its font (the coefficients have a bold one of their own). What is not
// on the screen waits until it is shown: a coefficient hidden from the start costs nothing until a
// step shows it. In a window not shown yet everything is measured at once, so that the window's
// geometry can be read before it is shown.
bool Label::measuredLater() const { return !isVisible() && (isHidden() || window()->isVisible()); }

void Label::fitWidth() {
  widthStale_ = measuredLater();
  if (widthStale_) return;
  // Only the width follows: the height stays where the window placed it.
  QLabel::resize(sizeHint().width(), height());
}

void Label::showEvent(QShowEvent* event) {
  QLabel::showEvent(event);
  if (widthStale_) fitWidth();
}

// The edit is made while its parent's font is the default font; the temporary lives until the
// edit is complete.
Edit::Edit(const QString& text, QWidget* parent)
    : Edit(text, parent, ChildrenFontAsDefault(parent)) {}

Edit::Edit(const QString& text, QWidget* parent, const ChildrenFontAsDefault&)
    : Placed(text, parent) {
  setReadOnly(true);
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

QAction* PopupMenu::addItem(const QString& caption, Handler onClick, const QKeySequence& key) {
  return addItem(caption, std::move(onClick), key.isEmpty() ? QList<QKeySequence>() : QList{key});
}

QAction* PopupMenu::addItem(const QString& caption, Handler onClick,
                            const QList<QKeySequence>& keys) {
  QAction* action = addAction(caption);
  connect(action, &QAction::triggered, this,
          [onClick = std::move(onClick)] { runHandler(onClick); });
  if (!keys.isEmpty()) {
    action->setShortcuts(keys);
    // A menu's shortcuts work only while it is open; the window carries the item too, so that
    // the key works from every control of the window. A control that uses the key for its own
    // editing (the cell editor, the log) still gets it first.
    action->setShortcutContext(Qt::WindowShortcut);
    if (QWidget* owner = parentWidget()) {
      owner->window()->addAction(action);
      // A greyed item lets its key through to the control that has the keyboard, and a button
      // takes Alt+Left as Left: the keyboard would leave «Далее» for a button where Enter throws
      // the solution away. While the item is greyed, the window takes its key and only beeps.
      // (Never both enabled at once: two live shortcuts on one key would leave Qt with neither.)
      for (const QKeySequence& key : keys) {
        auto* greyed = new QShortcut(key, owner->window(), [] { QApplication::beep(); });
        greyed->setContext(Qt::WindowShortcut);
        const auto follow = [action, greyed] { greyed->setEnabled(!action->isEnabled()); };
        follow();
        connect(action, &QAction::changed, greyed, follow);
      }
    }
  }
  return action;
}

namespace {

// A group box with a popup menu offers it to a screen reader as an action; Qt's own interface for
// a group box offers none.
class GroupBoxAccessible : public QAccessibleWidget {
 public:
  explicit GroupBoxAccessible(GroupBox* box) : QAccessibleWidget(box, QAccessible::Grouping) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && box()->accessibleName().isEmpty()) return box()->title();
    return QAccessibleWidget::text(t);
  }
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (box()->popupMenu()) names << showMenuAction();
    return names;
  }
  void doAction(const QString& action) override {
    if (action == showMenuAction())
      box()->openMenuByKeyboard();
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  GroupBox* box() const { return static_cast<GroupBox*>(widget()); }
};

QAccessibleInterface* groupBoxAccessible(const QString& className, QObject* object) {
  auto* box = qobject_cast<GroupBox*>(object);
  if (!box || className != QLatin1String(GroupBox::staticMetaObject.className())) return nullptr;
  return new GroupBoxAccessible(box);
}

// Fusion draws a group's frame from a picture in Qt's resources, which it loads with QPixmap
// without naming its format. Qt's image reader then loads every image plugin there is, to ask
// each whether it reads the file, before its own PNG reader reads it: at start-up that is dearer
// than the rest of the frame. Read beforehand by the PNG reader alone, the picture goes into Qt's
// pixmap cache under the name QPixmap gives a file's picture there, and Fusion takes it from
// there: the same file, read by the same reader, made a pixmap the same way.
void cacheFusionGroupFrame(const QStyle* style) {
  if (style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) return;
  const QString file =
      QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
  if (QPixmap cached; QPixmapCache::find(loadedPixmapKey(file), &cached)) return;
  QImageReader reader(file, "png");
  reader.setAutoDetectImageFormat(false);
  const QImage picture = reader.read();
  if (!picture.isNull()) QPixmapCache::insert(loadedPixmapKey(file), QPixmap::fromImage(picture));
}

}  // namespace

QString loadedPixmapKey(const QString& fileName) {
  // Each number as the bytes it is made of in memory, each byte as two hexadecimal digits, the
  // low one first: as Qt writes them.
  const auto hex = [](auto value) {
    static const char digits[] = "0123456789abcdef";
    QString text;
    for (std::size_t i = 0; i < sizeof(value); ++i) {
      const auto byte = static_cast<unsigned>((value >> (8 * i)) & 0xff);
      text += QLatin1Char(digits[byte & 0xf]);
      text += QLatin1Char(digits[byte >> 4]);
    }
    return text;
  };
  const QFileInfo info(fileName);
  constexpr unsigned kPixmapType = 0;  // QPixmap's kind, not QBitmap's
  return QStringLiteral("qt_pixmap") + info.absoluteFilePath() +
         hex(static_cast<unsigned>(info.lastModified().toSecsSinceEpoch())) +
         hex(static_cast<quint64>(info.size())) + hex(kPixmapType);
}

GroupBox::GroupBox(const QString& caption, QWidget* parent) : Placed(caption, parent) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&groupBoxAccessible), true);
  cacheFusionGroupFrame(style());
}

void GroupBox::setPopupMenu(PopupMenu* menu) { menu_ = menu; }

PopupMenu* GroupBox::popupMenu() const { return menu_; }

bool GroupBox::openMenuByKeyboard() {
  if (!menu_) return false;
  menu_->popup(mapToGlobal(contentsRect().topLeft()));
  // The first item is the one Enter runs, and the one a screen reader announces.
  if (!menu_->actions().isEmpty()) menu_->setActiveAction(menu_->actions().first());
  return true;
}

// A right click on a child that does not use it itself comes here: Qt passes a context-menu
// event up from a disabled widget (the working grid and its viewport) and from a label. A menu
// asked for by a key goes on to the window, which opens the one menu the keyboard knows.
void GroupBox::contextMenuEvent(QContextMenuEvent* event) {
  if (!menu_ || event->reason() == QContextMenuEvent::Keyboard) {
    event->ignore();
    return;
  }
  // popup() rather than exec(): the menu runs in the program's own event loop, and its item
  // runs its handler after the menu has closed.
  menu_->popup(event->globalPos());
  event->accept();
}

}  // namespace controls
