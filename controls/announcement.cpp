#include "controls/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QWidget>
#include <memory>

namespace controls {

namespace {

const char kNoticeName[] = "controls.notice";

// The notice takes no room, no focus and no mouse: it exists for the screen reader alone.
QAccessibleInterface* noticeAccessible(const QString& className, QObject* object) {
  auto* notice = qobject_cast<QWidget*>(object);
  if (!notice || className != QLatin1String("QWidget") ||
      notice->objectName() != QLatin1String(kNoticeName))
    return nullptr;
  return new QAccessibleWidget(notice, QAccessible::Notification);
}

QWidget* noticeOf(QWidget* window) {
  if (auto* notice =
          window->findChild<QWidget*>(QLatin1String(kNoticeName), Qt::FindDirectChildrenOnly))
    return notice;
  [[maybe_unused]] static const bool accessible =
      (QAccessible::installFactory(&noticeAccessible), true);
  auto* notice = new QWidget(window);
  notice->setObjectName(QLatin1String(kNoticeName));
  notice->setGeometry(0, 0, 0, 0);
  notice->setFocusPolicy(Qt::NoFocus);
  notice->setAttribute(Qt::WA_TransparentForMouseEvents);
  notice->hide();
  return notice;
}

void showNotice(const QString& text, QWidget& window) {
  QWidget* notice = noticeOf(&window);
  // Shown again for every text: a reader speaks a notification when it appears.
  notice->hide();
  notice->setAccessibleName(text);
  notice->show();
}

}  // namespace

void announce(const QString& text) {
  if (text.isEmpty()) return;
  QWidget* window = QApplication::focusWidget() ? QApplication::focusWidget()->window()
                                                : QApplication::activeWindow();
  if (window) showNotice(text, *window);
}

void announce(const QString& text, QWidget& window) {
  if (text.isEmpty()) return;
  QWidget* target = window.window();
  const auto inTarget = [target](QWidget* focus) { return focus && focus->window() == target; };
  if (inTarget(QApplication::focusWidget())) {
    showNotice(text, *target);
    return;
  }
  // A reader speaks the notifications of the window it is in: one sent while the keyboard is
  // still on its way back from a closing dialog would be lost.
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(qApp, &QApplication::focusChanged, target,
                                 [inTarget, text, target, connection](QWidget*, QWidget* now) {
                                   if (!inTarget(now)) return;
                                   QObject::disconnect(*connection);
                                   showNotice(text, *target);
                                 });
}

}  // namespace controls
