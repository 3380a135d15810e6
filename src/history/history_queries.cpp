#include "history/history_queries.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace history {
namespace {

// What each column sorts by: the stored value, not the text shown; CPS by
// WPM, which is CPS * 12 and so in the same order, through the same index.
const char* const kSortKeys[] = {"finished_utc", "sample_excerpt", "line",
                                 "characters",   "ticks",          "wpm",
                                 "wpm",          "accuracy",       "corrections"};
static_assert(std::size(kSortKeys) == TrialColumns::count);

// A page of 256 trials read in the order of a column's index, the sample's
// picked out, visits 256 * all / trials rows, a lookup each; read through
// the sample's index, all its trials are sorted. A lookup costs about 16
// sorted rows (3.40, measured at a million trials), so the two cost the
// same where trials^2 = 16 * 256 * all.
constexpr qint64 kNarrowFactor = 16 * 256;

// Milliseconds since 1970 of a time as stored, computed by SQLite: parsing
// the dates in Qt would cost more than the query.
QString msecsOf(const QString& time) {
  return QStringLiteral("CAST(round((julianday(%1) - 2440587.5) * 86400000) AS INTEGER)").arg(time);
}
const QString kFinished = QStringLiteral("finished_utc");

// The filter by sample; the digest is bound, never pasted in. Unary + keeps
// SQLite from the sample's index, so it walks the sorted column's.
QString sampleCondition(const Scope& scope, bool bySampleIndex) {
  if (scope.digest.isEmpty()) return {};
  return bySampleIndex ? QStringLiteral("sample_sha256 = :digest")
                       : QStringLiteral("+sample_sha256 = :digest");
}

QString whereAll(const QStringList& conditions) {
  return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(u" AND ");
}

QString whereSample(const Scope& scope, bool bySampleIndex) {
  const QString condition = sampleCondition(scope, bySampleIndex);
  return condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition;
}

void bindSample(QSqlQuery& query, const Scope& scope) {
  if (!scope.digest.isEmpty()) query.bindValue(QStringLiteral(":digest"), scope.digest);
}

ProgressPoint pointOf(const QSqlQuery& query) {
  return {query.value(0).toLongLong(), query.value(1).toDouble(), query.value(2).toDouble()};
}

}  // namespace

Scope readScope(const QSqlDatabase& db, const QString& digest) {
  Scope scope{digest};
  if (!db.isOpen()) return scope;
  QSqlQuery sums(db);
  sums.prepare(QStringLiteral("SELECT count(*), total(ticks) FROM trials") +
               whereSample(scope, true));
  bindSample(sums, scope);
  if (!sums.exec() || !sums.next()) return scope;
  scope.trials = sums.value(0).toLongLong();
  scope.ticks = static_cast<qint64>(sums.value(1).toDouble());
  if (!digest.isEmpty()) {
    // count(*) of a whole table counts its pages, not its rows: quick.
    QSqlQuery all(db);
    const qint64 everyTrial = all.exec(QStringLiteral("SELECT count(*) FROM trials")) && all.next()
                                  ? all.value(0).toLongLong()
                                  : scope.trials;
    scope.narrow = scope.trials * scope.trials <= kNarrowFactor * everyTrial;
  }
  return scope;
}

QString trialsClause(const Scope& scope, int column, Qt::SortOrder order, bool after,
                     bool limited) {
  Q_ASSERT(column >= 0 && column < TrialColumns::count);
  // The sort key comes from our own list, so it can be part of the text.
  const QString key = QLatin1String(kSortKeys[column]);
  const bool ascending = order == Qt::AscendingOrder;
  QStringList conditions;
  // The sample's index is by date already.
  if (const QString sample = sampleCondition(scope, scope.narrow || column == TrialColumns::date);
      !sample.isEmpty()) {
    conditions << sample;
  }
  if (after) {
    conditions << QStringLiteral("(%1, id) %2 ((SELECT %1 FROM trials WHERE id = :after), :after)")
                      .arg(key, ascending ? QStringLiteral(">") : QStringLiteral("<"));
  }
  const QString direction = ascending ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
  return QStringLiteral(" FROM trials") + whereAll(conditions) + QStringLiteral(" ORDER BY ") +
         key + direction + QStringLiteral(", id") + direction +
         (limited ? QStringLiteral(" LIMIT :limit") : QString());
}

void bindTrials(QSqlQuery& query, const Scope& scope, std::optional<qint64> afterId,
                std::optional<int> limit) {
  bindSample(query, scope);
  if (afterId) query.bindValue(QStringLiteral(":after"), *afterId);
  if (limit) query.bindValue(QStringLiteral(":limit"), *limit);
}

std::optional<ProgressPoint> bestTrial(const QSqlDatabase& db, const Scope& scope) {
  if (!db.isOpen() || scope.trials == 0) return std::nullopt;
  QSqlQuery best(db);
  best.prepare(QStringLiteral("SELECT ") + msecsOf(kFinished) +
               QStringLiteral(", wpm, accuracy FROM trials") + whereSample(scope, scope.narrow) +
               QStringLiteral(" ORDER BY wpm DESC, id DESC LIMIT 1"));
  bindSample(best, scope);
  if (!best.exec() || !best.next()) return std::nullopt;
  return pointOf(best);
}

double medianOfLastTen(const QSqlDatabase& db, const Scope& scope) {
  if (!db.isOpen() || scope.trials == 0) return 0;
  QSqlQuery lastTen(db);
  lastTen.prepare(QStringLiteral("SELECT wpm FROM trials") + whereSample(scope, true) +
                  QStringLiteral(" ORDER BY finished_utc DESC, id DESC LIMIT 10"));
  bindSample(lastTen, scope);
  QList<double> wpms;
  if (lastTen.exec()) {
    while (lastTen.next()) wpms << lastTen.value(0).toDouble();
  }
  if (wpms.isEmpty()) return 0;
  std::sort(wpms.begin(), wpms.end());
  const qsizetype middle = wpms.size() / 2;
  return wpms.size() % 2 == 1 ? wpms[middle] : (wpms[middle - 1] + wpms[middle]) / 2;
}

QList<MissedCharacter> mostMissed(const QSqlDatabase& db, const QString& digest, int count) {
  QList<MissedCharacter> missed;
  if (!db.isOpen()) return missed;
  const Scope scope{digest};
  QSqlQuery query(db);
  query.prepare(
      QStringLiteral("SELECT character, sum(due), sum(missed) FROM sample_characters") +
      whereSample(scope, true) +
      QStringLiteral(" GROUP BY character HAVING sum(missed) > 0"
                     " ORDER BY 1.0 * sum(missed) / sum(due) DESC, sum(missed) DESC, character"
                     " LIMIT :count"));
  bindSample(query, scope);
  query.bindValue(QStringLiteral(":count"), count);
  if (query.exec()) {
    while (query.next()) {
      missed.append(
          {query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    }
  }
  return missed;
}

Progress progress(const QSqlDatabase& db, const Scope& scope, int maxPoints) {
  Progress result;
  if (!db.isOpen() || scope.trials == 0) return result;
  const QString where = whereSample(scope, true);
  if (scope.trials <= maxPoints) {
    QSqlQuery points(db);
    points.setForwardOnly(true);
    points.prepare(QStringLiteral("SELECT ") + msecsOf(kFinished) +
                   QStringLiteral(", wpm, accuracy FROM trials") + where +
                   QStringLiteral(" ORDER BY finished_utc, id"));
    bindSample(points, scope);
    if (points.exec()) {
      while (points.next()) result.points.append(pointOf(points));
    }
    return result;
  }

  // One min() or max() each: SQLite finds either at an end of the index,
  // both together only by reading every trial.
  QSqlQuery ends(db);
  const QString inScope =
      scope.digest.isEmpty() ? QString() : QStringLiteral(" AND ") + sampleCondition(scope, true);
  ends.prepare(QStringLiteral("SELECT (SELECT min(finished_utc) FROM trials") + where +
               QStringLiteral("), (SELECT max(finished_utc) FROM trials") + where +
               QStringLiteral(")"));
  bindSample(ends, scope);
  if (!ends.exec() || !ends.next()) return result;
  const QDateTime first = QDateTime::fromString(ends.value(0).toString(), Qt::ISODateWithMs);
  const QDateTime last = QDateTime::fromString(ends.value(1).toString(), Qt::ISODateWithMs);
  if (!first.isValid() || !last.isValid()) return result;
  result.sampled = true;
  const qint64 span = first.msecsTo(last) + 1;  // the last trial inside the last stretch

  QSqlQuery stretch(db);
  stretch.setForwardOnly(true);
  stretch.prepare(QStringLiteral("SELECT ") + msecsOf(QStringLiteral("min(finished_utc)")) +
                  QStringLiteral(", avg(wpm), avg(accuracy), count(*) FROM (SELECT finished_utc,"
                                 " wpm, accuracy FROM trials WHERE finished_utc >= :from"
                                 " AND finished_utc < :to") +
                  inScope + QStringLiteral(" ORDER BY finished_utc LIMIT :each)"));
  for (int i = 0; i < maxPoints; ++i) {
    const QDateTime from = first.addMSecs(span * i / maxPoints);
    const QDateTime to = first.addMSecs(span * (i + 1) / maxPoints);
    stretch.bindValue(QStringLiteral(":from"), from.toUTC().toString(Qt::ISODateWithMs));
    stretch.bindValue(QStringLiteral(":to"), to.toUTC().toString(Qt::ISODateWithMs));
    stretch.bindValue(QStringLiteral(":each"), kTrialsPerPoint);
    bindSample(stretch, scope);
    if (!stretch.exec() || !stretch.next()) return result;
    if (stretch.value(3).toLongLong() > 0) result.points.append(pointOf(stretch));
    stretch.finish();
  }
  return result;
}

}  // namespace history
