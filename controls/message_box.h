#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QTextEdit;

namespace controls {

// The error box: modal, captioned, the platform's critical icon, the message and one OK button;
// with Icon::Information the same box tells a result (a written solution's report).
// The message is plain text, whatever it holds, and wraps at the box's width, inside a run
// without blanks too (a cell can hold thousands of digits). A message taller than the box may
// grow scrolls within it. The box never outgrows the screen, so every character can be read, and
// Ctrl+C copies the message.
class MessageBox : public QDialog {
  Q_OBJECT
 public:
  enum class Icon { Critical, Information };
  MessageBox(const QString& caption, const QString& text, QWidget* parent,
             Icon icon = Icon::Critical);
  QString text() const;
  QTextEdit* textView() const { return view_; }
  QDialogButtonBox* buttons() const { return buttons_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void fitToText();

  QLabel* icon_;
  QTextEdit* view_;
  QDialogButtonBox* buttons_;
};

}  // namespace controls
