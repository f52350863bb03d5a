// What a screen reader announces: every control of both windows has a name, taken from its own
// caption or from the caption that labels it on screen, and a role that says what it is.

#include <QAccessible>
#include <QSet>
#include <string>
#include <vector>

#include "tests/app/window_fixture.h"

namespace {

struct Announced {
  const char* control;  // for the failure message
  QObject* object;
  std::string name;  // UTF-8, so a failure prints it readably
  QAccessible::Role role;
  std::string description = {};
};

QAccessibleInterface* accessible(QObject* object) {
  return QAccessible::queryAccessibleInterface(object);
}

class AccessibilityTest : public WindowTest {
 protected:
  std::vector<Announced> everyControl() {
    TForm1& f = form();
    TBigResult& d = bigResult();
    const std::string input = "Первоначальные данные, заполните расширенную матрицу";
    const std::string result = "Текущий результат действий";
    return {
        {"Form1", &f,
         ".:Kel:. Решение системы уравнений методом Гаусса с выбором главного элемента.",
         QAccessible::Window},
        {"GroupBox1", f.GroupBox1, input, QAccessible::Grouping},
        {"StringGrid1", f.StringGrid1, "Расширенная матрица", QAccessible::Table},
        {"Label1", f.Label1, "Число переменных", QAccessible::StaticText},
        {"Edit1", f.Edit1, "Число переменных", QAccessible::EditableText},
        {"UpDown1", f.UpDown1, "Число переменных", QAccessible::SpinBox},
        // The second count, shown while any system is examined.
        {"EquationsLabel", f.EquationsLabel, "Уравнений", QAccessible::StaticText},
        {"EquationsEdit", f.EquationsEdit, "Число уравнений", QAccessible::EditableText},
        {"EquationsUpDown", f.EquationsUpDown, "Число уравнений", QAccessible::SpinBox},
        {"CheckBox1", f.CheckBox1, "Приближённое вычисление", QAccessible::CheckBox},
        {"Label2", f.Label2, "Число знаков после запятой", QAccessible::StaticText},
        {"Edit2", f.Edit2, "Число знаков после запятой", QAccessible::EditableText},
        {"UpDown2", f.UpDown2, "Число знаков после запятой", QAccessible::SpinBox},
        // The mark of «Дроби в несократимом виде», shown while the item is checked.
        {"LowestTermsLabel", f.LowestTermsLabel, "Дроби в несократимом виде",
         QAccessible::StaticText, "в точных вычислениях"},
        {"Button3", f.Button3, "Отмена", QAccessible::Button},
        {"Button2", f.Button2, "Начать", QAccessible::Button},
        {"PopupMenu2", f.PopupMenu2, input, QAccessible::PopupMenu},
        {"GroupBox2", f.GroupBox2, result, QAccessible::Grouping},
        {"Label3", f.Label3, "Коэффициенты строк", QAccessible::StaticText},
        {"Label7", f.Label7, "-11/6", QAccessible::StaticText, "коэффициент 2-й строки"},
        {"Label8", f.Label8, "-11/6", QAccessible::StaticText, "коэффициент 3-й строки"},
        {"Label9", f.Label9, "-11/6", QAccessible::StaticText, "коэффициент 4-й строки"},
        {"StringGrid2", f.StringGrid2, result, QAccessible::Table},
        {"PopupMenu1", f.PopupMenu1, result, QAccessible::PopupMenu},
        {"ScaleMenu", f.ScaleMenu, "Масштаб", QAccessible::PopupMenu},
        {"Label6", f.Label6, "Описание решения", QAccessible::StaticText},
        {"Memo1", f.Memo1, "Описание решения", QAccessible::EditableText},
        {"Button4", f.Button4, "Button4", QAccessible::Button},
        {"Button1", f.Button1, "Далее", QAccessible::Button},
        {"BigResult", &d, result, QAccessible::Dialog},
        {"OKBtn", d.OKBtn, "OK", QAccessible::Button},
        {"BigResult->StringGrid2", d.StringGrid2, result, QAccessible::Table},
    };
  }
};

// Qt's own widget interfaces come with QtWidgets: no plugin, no running screen reader, so the
// offscreen platform answers as a desktop would.
TEST_F(AccessibilityTest, EveryControlOfBothWindowsIsNamedAndHasItsRole) {
  const std::vector<Announced> controls = everyControl();
  QSet<QObject*> listed;
  for (const Announced& c : controls) {
    SCOPED_TRACE(c.control);
    listed.insert(c.object);
    QAccessibleInterface* iface = accessible(c.object);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(iface->role(), c.role);
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), c.description);
  }

  // A control added to either window without a name shows up here.
  QSet<QWidget*> found;
  for (QWidget* window : {static_cast<QWidget*>(&form()), static_cast<QWidget*>(&bigResult())})
    for (QWidget* widget : window->findChildren<QWidget*>())
      if (QByteArray(widget->metaObject()->className()).startsWith("controls::"))
        found.insert(widget);
  ASSERT_FALSE(found.isEmpty());
  for (QWidget* widget : found) {
    EXPECT_TRUE(listed.contains(widget)) << widget->metaObject()->className() << " not listed";
    QAccessibleInterface* iface = accessible(widget);
    ASSERT_NE(iface, nullptr);
    EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty()) << widget->metaObject()->className();
  }

  // The popup's items are actions, not widgets: the menu announces each by its caption, and
  // says which one can be checked.
  QAccessibleInterface* menu = accessible(form().PopupMenu1);
  const std::vector<std::pair<QString, bool>> items = {
      {"Увеличить", false},          {"Шаг назад", false}, {"Сохранить решение…", false},
      {"Проверить решение…", false}, {"Масштаб", false},   {"Проверь себя", true}};
  ASSERT_EQ(menu->childCount(), static_cast<int>(items.size()));
  for (int i = 0; i < menu->childCount(); ++i) {
    EXPECT_EQ(menu->child(i)->text(QAccessible::Name), items[i].first);
    EXPECT_EQ(menu->child(i)->role(), QAccessible::MenuItem);
    EXPECT_EQ(menu->child(i)->state().checkable, items[i].second) << items[i].first.toStdString();
  }
  // The input group's options that can be checked say so too.
  QAccessibleInterface* input = accessible(form().PopupMenu2);
  QStringList checkable;
  for (int i = 0; i < input->childCount(); ++i)
    if (input->child(i)->state().checkable) checkable << input->child(i)->text(QAccessible::Name);
  EXPECT_EQ(checkable, QStringList({"Исследовать любую систему", "Дроби в несократимом виде"}));
}

// A value a screen reader sets on the spin runs the window's handler as a click would: the field
// beside it and the input grid follow; once locked by Start, the spin takes nothing.
TEST_F(AccessibilityTest, TheVariableSpinTakesAValueFromAScreenReader) {
  QAccessibleValueInterface* value = accessible(form().UpDown1)->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue(), 4);
  value->setCurrentValue(6);
  EXPECT_EQ(form().Edit1->text(), "6");
  EXPECT_EQ(form().StringGrid1->colCount(), 7);
  EXPECT_EQ(form().StringGrid1->rowCount(), 6);

  start();
  value->setCurrentValue(3);
  EXPECT_EQ(form().UpDown1->position(), 6);
  EXPECT_EQ(form().Edit1->text(), "6");
}

}  // namespace
