#include "controls/form.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScreen>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "controls/widgets.h"

namespace controls {

namespace {

void fillWith(QWidget* window, const QColor& color) {
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, color);
  window->setPalette(palette);
  window->setAutoFillBackground(true);
}

// Moves a window so that it stands in the middle of the primary screen's work area. The frame
// counts: before the window is first shown its size is not known yet, so callers centre again
// once it is shown.
void centre(QWidget* window) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  QRect frame(QPoint(), window->frameGeometry().size());
  frame.moveCenter(screen->availableGeometry().center());
  window->move(frame.topLeft());
}

// A plain widget reads to a screen reader as a pane inside some other window; a form is the
// window itself, announced by its caption when it comes to the front.
QAccessibleInterface* formAccessible(const QString& className, QObject* object) {
  auto* form = qobject_cast<Form*>(object);
  if (!form || className != QLatin1String(Form::staticMetaObject.className())) return nullptr;
  return new QAccessibleWidget(form, QAccessible::Window);
}

// The one local file a drag carries, or an empty text.
QString droppedFile(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  const QList<QUrl> urls = data->urls();
  if (urls.size() != 1 || !urls[0].isLocalFile()) return {};
  return urls[0].toLocalFile();
}

}  // namespace

// Title bar with system menu, minimise and close, but no maximise. The border stays sizeable;
// without a layout the children keep their positions and sizes when the window is resized.
Form::Form(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint) {
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&formAccessible), true);
}

void Form::setKeyboardMenu(GroupBox* group) { keyboardMenu_ = group; }

// A context-menu request from the keyboard that no control used for a menu of its own rises to
// the window (buttons, check box, spins and the grids have none).
void Form::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Keyboard && keyboardMenu_ &&
      keyboardMenu_->openMenuByKeyboard()) {
    event->accept();
    return;
  }
  event->ignore();
}

// Shift+F10 is the other key for a context menu: it asks the focused control first, as the Menu
// key does, so that the log and the edits still open their own menus.
void Form::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != this) target = this;
    const QPoint centre = target->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, centre, target->mapToGlobal(centre));
    QCoreApplication::sendEvent(target, &request);
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

Form::FocusHold::FocusHold(Form* form) : form_(form) {
  if (form_) ++form_->focusHolds_;
}

Form::FocusHold::~FocusHold() {
  if (form_) --form_->focusHolds_;
}

// Qt moves the focus off a control being disabled through here; Tab and Shift+Tab come here too,
// but no key reaches the window while a handler runs.
bool Form::focusNextPrevChild(bool next) {
  if (focusHolds_ > 0) return true;
  return QWidget::focusNextPrevChild(next);
}

void Form::setFileDropHandler(std::function<void(const QString& path)> handler) {
  onFileDropped_ = std::move(handler);
  setAcceptDrops(true);
  // The drag events go to the control under the pointer; the application's filter sees them
  // before any control of the window does, the cell editor opened later included.
  qApp->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
    return QWidget::eventFilter(watched, event);
  auto* target = qobject_cast<QWidget*>(watched);
  if (!onFileDropped_ || !target || target->window() != this) return false;
  auto* drag = static_cast<QDropEvent*>(event);
  const QString path = droppedFile(drag->mimeData());
  // A copy, never a move: the file manager must not take the file away after the drop.
  if (path.isEmpty() || !(drag->possibleActions() & Qt::CopyAction)) return false;
  drag->setDropAction(Qt::CopyAction);
  drag->accept();
  if (type == QEvent::Drop) {
    QMetaObject::invokeMethod(
        this, [this, path] { runHandler([&] { onFileDropped_(path); }); }, Qt::QueuedConnection);
  }
  return true;
}

void Form::setCaption(const QString& caption) { setWindowTitle(caption); }

QString Form::caption() const { return windowTitle(); }

// The designed size is also the least: the controls keep their places, so a smaller window would
// hide some of them.
void Form::setClientSize(int width, int height) {
  designedClient_ = {width, height};
  const QSize client = scaledSize(designedClient_, scaleFactor());
  setMinimumSize(client);
  resize(client);
}

bool Form::maximised() const {
  return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

int Form::largestScale() const {
  QSize room = size();
  if (!maximised()) {
    const QScreen* screen = this->screen();
    if (!screen) return percent_;
    room = screen->availableGeometry().size() - (frameGeometry().size() - size());
  }
  int largest = kScaleSteps[0];
  for (const int step : kScaleSteps) {
    const QSize needed = scaledSize(designedClient_, step / 100.0);
    if (needed.width() <= room.width() && needed.height() <= room.height()) largest = step;
  }
  return largest;
}

int Form::nextScale(int direction) const {
  const int largest = largestScale();
  int next = percent_;
  for (const int step : kScaleSteps) {
    if (direction > 0 && step > percent_ && step <= largest) return step;
    if (direction < 0 && step < percent_) next = step;
  }
  return next;
}

void Form::setScale(int percent) {
  fitsMaximised_ = false;
  applyScale(std::clamp(percent, kScaleSteps[0], std::max(largestScale(), percent_)));
}

void Form::applyScale(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  if (hasFont_) setFont(scaledFont(designedFont_, scaleFactor()));
  const QSize client = scaledSize(designedClient_, scaleFactor());
  // Where the window stands before the least size moves its edges.
  const QRect before = geometry();
  const QRect frame = frameGeometry();
  setMinimumSize(client);
  if (!maximised()) resizeAboutCentre(client, before, frame);
  centreLayout();
  placeControls(*this);
  emit scaleChanged(percent_);
}

// A window growing from its top left corner would leave the screen; about its centre it stays
// where the eye has it, and is moved back in where it would not fit.
void Form::resizeAboutCentre(const QSize& size, const QRect& before, const QRect& frame) {
  const QMargins margins(before.left() - frame.left(), before.top() - frame.top(),
                         frame.right() - before.right(), frame.bottom() - before.bottom());
  const QScreen* screen = this->screen();
  if (!isVisible() || !screen) {
    resize(size);
    return;
  }
  const QRect room = screen->availableGeometry().marginsRemoved(margins);
  QRect after(QPoint(), size);
  after.moveCenter(before.center());
  after.moveRight(std::min(after.right(), room.right()));
  after.moveBottom(std::min(after.bottom(), room.bottom()));
  after.moveLeft(std::max(after.left(), room.left()));
  after.moveTop(std::max(after.top(), room.top()));
  // In one request: the window system then moves and sizes it at once.
  setGeometry(after);
}

bool Form::centreLayout() {
  QPoint origin;
  if (maximised()) {
    const QSize spare = size() - scaledSize(designedClient_, scaleFactor());
    origin = {std::max(0, spare.width() / 2), std::max(0, spare.height() / 2)};
  }
  if (origin == origin_) return false;
  origin_ = origin;
  return true;
}

void Form::fitMaximised() {
  if (fitsMaximised_) {
    const int largest = largestScale();
    if (largest != percent_) {
      applyScale(largest);
      return;
    }
  }
  if (centreLayout()) placeControls(*this);
}

// The window has no maximise box; a maximise asked for in other ways (a window manager's key or
// menu) fills the screen with the layout at the largest scale that fits, centred, rather than
// leaving it in a corner of an empty window.
void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::WindowStateChange) return;
  const bool now = maximised();
  if (now == wasMaximised_) return;
  wasMaximised_ = now;
  if (now) {
    scaleBeforeMaximised_ = percent_;
    fitsMaximised_ = true;
    fitMaximised();
    return;
  }
  // Restored: the scale it had before, unless the user chose one since that the screen takes.
  const int restored = fitsMaximised_ ? scaleBeforeMaximised_ : std::min(percent_, largestScale());
  fitsMaximised_ = false;
  if (centreLayout()) placeControls(*this);
  applyScale(restored);
}

void Form::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (maximised() || origin_ != QPoint()) fitMaximised();
}

void Form::setColor(const QColor& color) { fillWith(this, color); }

void Form::setFormFont(const QFont& font) {
  designedFont_ = font;
  hasFont_ = true;
  setFont(scaledFont(font, scaleFactor()));
}

void Form::showCentered() {
  centre(this);
  show();
  centre(this);
}

// A control created inside a shown window starts hidden, and stays so until shown. One hidden on
// purpose (hide(), setVisible(false)) is marked as explicitly hidden, as Qt's own showing of a
// window's controls tells them apart.
void Form::showNewControls() {
  if (!isVisible()) return;
  for (QObject* child : children()) {
    auto* control = qobject_cast<QWidget*>(child);
    if (control && !control->isWindow() && control->isHidden() &&
        !control->testAttribute(Qt::WA_WState_ExplicitShowHide))
      control->show();
  }
}

Dialog::Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setModal(true);
  setSizeGripEnabled(false);
}

void Dialog::setCaption(const QString& caption) { setWindowTitle(caption); }

void Dialog::setClientSize(int width, int height) {
  designedClient_ = {width, height};
  applyClientSize();
}

void Dialog::applyClientSize() {
  const QSize client = scaledSize(designedClient_, scaleFactor());
  if (!resizable_) {
    setFixedSize(client);
    return;
  }
  setMinimumSize(client);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  resize(client);
}

void Dialog::setResizable(bool resizable) {
  resizable_ = resizable;
  applyClientSize();
}

void Dialog::setScale(int percent) {
  if (percent == percent_) return;
  percent_ = percent;
  if (hasFont_) setFont(scaledFont(designedFont_, scaleFactor()));
  applyClientSize();
  placeControls(*this);
}

void Dialog::setScaleFollowsOwner(bool follows) { followsOwner_ = follows; }

// The room beyond the client size goes to the anchored controls.
void Dialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  const QSize extra = (size() - scaledSize(designedClient_, scaleFactor())).expandedTo(QSize(0, 0));
  if (extra == extra_) return;
  extra_ = extra;
  placeControls(*this);
}

void Dialog::setColor(const QColor& color) { fillWith(this, color); }

void Dialog::setFormFont(const QFont& font) {
  designedFont_ = font;
  hasFont_ = true;
  setFont(scaledFont(font, scaleFactor()));
}

int Dialog::showModal() {
  if (followsOwner_)
    if (const ScaledWindow* owner = scaledWindowOf(parentWidget())) setScale(owner->scalePercent());
  // Before the dialog is shown, so that the user never sees the previous contents.
  runHandler(onActivate);
  centre(this);
  show();  // already modal: the dialog is created with WA_ShowModal
  centre(this);
  return exec();
}

}  // namespace controls
