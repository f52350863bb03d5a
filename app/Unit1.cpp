#include "app/Unit1.h"

#include <QColor>

#include "app/Unit3.h"
#include "app/handout_file.h"
#include "app/self_check.h"
#include "app/solution_check_item.h"
#include "app/system_files.h"
#include "app/variant_dialog.h"
#include "app/window_color.h"
#include "controls/fonts.h"
#include "controls/handler.h"
#include "lesson/messages.h"
#include "lesson/sample_system.h"
#include "solver/limits.h"
#include "solver/notation.h"

namespace {

const QColor kGreen(0, 128, 0);

void setRoleColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
  QPalette palette = widget->palette();
  palette.setColor(role, color);
  widget->setPalette(palette);
}

}  // namespace

const std::array<controls::Label * TForm1::*, solver::kCoefficientLabels>
    TForm1::CoefficientLabels = {&TForm1::Label7, &TForm1::Label8, &TForm1::Label9};

TForm1::TForm1(QWidget* parent, Showing showing) : controls::Form(parent) {
  setCaption(QStringLiteral(
      ".:Kel:. Решение системы уравнений методом Гаусса с выбором главного элемента."));
  setClientSize(728, 335);
  setColor(kWindowGreen);
  setFormFont(controls::uiFont(13));
  // The first control that measures its font sets up the system's font configuration, the
  // dearest part of start-up; the window need not wait for it to be mapped.
  if (showing == Showing::BeforeControls) showCentered();
  createControls();
  selfCheck = new SelfCheck(*PopupMenu1, lesson_, *this);
  controls::runHandler([this] { FormCreate(this); });
  showNewControls();
}

void TForm1::createControls() {
  GroupBox1 = new controls::GroupBox(
      QStringLiteral("Первоначальные данные, заполните расширенную матрицу"), this);
  GroupBox1->setGeometry(8, 8, 505, 153);

  StringGrid1 = new controls::StringGrid(GroupBox1);
  StringGrid1->setGeometry(8, 24, 233, 121);
  StringGrid1->setColCount(5);
  StringGrid1->setRowCount(4);
  StringGrid1->setDefaultColWidth(40);
  StringGrid1->setDefaultRowHeight(18);
  StringGrid1->setEditable(true);
  StringGrid1->onKeyPress = [this](QChar& key) { StringGrid1KeyPress(StringGrid1, key); };
  // The group's caption asks for the augmented matrix; the grid is it, in a word a reader says
  // before every cell it enters.
  StringGrid1->setAccessibleName(QStringLiteral("Расширенная матрица"));

  Label1 = new controls::Label(QStringLiteral("Число переменных"), GroupBox1);
  Label1->move(256, 36);
  Label1->setFixedHeight(16);

  Edit1 = new controls::Edit(QStringLiteral("4"), GroupBox1);
  Edit1->setGeometry(384, 32, 25, 24);

  UpDown1 = new controls::UpDown(GroupBox1);
  UpDown1->setGeometry(408, 32, 17, 25);
  UpDown1->setRange(solver::kMinVariables, solver::kMaxVariables);
  UpDown1->setPosition(4);
  UpDown1->onClick = [this](controls::UpDown::Arrow arrow) { UpDown1Click(UpDown1, arrow); };
  UpDown1->setField(Edit1);
  // The edit and the spin read as one field on screen, under the label before them; a screen
  // reader tells them apart by their roles.
  Edit1->setAccessibleName(Label1->caption());
  UpDown1->setAccessibleName(Label1->caption());

  CheckBox1 = new controls::CheckBox(QStringLiteral("Приближённое вычисление"), GroupBox1);
  CheckBox1->setGeometry(256, 64, 209, 17);
  CheckBox1->setChecked(true);
  CheckBox1->onClick = [this] { CheckBox1Click(CheckBox1); };

  Label2 = new controls::Label(QStringLiteral("Число знаков после запятой"), GroupBox1);
  Label2->move(256, 84);
  Label2->setFixedHeight(16);

  Edit2 = new controls::Edit(QStringLiteral("5"), GroupBox1);
  Edit2->setGeometry(448, 80, 25, 24);

  UpDown2 = new controls::UpDown(GroupBox1);
  UpDown2->setGeometry(472, 80, 17, 25);
  UpDown2->setRange(solver::kMinDigits, solver::kMaxDigits);
  UpDown2->setPosition(5);
  UpDown2->onClick = [this](controls::UpDown::Arrow arrow) { UpDown2Click(UpDown2, arrow); };
  UpDown2->setField(Edit2);
  Edit2->setAccessibleName(Label2->caption());
  UpDown2->setAccessibleName(Label2->caption());

  Button3 = new controls::Button(QStringLiteral("Отмена"), GroupBox1);
  Button3->setGeometry(278, 120, 75, 25);
  Button3->onClick = [this] { Button3Click(Button3); };

  Button2 = new controls::Button(QStringLiteral("Начать"), GroupBox1);
  Button2->setGeometry(376, 120, 75, 25);
  Button2->onClick = [this] { Button2Click(Button2); };

  // The input group's own popup: what fills or keeps the typed system. Its items lock with the
  // input.
  PopupMenu2 = new controls::PopupMenu(GroupBox1);
  GroupBox1->setPopupMenu(PopupMenu2);
  PopupMenu2->setAccessibleName(GroupBox1->title());
  addSystemFileItems(*this);
  createAnySystem();
  createLowestTerms();
  NewSystemItem = addNewSystemItem(*this);  // the last item of the popup

  GroupBox2 = new controls::GroupBox(QStringLiteral("Текущий результат действий"), this);
  GroupBox2->setGeometry(8, 168, 505, 161);

  Label3 = new controls::Label(QStringLiteral("~"), GroupBox2);
  Label3->setFont(controls::uiFont(24, true));
  Label3->move(8, 56);
  Label3->setFixedHeight(29);
  // The sign heads the coefficients beside the grid; read out, "~" says nothing.
  Label3->setAccessibleName(QStringLiteral("Коэффициенты строк"));

  for (int k = 0; k < solver::kCoefficientLabels; ++k) {
    auto* label = new controls::Label(QString(), GroupBox2);
    label->setFont(controls::uiFont(13, true));
    setRoleColor(label, QPalette::WindowText, kGreen);
    label->move(32, 45 + 20 * k);
    label->setFixedHeight(16);
    label->setCaption(QStringLiteral("-11/6"));
    drawn_.labels[static_cast<std::size_t>(k)] = {"-11/6", true};
    // Heard alone, a coefficient is a bare number: a screen reader adds the row it stands beside.
    label->setAccessibleDescription(QStringLiteral("коэффициент %1-й строки").arg(k + 2));
    this->*CoefficientLabels[static_cast<std::size_t>(k)] = label;
  }

  StringGrid2 = new controls::StringGrid(GroupBox2);
  StringGrid2->setGeometry(72, 24, 425, 121);
  StringGrid2->setColCount(5);
  StringGrid2->setRowCount(4);
  StringGrid2->setDefaultColWidth(80);
  StringGrid2->setDefaultRowHeight(18);
  StringGrid2->setEditable(false);
  StringGrid2->setEnabled(false);
  // A long coefficient runs under the grid rather than over the numbers; the log has it whole.
  StringGrid2->raise();
  StringGrid2->setAccessibleName(GroupBox2->title());

  PopupMenu1 = new controls::PopupMenu(GroupBox2);
  N1 = PopupMenu1->addItem(QStringLiteral("Увеличить"), [this] { N1Click(N1); });
  GroupBox2->setPopupMenu(PopupMenu1);
  // The keyboard's way to "Увеличить": the Menu key or Shift+F10 anywhere in the window.
  setKeyboardMenu(GroupBox2);
  // Named after the group it opens over: its one item alone does not say what it enlarges.
  PopupMenu1->setAccessibleName(GroupBox2->title());

  Label6 = new controls::Label(QStringLiteral("Описание решения"), this);
  Label6->move(560, 8);
  Label6->setFixedHeight(16);

  Memo1 = new controls::Memo(this);
  Memo1->setGeometry(520, 28, 201, 269);
  Memo1->setAccessibleName(Label6->caption());

  Button4 = new controls::Button(QStringLiteral("Button4"), this);
  Button4->setGeometry(24, 296, 75, 25);
  Button4->setVisible(false);

  Button1 = new controls::Button(QStringLiteral("   Д а л е е   >>>"), this);
  Button1->setGeometry(520, 296, 201, 33);
  Button1->setFont(controls::uiFont(19));
  Button1->setEnabled(false);
  Button1->onClick = [this] { Button1Click(Button1); };
  // The caption spaces the word out for the eye; read as it stands, a screen reader would spell
  // it letter by letter and then read out three greater-than signs.
  Button1->setAccessibleName(QStringLiteral("Далее"));

  // Where the keyboard goes on after each button, so that Enter and Space walk through a
  // solution and never throw one away: Start hands over to Next (and keeps the focus when the
  // input stopped it); Next keeps it while steps remain, then passes it to the log, where a key
  // destroys nothing; Cancel passes it to Start, ready for the next solution.
  Button2->setFocusAfterClick({Button1, Button2});
  Button1->setFocusAfterClick({Button1, Memo1});
  Button3->setFocusAfterClick({Button2});

  // What a click wrote into the log is read out to a screen reader's user once the click is
  // over, wherever the keyboard went: the log itself is not where the keyboard waits.
  const auto clickNews = [this] {
    QStringList lines;
    for (const std::string& line : lesson_.clickNews()) lines << QString::fromStdString(line);
    return lines.join(QLatin1Char('\n'));
  };
  Button2->announcement = clickNews;
  // After the last step the keyboard has moved on to the log: the reader is told so.
  Button1->announcement = [this, clickNews] {
    const QString news = clickNews();
    if (Button1->isEnabled() || news.isEmpty()) return news;
    return news + QStringLiteral("\nРешение закончено, клавиатура в описании решения.");
  };
  Button3->announcement = [] { return QString::fromUtf8(lesson::kCancelledNews); };

  // Tab order: the first group, the second, the log, then the buttons.
  // The count of equations, hidden unless any system is examined, stands before the variables'.
  QWidget* order[] = {StringGrid1, EquationsUpDown, EquationsEdit, UpDown1, Edit1,
                      Button2,     Button3,         CheckBox1,     Edit2,   UpDown2,
                      StringGrid2, Memo1,           Button4,       Button1};
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

  createStepBack();
  SaveSolution = addSaveSolutionItem(*this);
  CheckSolution = addCheckSolutionItem(*this);
  createScaleMenu();
}

void TForm1::Button3Click(QObject*) {
  {
    const Drawing drawing(*this);
    lesson_.cancel();
  }
  Button2->setEnabled(true);
  UpDown1->setEnabled(true);
  EquationsUpDown->setEnabled(true);
  StringGrid1->setEnabled(true);
  CheckBox1->setEnabled(true);
  CheckBox1Click(CheckBox1);
  showLessonState();
}

void TForm1::showLessonState() {
  const bool locked = lesson_.inputLocked();
  OpenSystemItem->setEnabled(!locked);
  NewSystemItem->setEnabled(!locked);
  AnySystemItem->setEnabled(!locked);
  LowestTermsItem->setEnabled(!locked);
  SaveSolution->setEnabled(locked);
  StepBack->setEnabled(lesson_.canStepBack());
}

void TForm1::UpDown1Click(QObject*, controls::UpDown::Arrow) {
  const int n = UpDown1->position();
  Edit1->setText(QString::number(n));
  StringGrid1->setColCount(n + 1);
  StringGrid1->setRowCount(equations());
  lesson_.setVariables(n);
}

void TForm1::FormCreate(QObject*) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 5; ++c) StringGrid1->setCell(c, r, QString::fromUtf8(kSampleSystem[r][c]));
  // Setting the position in code runs no click handler: the grid keeps its designed size.
  UpDown1->setPosition(4);
  lesson_.setDigits(UpDown2->position());
  Button3Click(this);
}

void TForm1::Button2Click(QObject* Sender) {
  // A text still in an open cell editor was typed by the user: it is part of the system. (A
  // click on the button takes the focus and closes the editor anyway; a screen reader's press
  // does not.)
  StringGrid1->commitEdit();
  lesson_.setSystem(typedSystem());
  // A cell that does not convert ends Start inside the copy, with the controls still unlocked;
  // what the copy wrote is drawn all the same.
  {
    const Drawing drawing(*this);
    lesson_.start();
  }
  UpDown1->setEnabled(false);
  EquationsUpDown->setEnabled(false);
  Button2->setEnabled(false);
  // Only the last rectangle is ever drawn: the input grid is left with no selected cell, also
  // after Cancel, until the user picks one.
  StringGrid1->setSelectionRect({1, 1, 1, 1});
  StringGrid1->setSelectionRect({-1, -1, -1, -1});
  StringGrid1->setEnabled(false);
  CheckBox1->setEnabled(false);
  Label2->setEnabled(false);
  Edit2->setEnabled(false);
  UpDown2->setEnabled(false);
  showLessonState();
  Button1Click(Sender);
}

// The click's question first, where the solution asks one, then the step.
void TForm1::Button1Click(QObject*) {
  if (const std::optional<lesson::Question> question = lesson_.question())
    selfCheck->ask(*question);
  const Drawing drawing(*this);
  lesson_.next();
}

void TForm1::StringGrid1KeyPress(QObject*, QChar& Key) {
  const std::string typed = solver::CellTextOfTyped(QString(Key).toStdString());
  if (typed.size() == 1) Key = QLatin1Char(typed[0]);
}

void TForm1::CheckBox1Click(QObject*) {
  const bool approximate = CheckBox1->isChecked();
  lesson_.setApproximate(approximate);
  Label2->setEnabled(approximate);
  Edit2->setEnabled(approximate);
  UpDown2->setEnabled(approximate);
}

void TForm1::UpDown2Click(QObject*, controls::UpDown::Arrow) {
  const int d = UpDown2->position();
  Edit2->setText(QString::number(d));
  lesson_.setDigits(d);
}

void TForm1::N1Click(QObject*) {
  if (BigResult) BigResult->showModal();
}
