#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace controls {

using Handler = std::function<void()>;

// Every event handler of the program runs through here: Qt does not let an exception leave a
// slot, so this is the one place where a failure is caught. Its message is shown (see
// setFailureSink) and the program goes on; nothing is rolled back.
void runHandler(const Handler& handler) noexcept;

// The text a failure shows: the message, followed by "." when its last character sorts after
// "." in character code.
QString failureText(const QString& message);

// Where a failure goes: (caption, text). By default a modal message box whose caption is the
// application title. Tests install their own sink to observe the message without a blocking box.
using FailureSink = std::function<void(const QString& caption, const QString& text)>;
void setFailureSink(FailureSink sink);  // an empty sink restores the message box

// The texts of the failures shown while it lives, as failureText gives them, in order: what one
// user action met. Records may nest; each sees every failure of its lifetime.
class FailureRecord {
 public:
  FailureRecord();
  ~FailureRecord();
  FailureRecord(const FailureRecord&) = delete;
  FailureRecord& operator=(const FailureRecord&) = delete;
  const QStringList& texts() const { return texts_; }

 private:
  friend void runHandler(const Handler& handler) noexcept;
  QStringList texts_;
  FailureRecord* outer_;
};

}  // namespace controls
