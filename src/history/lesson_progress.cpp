#include "history/lesson_progress.h"

#include <QSqlQuery>
#include <QVariant>

#include "history/history_reader.h"

namespace history {
namespace {

const QString kConnection = QStringLiteral("typetrial-lesson-progress");
// Digests bound to one query: far below SQLite's limit of bound values.
constexpr qsizetype kDigestsPerQuery = 500;

}  // namespace

std::map<QString, SampleBest> bestOfSamples(const QByteArray& historyPath,
                                            const QStringList& samples) {
  std::map<QString, SampleBest> bests;
  HistoryReader history(historyPath, kConnection);
  if (history.open() || !history.database().isOpen()) return bests;
  for (qsizetype from = 0; from < samples.size(); from += kDigestsPerQuery) {
    const QStringList some = samples.mid(from, kDigestsPerQuery);
    // Only question marks go into the text, one a digest; the digests are
    // bound. The index trials_by_sample finds each digest's trials.
    QStringList marks;
    marks.fill(QStringLiteral("?"), some.size());
    QSqlQuery query(history.database());
    query.prepare(QStringLiteral("SELECT sample_sha256, max(cps), max(accuracy), count(*)"
                                 " FROM trials WHERE sample_sha256 IN (%1)"
                                 " GROUP BY sample_sha256")
                      .arg(marks.join(u',')));
    for (const QString& digest : some) query.addBindValue(digest);
    if (!query.exec()) return bests;
    while (query.next()) {
      bests[query.value(0).toString()] = {query.value(1).toDouble(), query.value(2).toDouble(),
                                          query.value(3).toLongLong()};
    }
  }
  return bests;
}

}  // namespace history
