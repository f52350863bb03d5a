#include "app/command_line.h"

#include "numbers/error.h"

QString systemFileArgument(const QStringList& arguments) {
  QString file;
  bool named = false;
  bool options = true;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (options && argument == QLatin1String("--")) {
      options = false;
      continue;
    }
    // A mistyped option must not be taken for a file to open; "-" alone (standard input) is
    // not one the window could read either.
    if (options && argument.startsWith(QLatin1Char('-')))
      throw numbers::Error(
          QStringLiteral("Неизвестный параметр командной строки «%1»: программа принимает только "
                         "имя файла системы")
              .arg(argument)
              .toStdString());
    if (named)
      throw numbers::Error(
          QStringLiteral("Лишний аргумент командной строки «%1»: программа открывает один файл "
                         "системы")
              .arg(argument)
              .toStdString());
    file = argument;
    named = true;
  }
  return file;
}
