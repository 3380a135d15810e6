// How long the window "History" takes with a long history: to open (from
// the call of openHistoryWindow() until its first paint is done, the module
// and Qt Charts loaded on the first call), to sort by a column and to switch
// between the current sample and all samples (until the repaint after the
// click is done), and to export every trial as CSV, with the memory the
// export adds at its peak. Prints Markdown rows.
//   typetrial_history_window_bench [trials] [opens] [--history FILE [--as-it-is]]
// --history reads FILE (made by typetrial_make_history, whose main sample
// the window shows) instead of writing a scratch history of trials first:
// a million trials take minutes to write. A FILE of an older schema is
// brought to this one's by recording a trial, unless --as-it-is.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "history/history_export_command.h"
#include "history/history_store.h"
#include "history/history_table_model.h"
#include "history/history_window_loader.h"
#include "history_generator.h"

namespace {

// Milliseconds from before work until the window has repainted after it.
double timed(QWidget* window, const std::function<void()>& work) {
  QElapsedTimer timer;
  timer.start();
  work();
  window->repaint();  // paints now, not at the next turn of the loop
  QCoreApplication::processEvents();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

QWidget* open(const QString& path, const QString& digest) {
  const history::OpenedHistoryWindow opened =
      history::openHistoryWindow(nullptr, digest, QFile::encodeName(path));
  if (!opened.window) {
    std::fprintf(stderr, "%s\n", qPrintable(opened.error));
    std::exit(1);
  }
  return opened.window;
}

double openOnce(const QString& path, const QString& digest) {
  QWidget* window = nullptr;
  QElapsedTimer timer;
  timer.start();
  window = open(path, digest);
  window->repaint();
  QCoreApplication::processEvents();
  const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  delete window;
  return ms;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The process's resident memory, now or at its peak since resetPeak(), in kB.
qint64 statusKb(const QByteArray& field) {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith(field))
      return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
  }
  return -1;
}
void resetPeak() {
  QFile clear(QStringLiteral("/proc/self/clear_refs"));
  if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

struct Export {
  double ms = 0;
  qint64 peakKb = 0;  // above the resident memory before it
  qint64 bytes = 0;
};

// The export of every trial, as typetrial --export-history FILE writes it.
Export exportAll(const QString& history, const QString& csv) {
  Export result;
  resetPeak();
  const qint64 before = statusKb("VmRSS:");
  QElapsedTimer timer;
  timer.start();
  if (history::exportHistoryCommand(csv, QFile::encodeName(history)) != 0) std::exit(1);
  result.ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  result.peakKb = statusKb("VmHWM:") - before;
  result.bytes = QFile(csv).size();
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  QString path;
  const qsizetype given = args.indexOf(QStringLiteral("--history"));
  if (given > 0 && given + 1 < args.size()) {
    path = args[given + 1];
    args.remove(given, 2);
  }
  const bool asItIs = args.removeAll(QStringLiteral("--as-it-is")) > 0;
  const int opens = args.size() > 2 ? args[2].toInt() : 10;
  QTemporaryDir dir;
  if (path.isEmpty()) {
    path = dir.filePath(QStringLiteral("history.sqlite"));
    const int trials = args.size() > 1 ? args[1].toInt() : 100000;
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
  // A history of an older program is brought to this one's schema by its
  // next trial recorded, once: how long that trial takes to be written, on
  // the history's thread.
  double migratedMs = -1;
  int version = 0;
  {
    QSqlDatabase db =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("version"));
    db.setDatabaseName(path);
    QSqlQuery query(db);
    if (db.open() && query.exec(QStringLiteral("PRAGMA user_version")) && query.next())
      version = query.value(0).toInt();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("version"));
  if (version < history::kSchemaVersion && !asItIs) {
    history::HistoryStore store(QFile::encodeName(path), QStringLiteral("bench-migrate"));
    QElapsedTimer timer;
    timer.start();
    if (const QString error = bench::fillHistory(store, 1, 1, 3); !error.isEmpty()) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    migratedMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  qint64 trials = 0;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("count"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    QSqlQuery count(db);
    if (db.open() && count.exec(QStringLiteral("SELECT count(*) FROM trials")) && count.next())
      trials = count.value(0).toLongLong();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("count"));

  const QString digest = bench::mainSampleDigest();
  const double first = openOnce(path, digest);
  std::vector<double> current, all, sortWpm, sortDate, toAll, toCurrent;
  for (int i = 0; i < opens; ++i) {
    current.push_back(openOnce(path, digest));
    all.push_back(openOnce(path, QString()));
  }
  QWidget* window = open(path, digest);
  window->repaint();
  auto* table = window->findChild<QTableView*>(QStringLiteral("trials"));
  auto* allSamples = window->findChild<QAbstractButton*>(QStringLiteral("allSamples"));
  for (int i = 0; i < opens; ++i) {
    sortWpm.push_back(timed(window, [&] {
      table->sortByColumn(history::HistoryTableModel::wpm, Qt::DescendingOrder);
    }));
    sortDate.push_back(timed(window, [&] {
      table->sortByColumn(history::HistoryTableModel::date, Qt::DescendingOrder);
    }));
    toAll.push_back(timed(window, [&] { allSamples->click(); }));
    toCurrent.push_back(timed(window, [&] { allSamples->click(); }));
  }
  delete window;
  const Export exported = exportAll(path, dir.filePath(QStringLiteral("history.csv")));

  std::printf(
      "| Trials recorded | First open (module, Qt Charts) | Reopen, current sample | "
      "Reopen, all samples | Sort by WPM | Sort by date | To all samples | To the current "
      "sample |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  std::printf("| %lld | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.0f ms | %.0f ms |\n",
              trials, first, median(current), median(all), median(sortWpm), median(sortDate),
              median(toAll), median(toCurrent));
  if (asItIs) std::printf("\nRead as it is, of version %d of the schema\n", version);
  if (migratedMs >= 0) {
    std::printf("\nVersion %d of the schema brought to %d by the first trial recorded: %.0f ms\n",
                version, history::kSchemaVersion, migratedMs);
  }
  std::printf("\n| Export CSV, all samples | Time | Memory added at its peak | File |\n");
  std::printf("|---|---|---|---|\n");
  std::printf("| %lld trials | %.0f ms | %.1f MB | %.1f MB |\n", trials, exported.ms,
              static_cast<double>(exported.peakKb) / 1024,
              static_cast<double>(exported.bytes) / 1e6);
  return 0;
}
