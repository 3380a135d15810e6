#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// A text of the program's own for standard output or error: text, marked
// with QT_TRANSLATE_NOOP under context, translated, and its %1, %2, ... put
// in from values as bytes. Bytes, so that a file or option named in another
// encoding is told back exactly as it was given. Needs no QApplication, so
// the command line answers before there is one.
std::string consoleText(const char* context, const char* text,
                        std::initializer_list<std::string_view> values = {});
