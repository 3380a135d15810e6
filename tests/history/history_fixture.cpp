/*
 * Builds trial records of known values and writes lists of them through the store, so that tests
 * can compare what they read back.
 */
#include "history_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace history::fixture {

TrialRecord trialOf(const QByteArray& sample, double cps, int day, int minute, double accuracy) {
  TrialRecord trial;
  // QTime wraps at midnight, so the date stays on day: minute 840 is 00:00 of that same day.
  trial.finished = QDateTime(QDate(2026, 12, day), QTime(10, 0).addSecs(60 * minute), Qt::UTC);
  trial.samplePath = QStringLiteral("/tmp/lessons.txt");
  trial.sampleBytes = sample;
  trial.characters = sample.size();
  // Hundredths of a second, cut to a whole number: 3 characters at 2 a second give 150.
  trial.ticks = static_cast<qint64>(static_cast<double>(trial.characters) / cps * 100);
  trial.cps = cps;
  trial.accuracy = accuracy;
  trial.characterMisses = {{U'a', {2, 1}}};
  return trial;
}

void writeTrials(const QString& path, const QList<TrialRecord>& trials) {
  const QString name = QStringLiteral("fixture-store");
  HistoryStore store(QFile::encodeName(path), name);
  for (qsizetype i = 0; i < trials.size(); ++i) {
    store.write(trials[i]);
    // A scratch file: no need to wait for the disk at every trial.
    if (i == 0)
      QSqlQuery(QSqlDatabase::database(name)).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  }
}

}  // namespace history::fixture
