// A sample file's lines in the window, as a user meets them, with nothing but
// the window's public face so that the same source builds against an older
// window for its figures:
//
//   empty-lines [ROUNDS]  Previous Line from the last line over 5,000,000
//                         empty lines to the first, then Next Line back; the
//                         median of ROUNDS (5 unless told) of each.
//   big-file              a fresh 10 GiB sparse file with a short first line
//                         opened: the longest the window's thread went without
//                         running its event loop, and when the count came.
//
//   QT_QPA_PLATFORM=offscreen typetrial_sample_lines_bench SCRATCH_DIR MODE
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/write_window.h"
#include "ui/sample_label.h"

namespace {

constexpr std::size_t kEmptyLines = 5'000'000;
constexpr qint64 kBigFileBytes = qint64{10} << 30;
constexpr char kFirst[] = "first";
constexpr char kLast[] = "last";
constexpr int kDefaultRounds = 5;
// How often the window's loop is asked to run something while a file opens.
constexpr int kTickMs = 1;

QString cornerOf(const WriteWindow& window) {
  return window.findChild<QLabel*>(QStringLiteral("corner"))->text();
}

bool countKnown(const WriteWindow& window) {
  return cornerOf(window).contains(QStringLiteral(" of "));
}

std::string sampleOf(const WriteWindow& window) {
  return window.findChild<ui::SampleLabel*>(QStringLiteral("sample"))->shownText().toStdString();
}

QAction* sampleMenuItem(const WriteWindow& window, const char* text) {
  for (QAction* each : window.findChild<QMenu*>(QStringLiteral("sample"))->actions()) {
    if (each->text() == QString::fromUtf8(text)) return each;
  }
  std::fprintf(stderr, "no item %s\n", text);
  std::exit(1);
}

struct Waited {
  double seconds;        // until done() held
  double longestTickMs;  // the longest gap between two runs of the loop
};

// Runs the window's loop until done(), ticking all the while.
Waited waitUntil(const std::function<bool()>& done) {
  QElapsedTimer since;
  since.start();
  qint64 lastTick = 0;
  qint64 longest = 0;
  QEventLoop loop;
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(kTickMs);
  QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
    const qint64 now = since.nsecsElapsed();
    longest = std::max(longest, now - lastTick);
    lastTick = now;
    if (done()) loop.quit();
  });
  tick.start();
  loop.exec();
  return {static_cast<double>(since.nsecsElapsed()) / 1e9, static_cast<double>(longest) / 1e6};
}

double milliseconds(const std::function<void()>& step) {
  QElapsedTimer timer;
  timer.start();
  step();
  return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) < 0) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::exit(1);
  }
}

void require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "wrong: %s\n", what);
  std::exit(1);
}

int emptyLines(const QDir& scratch, int rounds) {
  const QString path = scratch.filePath(QStringLiteral("empty_lines.txt"));
  writeFile(path, QByteArray(kFirst) + '\n' + QByteArray(kEmptyLines, '\n') + kLast + '\n');
  const std::size_t last = kEmptyLines + 2;
  WriteWindow window('.');
  const double startMs =
      milliseconds([&window, &path, last] { window.loadSample(path.toStdString(), last); });
  window.show();
  const Waited counted = waitUntil([&window] { return countKnown(window); });
  require(sampleOf(window) == kLast, "the start on the last line");
  QAction* previous = sampleMenuItem(window, "&Previous Line");
  QAction* next = sampleMenuItem(window, "&Next Line");
  std::vector<double> previousMs;
  std::vector<double> nextMs;
  for (int round = 0; round < rounds; ++round) {
    previousMs.push_back(milliseconds([previous] { previous->trigger(); }));
    require(sampleOf(window) == kFirst, "Previous Line lands on the first line");
    nextMs.push_back(milliseconds([next] { next->trigger(); }));
    require(sampleOf(window) == kLast, "Next Line lands on the last line");
  }
  std::printf(
      "%zu empty lines: the start on the last line took %.3f ms, the count came %.3f s "
      "later\n",
      kEmptyLines, startMs, counted.seconds);
  std::printf("Previous Line over them: %.3f ms (median of %d)\n", median(previousMs), rounds);
  std::printf("Next Line over them: %.3f ms (median of %d)\n", median(nextMs), rounds);
  QFile::remove(path);
  return 0;
}

int bigFile(const QDir& scratch) {
  // Made anew, so none of it is in the page cache yet.
  const QString path = scratch.filePath(QStringLiteral("big.txt"));
  QFile::remove(path);
  writeFile(path, QByteArray(kFirst) + '\n');
  require(QFile::resize(path, kBigFileBytes), "a 10 GiB sparse file");
  WriteWindow window('.');
  window.show();
  QElapsedTimer sinceOpen;
  sinceOpen.start();
  window.loadSample(path.toStdString());
  const double shownMs = static_cast<double>(sinceOpen.nsecsElapsed()) / 1e6;
  const Waited counted = waitUntil([&window] { return countKnown(window); });
  require(sampleOf(window) == kFirst, "the first line shown");
  std::printf(
      "10 GiB file opened: first line shown after %.3f ms; the loop stood still for "
      "at most %.3f ms; counted after %.3f s (%s)\n",
      shownMs, counted.longestTickMs, counted.seconds, qPrintable(cornerOf(window)));
  QFile::remove(path);
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SCRATCH_DIR empty-lines [ROUNDS] | big-file\n", argv[0]);
    return 2;
  }
  const QDir scratch(QString::fromLocal8Bit(argv[1]));
  // The window remembers recent files: never in the user's own settings.
  qputenv("XDG_CONFIG_HOME", scratch.filePath(QStringLiteral("config")).toLocal8Bit());
  QApplication app(argc, argv);
  const std::string mode = argv[2];
  if (mode == "empty-lines")
    return emptyLines(scratch, argc > 3 ? std::atoi(argv[3]) : kDefaultRounds);
  if (mode == "big-file") return bigFile(scratch);
  std::fprintf(stderr, "unknown mode %s\n", mode.c_str());
  return 2;
}
