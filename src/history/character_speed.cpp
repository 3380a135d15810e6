/*
 * Reads per-character sums from sample_characters and turns them into two answers: a list ordered
 * by mean key interval, and a weakness for each character. The list is sorted and cut by SQLite on
 * a connection the caller has opened. The weakness reads through its own short-lived connection,
 * collects figures for all characters first, and scales them afterwards, since each value depends
 * on the extremes of the whole set.
 */
#include "history/character_speed.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "history/character_records.h"
#include "history/history_reader.h"

namespace history {
namespace {

// Opened for one reading and removed again, apart from the recorder's and
// the window History's connections.
const QString kWeaknessConnection = QStringLiteral("typetrial-weakness");

struct CharacterFigures {
  char32_t character = 0;
  double missedShare = 0;
  std::optional<double> meanSeconds;
};

std::map<char32_t, double> weaknessOf(const std::vector<CharacterFigures>& figures) {
  double mostMissed = 0;
  std::optional<double> fastest, slowest;
  for (const CharacterFigures& each : figures) {
    mostMissed = std::max(mostMissed, each.missedShare);
    if (!each.meanSeconds) continue;
    fastest = std::min(fastest.value_or(*each.meanSeconds), *each.meanSeconds);
    slowest = std::max(slowest.value_or(*each.meanSeconds), *each.meanSeconds);
  }
  std::map<char32_t, double> weakness;
  for (const CharacterFigures& each : figures) {
    const double missed = mostMissed > 0 ? each.missedShare / mostMissed : 0;
    // A mean here implies that both extremes were set above. When all means are equal the range is
    // zero, and nobody counts as slow rather than dividing by it.
    const double slow = each.meanSeconds && *slowest > *fastest
                            ? (*each.meanSeconds - *fastest) / (*slowest - *fastest)
                            : 0;
    weakness[each.character] = std::max(missed, slow);
  }
  return weakness;
}

}  // namespace

QList<SlowCharacter> slowestCharacters(const QSqlDatabase& db, const QString& digest, int count) {
  // The query names the timing columns, so it would fail on a table without them.
  if (!db.isOpen() || !timesKeys(db, QStringLiteral("sample_characters"))) return {};
  QSqlQuery query(db);
  // The digest is bound, never pasted in.
  query.prepare(
      QStringLiteral("SELECT character, sum(key_seconds) / sum(keys_timed), sum(keys_timed)"
                     " FROM sample_characters") +
      (digest.isEmpty() ? QString() : QStringLiteral(" WHERE sample_sha256 = :digest")) +
      QStringLiteral(" GROUP BY character HAVING sum(keys_timed) > 0"
                     " ORDER BY 2 DESC, character LIMIT :count"));
  // The placeholder is in the statement only when there is a digest.
  if (!digest.isEmpty()) query.bindValue(QStringLiteral(":digest"), digest);
  query.bindValue(QStringLiteral(":count"), count);
  QList<SlowCharacter> slowest;
  if (query.exec()) {
    while (query.next()) {
      slowest.append(
          {query.value(0).toString(), query.value(1).toDouble(), query.value(2).toLongLong()});
    }
  }
  return slowest;
}

std::map<char32_t, double> characterWeakness(const QByteArray& path) {
  std::vector<CharacterFigures> figures;
  {
    // The query is declared after the reader and so destroyed before it: Qt wants no query left on
    // a connection that is removed.
    HistoryReader history(path, kWeaknessConnection);
    if (history.open() || !history.database().isOpen()) return {};
    const bool timed = timesKeys(history.database(), QStringLiteral("sample_characters"));
    QSqlQuery query(history.database());
    // The columns are this program's names, never outside input.
    if (query.exec(QStringLiteral("SELECT character, sum(due), sum(missed)%1"
                                  " FROM sample_characters GROUP BY character HAVING sum(due) > 0")
                       .arg(timed ? QStringLiteral(", sum(key_seconds), sum(keys_timed)")
                                  : QStringLiteral(", 0, 0")))) {
      while (query.next()) {
        const QList<uint> points = query.value(0).toString().toUcs4();
        if (points.size() != 1) continue;
        CharacterFigures each;
        each.character = points.front();
        // HAVING has dropped the characters never due, so the divisor is above zero.
        each.missedShare = query.value(2).toDouble() / query.value(1).toDouble();
        // Without timed keys the mean stays empty, which leaves the character out of the extremes
        // and judges it by misses alone.
        if (const qint64 keys = query.value(4).toLongLong(); keys > 0) {
          each.meanSeconds = query.value(3).toDouble() / static_cast<double>(keys);
        }
        figures.push_back(each);
      }
    }
  }
  return weaknessOf(figures);
}

}  // namespace history
