#include "controls/handler.h"

#include <QApplication>
#include <exception>
#include <utility>

#include "controls/application.h"
#include "controls/message_box.h"

namespace controls {

namespace {

FailureRecord*& innermostRecord() {
  static FailureRecord* record = nullptr;
  return record;
}

FailureSink& installedSink() {
  static FailureSink sink;
  return sink;
}

// The error box: modal, one OK button, over whichever window is active.
void showFailureBox(const QString& caption, const QString& text) {
  MessageBox box(caption, text, QApplication::activeWindow());
  box.exec();
}

}  // namespace

void runHandler(const Handler& handler) noexcept {
  if (!handler) return;
  QString message;
  try {
    handler();
    return;
  } catch (const std::exception& error) {
    message = QString::fromUtf8(error.what());
  }
  const QString text = failureText(message);
  for (FailureRecord* record = innermostRecord(); record; record = record->outer_)
    record->texts_ << text;
  // A copy, so that a sink that replaces itself (or a nested failure) cannot pull it from
  // under the call.
  const FailureSink sink = installedSink();
  if (sink)
    sink(Application::title(), text);
  else
    showFailureBox(Application::title(), text);
}

QString failureText(const QString& message) {
  // Compared by character code, so a message ending in a quote, a blank or a point itself
  // stays as it is, while one ending in a letter or a digit gets its full stop.
  if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
  return message;
}

void setFailureSink(FailureSink sink) { installedSink() = std::move(sink); }

FailureRecord::FailureRecord() : outer_(innermostRecord()) { innermostRecord() = this; }

FailureRecord::~FailureRecord() { innermostRecord() = outer_; }

}  // namespace controls
