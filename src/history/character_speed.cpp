#include "history/character_speed.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <vector>

namespace history {
namespace {

// Opened for one reading and removed again, apart from the store's and the
// window History's connections.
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
    const double slow = each.meanSeconds && *slowest > *fastest
                            ? (*each.meanSeconds - *fastest) / (*slowest - *fastest)
                            : 0;
    weakness[each.character] = std::max(missed, slow);
  }
  return weakness;
}

}  // namespace

QList<SlowCharacter> slowestCharacters(const QString& connectionName, const QString& digest,
                                       int count) {
  QSqlQuery query(QSqlDatabase::database(connectionName));
  // The digest is bound, never pasted in.
  query.prepare(
      QStringLiteral("SELECT character, sum(key_seconds) / sum(keys_timed), sum(keys_timed)"
                     " FROM sample_characters") +
      (digest.isEmpty() ? QString() : QStringLiteral(" WHERE sample_sha256 = :digest")) +
      QStringLiteral(" GROUP BY character HAVING sum(keys_timed) > 0"
                     " ORDER BY 2 DESC, character LIMIT :count"));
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

std::map<char32_t, double> characterWeakness(const QString& path) {
  if (!QFileInfo::exists(path)) return {};
  std::vector<CharacterFigures> figures;
  if (openHistoryDatabase(path, kWeaknessConnection)) return {};
  {
    QSqlQuery query(QSqlDatabase::database(kWeaknessConnection));
    if (query.exec(QStringLiteral(
            "SELECT character, sum(due), sum(missed), sum(key_seconds), sum(keys_timed)"
            " FROM sample_characters GROUP BY character HAVING sum(due) > 0"))) {
      while (query.next()) {
        const QList<uint> points = query.value(0).toString().toUcs4();
        if (points.size() != 1) continue;
        CharacterFigures each;
        each.character = points.front();
        each.missedShare = query.value(2).toDouble() / query.value(1).toDouble();
        if (const qint64 timed = query.value(4).toLongLong(); timed > 0) {
          each.meanSeconds = query.value(3).toDouble() / static_cast<double>(timed);
        }
        figures.push_back(each);
      }
    }
  }
  QSqlDatabase::database(kWeaknessConnection, false).close();
  QSqlDatabase::removeDatabase(kWeaknessConnection);
  return weaknessOf(figures);
}

}  // namespace history
