// How long the window "History" takes to open with a long history: from the
// call of openHistoryWindow() until its first paint is done, the module and
// Qt Charts loaded on the first call. Prints Markdown rows.
//   typetrial_history_window_bench [trials] [opens]
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>

#include <QSqlDatabase>
#include <QSqlQuery>
#include "history/history_store.h"
#include "history/history_window_loader.h"
#include "history_generator.h"

namespace {

double openOnce(const QString& path, const QString& digest) {
  QElapsedTimer timer;
  timer.start();
  const history::OpenedHistoryWindow opened =
      history::openHistoryWindow(nullptr, digest, QFile::encodeName(path));
  if (!opened.window) {
    std::fprintf(stderr, "%s\n", qPrintable(opened.error));
    std::exit(1);
  }
  opened.window->repaint();  // paints now, not at the next turn of the loop
  QCoreApplication::processEvents();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  delete opened.window;
  return ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const int trials = args.size() > 1 ? args[1].toInt() : 100000;
  const int opens = args.size() > 2 ? args[2].toInt() : 10;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("history.sqlite"));
  {
    history::HistoryStore store(QFile::encodeName(path), QStringLiteral("bench-fill"));
    bench::fillHistory(store, 1, 365, 1);
    QSqlQuery(QSqlDatabase::database(QStringLiteral("bench-fill")))
        .exec(QStringLiteral("PRAGMA synchronous = OFF"));
    const QString error = bench::fillHistory(store, trials - 1, 365, 2);
    if (!error.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
  }
  const QString digest = bench::mainSampleDigest();
  const double first = openOnce(path, digest);
  std::vector<double> current, all;
  for (int i = 0; i < opens; ++i) {
    current.push_back(openOnce(path, digest));
    all.push_back(openOnce(path, QString()));
  }
  std::printf(
      "| Trials recorded | First open (module, Qt Charts) | Reopen, current sample (median) | "
      "Reopen, all samples (median) |\n");
  std::printf("|---|---|---|---|\n");
  std::printf("| %d | %.0f ms | %.0f ms | %.0f ms |\n", trials, first, median(current),
              median(all));
  return 0;
}
