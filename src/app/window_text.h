#pragma once

#include <QString>

// The program's own texts are UTF-8 literals, named next to where they show.
inline QString uiText(const char* utf8) {
  return QString::fromUtf8(utf8);
}
