#include "app/program.h"

#include <QGuiApplication>

#include "app/guide.h"
#include "app/system_files.h"
#include "controls/application.h"
#include "controls/help.h"

Program::Program() : Program(MainWindowOnly{}) { createDialog(); }

Program::Program(MainWindowOnly)
    : Form1(std::make_unique<TForm1>(nullptr, TForm1::Showing::BeforeControls)) {
  controls::setHelpKey(openGuide);  // F1 in every window, dialogs too
}

void Program::createDialog() {
  BigResult = std::make_unique<TBigResult>(*Form1->StringGrid2, Form1.get());
  Form1->BigResult = BigResult.get();
}

Program::~Program() {
  // The dialog is a child of the main window for modality; let it go first.
  Form1->BigResult = nullptr;
  BigResult.reset();
}

std::unique_ptr<Program> Program::start(const QStringList& arguments) {
  std::unique_ptr<Program> program(new Program(MainWindowOnly{}));
  controls::Application::afterFirstPaint(*program->Form1, [p = program.get(), arguments] {
    // Every window takes it from here, those shown already and those still to come.
    QGuiApplication::setWindowIcon(applicationIcon());
    p->createDialog();
    openCommandLineFile(*p->Form1, arguments);
  });
  return program;
}

QIcon applicationIcon() {
  QIcon icon;
  for (const char* size : {"48x48", "256x256"})
    icon.addFile(QStringLiteral(":/icons/%1/apps/gauss-stepper.png").arg(QLatin1String(size)));
  return icon;
}
