#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

class QSqlQuery;

namespace history {

// The columns of the trials' table and of its CSV file, in their order.
struct TrialColumns {
  enum Column { date, sample, line, characters, seconds, cps, wpm, accuracy, corrections };
  static constexpr int count = corrections + 1;
};

// The trials the window shows: those of one sample, known by its digest, or
// all of them, with what the totals line says of them.
struct Scope {
  QString digest;     // empty: all samples
  qint64 trials = 0;  // in the scope
  qint64 ticks = 0;   // the time they took, in 10 ms ticks
  // Few of the history's trials: read through the sample's own index and
  // sorted, where more are read in the order of the sorted column's index
  // with the sample's trials picked out.
  bool narrow = true;
};

// The scope of digest (empty: all samples) as db holds it now; no trials
// when db is not open.
Scope readScope(const QSqlDatabase& db, const QString& digest);

// The scope's trials in the order of a column (the newest first of equal
// ones, or the oldest first when ascending), as a clause to follow a SELECT
// of trials' columns: " FROM trials WHERE ... ORDER BY ...". With after,
// only those after the trial bound by bindTrials() (a page on from the
// last); with limited, at most as many as bound.
QString trialsClause(const Scope& scope, int column, Qt::SortOrder order, bool after, bool limited);
// The values of trialsClause(): the trial to read after and the page's
// length where the clause has them.
void bindTrials(QSqlQuery& query, const Scope& scope, std::optional<qint64> afterId = {},
                std::optional<int> limit = {});

// A trial as the chart draws it.
struct ProgressPoint {
  qint64 msecsSinceEpoch = 0;
  double wpm = 0;
  double accuracy = 0;  // 0..1
};

// The trial of the highest WPM (of equal ones the newest); none in an empty
// scope.
std::optional<ProgressPoint> bestTrial(const QSqlDatabase& db, const Scope& scope);

// The median WPM of the scope's last ten trials; 0 when there are none.
double medianOfLastTen(const QSqlDatabase& db, const Scope& scope);

struct MissedCharacter {
  QString character;
  qint64 due = 0;
  qint64 missed = 0;
};
// The characters missed most, by share missed, most first; only those
// missed at least once.
QList<MissedCharacter> mostMissed(const QSqlDatabase& db, const QString& digest, int count);

// WPM and accuracy over time, oldest first. Up to maxPoints trials, one
// point each. Beyond that the scope's span of time is cut into maxPoints
// equal stretches, each a point for the mean of its first trials (up to
// kTrialsPerPoint of them; a stretch without trials has no point): the
// chart reads as many trials for a million as for a few thousand, 17 to
// 22 ms for 1500 stretches where reading every one of a million took 400 ms.
constexpr int kTrialsPerPoint = 16;
struct Progress {
  QList<ProgressPoint> points;
  bool sampled = false;  // points are means of stretches, not trials
};
Progress progress(const QSqlDatabase& db, const Scope& scope, int maxPoints);

}  // namespace history
