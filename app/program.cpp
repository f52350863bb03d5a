#include "app/program.h"

Program::Program()
    : Form1(std::make_unique<TForm1>()),
      BigResult(std::make_unique<TBigResult>(*Form1->StringGrid2, Form1.get())) {
  Form1->BigResult = BigResult.get();
}

Program::~Program() {
  // The dialog is a child of the main window for modality; let it go first.
  Form1->BigResult = nullptr;
  BigResult.reset();
}

QIcon applicationIcon() {
  QIcon icon;
  for (const char* size : {"48x48", "256x256"})
    icon.addFile(QStringLiteral(":/icons/%1/apps/gauss-stepper.png").arg(QLatin1String(size)));
  return icon;
}
