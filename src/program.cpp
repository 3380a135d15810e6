#include <QApplication>
#include <memory>

#include "accessibility.h"
#include "locale_settings.h"
#include "main.h"
#include "user_locale.h"

int main(int argc, char** argv) {
  // Read before Qt starts, which may switch the process to a UTF-8 locale.
  trial::LocaleSettings& locale = trial::localeSettings();
  locale.decimalSeparator = runtime::localeDecimalSeparator();
  // Qt 6 reads and writes all local 8-bit text as UTF-8 on Linux, whatever
  // the locale's character set, so the sample and the input are UTF-8 text.
  locale.utf8 = true;

  QApplication application(argc, argv);
  ui::installAccessibleInterfaces();

  const auto form = std::make_unique<TForm1>();
  Form1 = form.get();
  form->create();

  form->show();
  const int status = QApplication::exec();
  Form1 = nullptr;
  return status;
}
