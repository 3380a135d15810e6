#include "history/character_records.h"

#include <QSqlQuery>
#include <QVariant>

#include "history/read_only_history.h"

namespace history {
namespace {

const QString kConnection = QStringLiteral("typetrial-character-records");

}  // namespace

std::vector<CharacterRecord> recentCharacterRecords(const QString& historyPath, int trials) {
  std::vector<CharacterRecord> records;
  const ReadOnlyHistory history(historyPath, kConnection);
  if (!history.isOpen()) return records;
  const QStringList columns = history.columns(QStringLiteral("trial_characters"));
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
