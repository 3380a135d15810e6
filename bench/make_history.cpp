// Writes a history of made-up trials, for the history window's screenshot
// and benchmark:
//   typetrial_make_history <file> [trials] [days]
// 300 trials over 21 days by default. The file must not exist yet.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cstdio>

#include "history/history_store.h"
#include "history_generator.h"

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 2 || QFileInfo::exists(args[1])) {
    std::fputs("usage: typetrial_make_history <new file> [trials] [days]\n", stderr);
    return 2;
  }
  const int trials = args.size() > 2 ? args[2].toInt() : 300;
  const int days = args.size() > 3 ? args[3].toInt() : 21;
  const QString connection = QStringLiteral("make-history");
  history::HistoryStore store(QFile::encodeName(args[1]), connection);
  // A scratch file: no need to wait for the disk at every trial.
  const QString first = bench::fillHistory(store, 1, days, 1);
  if (first.isEmpty())
    QSqlQuery(QSqlDatabase::database(connection)).exec(QStringLiteral("PRAGMA synchronous = OFF"));
  const QString error = first.isEmpty() ? bench::fillHistory(store, trials - 1, days, 2) : first;
  if (!error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  std::printf("%s\n", qPrintable(bench::mainSampleDigest()));
  return 0;
}
