#include "app/program.h"
#include "controls/application.h"

int main(int argc, char** argv) {
  controls::Application application(argc, argv);
  controls::Application::setTitle(QString::fromUtf8(kApplicationTitle));
  Program program;
  program.Form1->showCentered();
  return application.run();
}
