#include "app/console_text.h"

#include <QCoreApplication>
#include <QString>
#include <cstddef>

std::string consoleText(const char* context, const char* text,
                        std::initializer_list<std::string_view> values) {
  const std::string form = QCoreApplication::translate(context, text).toStdString();
  std::string filled;
  filled.reserve(form.size());
  for (std::size_t i = 0; i < form.size(); ++i) {
    const char next = i + 1 < form.size() ? form[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '0');
    // %1 to %9, as QString::arg reads them; any other % is kept.
    if (form[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
      filled += values.begin()[number - 1];
      ++i;
    } else {
      filled += form[i];
    }
  }
  return filled;
}
