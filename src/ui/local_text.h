#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace ui {

// The program's text is bytes in the local 8-bit encoding, which Qt 6 takes
// as UTF-8 on Linux whatever the locale; these are the only crossings between
// it and QString. Said as UTF-8 directly: the local 8-bit path decodes a
// sample of many megabytes into one string and then copies it into another.
// A byte-order mark at the start is kept: QString::fromUtf8 would drop it,
// and it is text like any other, shown in the label and typed.
inline QString fromLocalBytes(std::string_view bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline std::string toLocalBytes(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace ui
