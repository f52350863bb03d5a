#include <QGuiApplication>

#include "app/answers_command.h"
#include "app/program.h"
#include "controls/application.h"

int main(int argc, char** argv) {
  // The teacher's list of answers and class set need no window, so no display either.
  if (const std::optional<int> code = runAnswersCommand(argc, argv)) return *code;
  controls::Application application(argc, argv);
  controls::Application::setTitle(QString::fromUtf8(kApplicationTitle));
  // The installed desktop entry (data/): Wayland matches our windows to it, and so to its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("gauss-stepper"));
  // Qt's decoding of the command line: on Windows a dropped file's name in any script.
  const std::unique_ptr<Program> program = Program::start(QCoreApplication::arguments());
  return application.run();
}
