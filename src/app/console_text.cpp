#include "app/console_text.h"

#include <QString>
#include <cstddef>

#include "startup/translations.h"

namespace {

// The number Qt's plural rules are given for count, which they take as an
// int: count itself, or past an int one with the same last nine digits.
// The rules of the languages translated look at n == 1, n < 2, n % 10 and
// n % 100, so each picks the form it would for count.
int pluralChoice(std::size_t count) {
  constexpr std::size_t kBillion = 1'000'000'000;
  return static_cast<int>(count <= kBillion ? count : kBillion + count % kBillion);
}

}  // namespace

std::string consoleText(const startup::Translations* translations, const char* context,
                        const char* text, std::initializer_list<std::string_view> values,
                        std::optional<std::size_t> count) {
  QString translated =
      translations != nullptr
          ? translations->translate(context, text, count ? pluralChoice(*count) : -1)
          : QString::fromUtf8(text);
  if (count) translated.replace(QStringLiteral("%n"), QString::number(*count));
  const std::string form = translated.toStdString();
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
