#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui {

// The program's text is bytes in the local 8-bit encoding, which Qt 6 takes
// as UTF-8 on Linux; these are the only crossings between it and QString.
inline QString fromLocalBytes(std::string_view bytes) {
  return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

inline std::string toLocalBytes(const QString& text) {
  return text.toLocal8Bit().toStdString();
}

}  // namespace ui
