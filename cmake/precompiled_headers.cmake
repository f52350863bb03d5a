# Most of the compile time of a window or control file goes into reading the same Qt and
# GoogleTest headers again. A target that includes them in many files reads them once, into a
# precompiled header. That pays where the files are compiled one by one (the package's build,
# -DCMAKE_UNITY_BUILD=OFF); a unity batch reads the headers once anyway, and there making the
# header costs more than it saves (docs/building.md has the figures).
#
# Not for numbers_test: its files include little, and with its headers precompiled GCC 12 no
# longer treats std::string's inlined copies as system code and warns falsely (-Warray-bounds).
set(GAUSS_PCH_STD <algorithm> <functional> <memory> <optional> <string> <vector>)
set(GAUSS_PCH_QT
  <QAccessible> <QAccessibleWidget> <QAction> <QApplication> <QClipboard> <QColor> <QDialog>
  <QDir> <QEvent> <QFile> <QFont> <QFontMetricsF> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
  <QMenu> <QPainter> <QPointer> <QPushButton> <QScrollBar> <QString> <QStringList> <QStyle>
  <QTextBlock> <QTextDocument> <QTextEdit> <QTimer> <QWidget>)

# gauss_precompile(<target> [QT] [TEST]): the standard headers, with QT the Qt ones, with TEST
# GoogleTest's (and QtTest's with QT).
function(gauss_precompile target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "QT;TEST" "" "")
  set(headers ${GAUSS_PCH_STD})
  if(arg_QT)
    list(APPEND headers ${GAUSS_PCH_QT})
  endif()
  if(arg_TEST)
    list(APPEND headers <gtest/gtest.h>)
    if(arg_QT)
      list(APPEND headers <QTest> <QTemporaryDir>)
    endif()
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
