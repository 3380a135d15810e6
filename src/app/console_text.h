#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace startup {
class Translations;
}

// A text of the program's own for standard output or error: text, marked
// with QT_TRANSLATE_NOOP under context, in the language of translations
// (none: as written), and its %1, %2, ... put in from values as bytes.
// Bytes, so that a file or option named in another encoding is told back
// exactly as it was given. A text that tells a number, marked with
// QT_TRANSLATE_N_NOOP, takes it as count: its %n, in the plural form the
// language gives it. Needs no QApplication, so the command line answers
// before there is one.
std::string consoleText(const startup::Translations* translations, const char* context,
                        const char* text, std::initializer_list<std::string_view> values = {},
                        std::optional<std::size_t> count = std::nullopt);
