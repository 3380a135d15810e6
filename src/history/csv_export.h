#pragma once

#include <QString>

class QAbstractItemModel;
class QIODevice;

namespace history {

// One field as RFC 4180 writes it: as it is, or in double quotes (each quote
// doubled) when it holds a comma, a quote, a CR or an LF.
QString csvField(const QString& text);

// The model as its view shows it, in UTF-8 CSV (RFC 4180, CRLF line ends):
// a line of the column titles, then every row's displayed text, fetching
// the rows a lazy model has not read yet. False when the device fails.
bool writeCsv(QAbstractItemModel& model, QIODevice& out);

}  // namespace history
