#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <string>
#include <string_view>

namespace ui {

// Where the trial's text meets Qt's. The sample, the input the rules see,
// the rows and the messages are bytes, as the sample file has them and the
// log takes them; QString shows them and the input box makes them. The bytes
// are taken as UTF-8, as Qt 6 takes the local 8-bit encoding on Linux
// whatever the locale, and said so directly: the local 8-bit path decodes a
// sample into one string and then copies it into another (a 100 MB sample
// peaks at 381 MB that way, at 190 MB this way).
//
// Only UTF-8 comes back as it went: each byte that is not UTF-8 shows as
// U+FFFD, which converts back to three other bytes. So nothing of the run is
// kept as QString and converted back: the sample stays bytes, compared with
// the typed bytes, and a sample no key can type is told at its start.
// A byte-order mark at the start is kept: QString::fromUtf8 would drop it,
// and it is text like any other, shown in the label and typed.
//
// File names do not cross here: QFile::encodeName and decodeName carry them,
// as lossy, so a name that must open again is kept as bytes.
inline QString fromLocalBytes(std::string_view bytes) {
  QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom |
                                                     QStringConverter::Flag::Stateless);
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

inline std::string toLocalBytes(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace ui
