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
