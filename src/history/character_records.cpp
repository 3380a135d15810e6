#include "history/character_records.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "history/history_reader.h"

namespace history {
namespace {

const QString kConnection = QStringLiteral("typetrial-character-records");

// The columns of table as this file has them: a newer one of the same
// schema version may have more.
QStringList columnsOf(const QSqlDatabase& db, const QString& table) {
  QStringList names;
  QSqlQuery query(db);
  // As a table-valued function it takes the table as a bound value, which
  // the PRAGMA statement does not.
  query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
  query.addBindValue(table);
  if (!query.exec()) return names;
  while (query.next()) names << query.value(0).toString();
  return names;
}

}  // namespace

std::vector<CharacterRecord> recentCharacterRecords(const QByteArray& historyPath, int trials) {
  std::vector<CharacterRecord> records;
  HistoryReader history(historyPath, kConnection);
  if (history.open() || !history.database().isOpen()) return records;
  const QStringList columns = columnsOf(history.database(), QStringLiteral("trial_characters"));
  const bool timed = columns.contains(QLatin1String(kTimedColumn)) &&
                     columns.contains(QLatin1String(kIntervalColumn));
  // The columns' names are this program's constants, never outside input.
  const QString timing = timed
                             ? QStringLiteral(", sum(%1), sum(%2)")
                                   .arg(QLatin1String(kTimedColumn), QLatin1String(kIntervalColumn))
                             : QStringLiteral(", 0, 0");
  QSqlQuery query(history.database());
  // The latest trials by their ids, a range of the table's primary key.
  query.prepare(QStringLiteral("SELECT character, sum(due), sum(missed)%1 FROM trial_characters"
                               " WHERE trial_id > (SELECT coalesce(max(id), 0) FROM trials) - ?"
                               " GROUP BY character")
                    .arg(timing));
  query.addBindValue(trials);
  if (!query.exec()) return records;
  while (query.next()) {
    const QList<uint> points = query.value(0).toString().toUcs4();
    if (points.size() != 1) continue;
    records.push_back({points.front(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                       query.value(3).toLongLong(), query.value(4).toDouble()});
  }
  return records;
}

}  // namespace history
