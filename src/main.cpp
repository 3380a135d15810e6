#include <QApplication>

#include "os/user_locale.h"
#include "ui/accessibility.h"
#include "write_window.h"

int main(int argc, char* argv[]) {
  // Read before Qt starts, which may switch the process to a UTF-8 locale.
  const char decimalSeparator = os::localeDecimalSeparator();

  QApplication app(argc, argv);
  ui::installAccessibleInterfaces();
  WriteWindow window(decimalSeparator);
  window.loadSample();
  window.show();
  return QApplication::exec();
}
