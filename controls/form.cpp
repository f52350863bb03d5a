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
  setMinimumSize(width, height);
  resize(width, height);
}

// The window has no maximise box; a maximise asked for in other ways (a window manager's key or
// menu) would leave the controls in a corner of an empty window, so the window stays as it was.
void Form::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMaximized))
    setWindowState(windowState() & ~Qt::WindowMaximized);
}

void Form::setColor(const QColor& color) { fillWith(this, color); }

void Form::setFormFont(const QFont& font) { setFont(font); }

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

void Dialog::setClientSize(int width, int height) { setFixedSize(width, height); }

void Dialog::setColor(const QColor& color) { fillWith(this, color); }

void Dialog::setFormFont(const QFont& font) { setFont(font); }

int Dialog::showModal() {
  // Before the dialog is shown, so that the user never sees the previous contents.
  runHandler(onActivate);
  centre(this);
  show();  // already modal: the dialog is created with WA_ShowModal
  centre(this);
  return exec();
}

}  // namespace controls
