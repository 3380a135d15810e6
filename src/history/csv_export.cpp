/*
 * Writes a Qt item model to a device as CSV, with writeCsv passing each title and cell through
 * csvField before it joins them into lines.
 */
#include "history/csv_export.h"

#include <QAbstractItemModel>
#include <QIODevice>
#include <QStringList>

namespace history {

QString csvField(const QString& text) {
  const bool quoted =
      text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
  if (!quoted) return text;
  QString doubled = text;
  // The inner quotes are doubled before the outer ones are added, or those would be doubled too: a
  // "b" becomes "a ""b""".
  doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QStringLiteral("\"") + doubled + QStringLiteral("\"");
}

bool writeCsv(QAbstractItemModel& model, QIODevice& out) {
  while (model.canFetchMore({})) model.fetchMore({});
  const int columns = model.columnCount();
  const auto writeLine = [&](const QStringList& fields) {
    // write returns -1 on an error; the export then stops, with the earlier lines already handed
    // to the device.
    return out.write((fields.join(u',') + QStringLiteral("\r\n")).toUtf8()) >= 0;
  };
  QStringList titles;
  for (int column = 0; column < columns; ++column) {
    titles << csvField(model.headerData(column, Qt::Horizontal).toString());
  }
  if (!writeLine(titles)) return false;
  for (int row = 0; row < model.rowCount(); ++row) {
    QStringList fields;
    for (int column = 0; column < columns; ++column) {
      fields << csvField(model.index(row, column).data().toString());
    }
    if (!writeLine(fields)) return false;
  }
  return true;
}

}  // namespace history
