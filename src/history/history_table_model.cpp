/*
 * Reads the history's SQLite tables for display: a table model of the trials, and free functions
 * for totals, missed characters and chart points. The connection is looked up by name for each
 * query, so it must stay registered while these are used. A sample digest narrows the queries, and
 * an empty one takes in all samples. The model keeps digest, sort column and order, and changing
 * one runs its query anew; the functions keep nothing between calls.
 */
#include "history/history_table_model.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>

namespace history {
namespace {

// Column titles, as the table, the screen reader and the CSV file show them.
const char* const kColumnTitles[] = {"Date", "Sample", "Line",     "Characters", "Seconds",
                                     "CPS",  "WPM",    "Accuracy", "Corrections"};
// What each column sorts by: the stored value, not the text shown.
const char* const kSortKeys[] = {"finished_utc", "sample_excerpt", "line",
                                 "characters",   "ticks",          "cps",
                                 "wpm",          "accuracy",       "corrections"};

// The filter by sample; the digest is bound, never pasted in.
QString whereSample(const QString& digest) {
  // The clause and bindSample() go together: the placeholder is in the text exactly when
  // bindSample() binds it, so both must get the same digest.
  return digest.isEmpty() ? QString() : QStringLiteral(" WHERE sample_sha256 = :digest");
}

void bindSample(QSqlQuery& query, const QString& digest) {
  if (!digest.isEmpty()) query.bindValue(QStringLiteral(":digest"), digest);
}

}  // namespace

// The query runs at once, so the columns and their titles are there before a view is attached.
HistoryTableModel::HistoryTableModel(QString connectionName, QObject* parent)
    : QSqlQueryModel(parent), connectionName_(std::move(connectionName)) {
  reload();
}

// The sort column and order stay as they were.
void HistoryTableModel::setSampleDigest(const QString& digest) {
  digest_ = digest;
  reload();
}

// The column indexes kSortKeys, so one outside the table is ignored. Views pass -1 when no column
// is sorted.
void HistoryTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column > corrections) return;
  sortColumn_ = column;
  sortOrder_ = order;
  reload();
}

// Every change of scope or order comes through here and builds the whole query again. The id
// breaks ties in the same direction as the key, so equal values keep a fixed order.
void HistoryTableModel::reload() {
  // The sort key comes from our own list, so it can be part of the text.
  const QString orderBy =
      QLatin1String(kSortKeys[sortColumn_]) +
      (sortOrder_ == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC")) +
      QStringLiteral(", id") +
      (sortOrder_ == Qt::AscendingOrder ? QStringLiteral(" ASC") : QStringLiteral(" DESC"));
  QSqlQuery query(QSqlDatabase::database(connectionName_));
  // The columns must follow the order of Column, kColumnTitles and kSortKeys. SQL formats the
  // text, so 1234 ticks show as 12.34, while ORDER BY uses the stored number; as text, 9.50 would
  // sort above 10.00. Giving a formatted column an alias such as cps would make ORDER BY take the
  // text instead.
  query.prepare(
      QStringLiteral("SELECT strftime('%Y-%m-%d %H:%M', finished_utc, 'localtime'),"
                     " sample_excerpt, line, characters,"
                     " printf('%.2f', ticks / 100.0), printf('%.2f', cps), printf('%.1f', wpm),"
                     " printf('%.1f %%', accuracy * 100), corrections FROM trials") +
      whereSample(digest_) + QStringLiteral(" ORDER BY ") + orderBy);
  bindSample(query, digest_);
  query.exec();
  // The model needs a query that has been executed and is not forward-only, because it jumps
  // between rows.
  setQuery(std::move(query));
  // Titles are set after the query, since a model without columns takes no header data.
  for (int column = 0; column <= corrections; ++column) {
    setHeaderData(column, Qt::Horizontal, QString::fromLatin1(kColumnTitles[column]));
  }
}

// With no trials, total() gives 0 and max() gives NULL, which reads as 0, so the totals keep their
// zeros.
HistoryTotals historyTotals(const QString& connectionName, const QString& digest) {
  const QSqlDatabase db = QSqlDatabase::database(connectionName);
  HistoryTotals totals;
  QSqlQuery sums(db);
  sums.prepare(QStringLiteral("SELECT count(*), total(ticks), max(wpm) FROM trials") +
               whereSample(digest));
  bindSample(sums, digest);
  if (sums.exec() && sums.next()) {
    totals.trials = sums.value(0).toLongLong();
    totals.ticks = static_cast<qint64>(sums.value(1).toDouble());
    totals.bestWpm = sums.value(2).toDouble();
  }
  QSqlQuery lastTen(db);
  lastTen.prepare(QStringLiteral("SELECT wpm FROM trials") + whereSample(digest) +
                  QStringLiteral(" ORDER BY finished_utc DESC, id DESC LIMIT 10"));
  bindSample(lastTen, digest);
  QList<double> wpms;
  if (lastTen.exec()) {
    while (lastTen.next()) wpms << lastTen.value(0).toDouble();
  }
  // SQL picked the rows by time; the median needs them by value.
  std::sort(wpms.begin(), wpms.end());
  if (!wpms.isEmpty()) {
    const qsizetype middle = wpms.size() / 2;
    // An even count takes the mean of the middle two: 40, 50, 60, 70 gives 55.
    totals.medianWpm = wpms.size() % 2 == 1 ? wpms[middle] : (wpms[middle - 1] + wpms[middle]) / 2;
  }
  return totals;
}

// Adds up a character's counts over the samples in scope, then ranks by share: 3 missed of 40
// (0.075) comes before 5 of 100 (0.05). The factor 1.0 forces real division; whole numbers would
// give 0 for each share below one.
QList<MissedCharacter> mostMissed(const QString& connectionName, const QString& digest, int count) {
  QSqlQuery query(QSqlDatabase::database(connectionName));
  query.prepare(
      QStringLiteral("SELECT character, sum(due), sum(missed) FROM sample_characters") +
      whereSample(digest) +
      QStringLiteral(" GROUP BY character HAVING sum(missed) > 0"
                     " ORDER BY 1.0 * sum(missed) / sum(due) DESC, sum(missed) DESC, character"
                     " LIMIT :count"));
  bindSample(query, digest);
  query.bindValue(QStringLiteral(":count"), count);
  QList<MissedCharacter> missed;
  if (query.exec()) {
    while (query.next()) {
      missed.append(
          {query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    }
  }
  return missed;
}

// Counts first, to fix the group size, then reads the trials once in time order. maxPoints must be
// at least 1, as it divides.
Progress progress(const QString& connectionName, const QString& digest, int maxPoints) {
  const QSqlDatabase db = QSqlDatabase::database(connectionName);
  Progress result;
  QSqlQuery count(db);
  count.prepare(QStringLiteral("SELECT count(*) FROM trials") + whereSample(digest));
  bindSample(count, digest);
  const qint64 trials = count.exec() && count.next() ? count.value(0).toLongLong() : 0;
  if (trials == 0) return result;
  // Rounded up, so the points never exceed maxPoints for the trials counted: 1501 trials and 1500
  // points give groups of 2, hence 751 points.
  result.trialsPerPoint = static_cast<int>((trials + maxPoints - 1) / maxPoints);

  // Milliseconds since 1970 computed by SQLite: parsing 100,000 dates in
  // Qt would cost more than the whole window.
  const QString msecs =
      QStringLiteral("CAST(round((julianday(finished_utc) - 2440587.5) * 86400000) AS INTEGER)");
  QSqlQuery points(db);
  // The rows are read once from front to back, so Qt need not keep them.
  points.setForwardOnly(true);
  points.prepare(QStringLiteral("SELECT ") + msecs + QStringLiteral(", wpm, accuracy FROM trials") +
                 whereSample(digest) + QStringLiteral(" ORDER BY finished_utc, id"));
  bindSample(points, digest);
  if (!points.exec()) return result;
  result.points.reserve(trials / result.trialsPerPoint + 1);
  ProgressPoint sum;
  int inGroup = 0;
  while (points.next()) {
    const ProgressPoint point{points.value(0).toLongLong(), points.value(1).toDouble(),
                              points.value(2).toDouble()};
    // Taken from single trials before averaging, so a group's mean cannot hide the peak. Of equal
    // trials the earliest stays.
    if (!result.best || point.wpm > result.best->wpm) result.best = point;
    // A group stands at the time of its first trial.
    if (inGroup == 0) sum = ProgressPoint{point.msecsSinceEpoch, 0, 0};
    sum.wpm += point.wpm;
    sum.accuracy += point.accuracy;
    if (++inGroup == result.trialsPerPoint) {
      result.points.append({sum.msecsSinceEpoch, sum.wpm / inGroup, sum.accuracy / inGroup});
      inGroup = 0;
    }
  }
  // The last group may be short and is divided by its own size.
  if (inGroup > 0)
    result.points.append({sum.msecsSinceEpoch, sum.wpm / inGroup, sum.accuracy / inGroup});
  return result;
}

}  // namespace history
