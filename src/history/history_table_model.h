#pragma once

#include <QSqlQueryModel>
#include <QString>
#include <optional>

namespace history {

// The trials of the history as the window's table lists them, newest first,
// for one sample (by its digest) or for all when the digest is empty. The
// rows are read as the view scrolls, and sorting is done by SQL, so a
// history of any length opens at once.
class HistoryTableModel : public QSqlQueryModel {
  Q_OBJECT

 public:
  enum Column { date, sample, line, characters, seconds, cps, wpm, accuracy, corrections };

  explicit HistoryTableModel(QString connectionName, QObject* parent = nullptr);

  // The trials of this sample only; all trials when digest is empty.
  void setSampleDigest(const QString& digest);
  void sort(int column, Qt::SortOrder order) override;

 private:
  void reload();

  QString connectionName_;
  QString digest_;
  int sortColumn_ = date;
  Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
};

// What the totals line and the list of misses show, over the same trials as
// the table.
struct HistoryTotals {
  qint64 trials = 0;
  qint64 ticks = 0;      // time spent typing, in 10 ms ticks
  double bestWpm = 0;    // 0 when there is no trial
  double medianWpm = 0;  // of the last ten trials
};
HistoryTotals historyTotals(const QString& connectionName, const QString& digest);

struct MissedCharacter {
  QString character;
  qint64 due = 0;
  qint64 missed = 0;
};
// The characters missed most, by share missed, most first; only those
// missed at least once.
QList<MissedCharacter> mostMissed(const QString& connectionName, const QString& digest, int count);

// WPM and accuracy over time, oldest first: one point per trial, or per
// group of neighbouring trials (their means) when there are more than
// maxPoints, so the chart draws as fast for a long history as for a short.
struct ProgressPoint {
  qint64 msecsSinceEpoch = 0;
  double wpm = 0;
  double accuracy = 0;  // 0..1
};
struct Progress {
  QList<ProgressPoint> points;
  int trialsPerPoint = 1;
  std::optional<ProgressPoint> best;  // the trial of the highest WPM
};
Progress progress(const QString& connectionName, const QString& digest, int maxPoints);

}  // namespace history
