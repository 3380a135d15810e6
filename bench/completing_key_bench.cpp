// What recording a trial costs the window's thread: from the completing key
// until the window's paint after it is done, offscreen, with the history
// kept and with --no-history, trial after trial; the first trial apart, as
// it starts the history.
//   typetrial_completing_key_bench [trials] [--history FILE [--show-history]]
// --history: each run that keeps the history starts on a copy of FILE, an
// older history say, which its first trial brings to this schema; the time
// until that trial is written is printed too. --show-history: History...
// pressed right after that trial's paint, and how long the window took to
// answer it (it waits up to 500 ms for the trial, then opens the window).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/write_window.h"
#include "history/history_recorder.h"
#include "input/typing_input.h"

namespace {

constexpr int kDefaultTrials = 50;
constexpr char kSample[] = "Sphinx of black quartz, judge my vow.";
constexpr unsigned long kTickMs = 15;

// Notes when the window's next paint, the row and the cleared input, is done.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* window) { window->installEventFilter(this); }
  void start() {
    painted_ = false;
    timer_.start();
  }
  // Milliseconds from start() until the paint was done; 0 before it.
  double painted() const { return painted_ ? static_cast<double>(paintedAt_) / 1e6 : 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::UpdateRequest || inside_) return false;
    inside_ = true;
    QCoreApplication::sendEvent(watched, event);  // paints and flushes, now
    inside_ = false;
    if (!painted_) paintedAt_ = timer_.nsecsElapsed();
    painted_ = true;
    return true;
  }

 private:
  QElapsedTimer timer_;
  qint64 paintedAt_ = 0;
  bool painted_ = false;
  bool inside_ = false;
};

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char* argv[]) {
  // The history and Keep History in folders of the run's own.
  QTemporaryDir scratch;
  qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("data"))));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QStringList args = QCoreApplication::arguments();
  QString given;
  if (const qsizetype at = args.indexOf(QStringLiteral("--history"));
      at > 0 && at + 1 < args.size()) {
    given = args[at + 1];
    args.remove(at, 2);
  }
  const bool showHistory = args.removeAll(QStringLiteral("--show-history")) > 0;
  const int trials = args.size() > 1 ? std::max(2, args[1].toInt()) : kDefaultTrials;
  const QString historyPath = scratch.filePath(QStringLiteral("data/typetrial/history.sqlite"));
  const QString samplePath = scratch.filePath(QStringLiteral("file.txt"));
  QFile sampleFile(samplePath);
  if (!sampleFile.open(QIODevice::WriteOnly)) return 1;
  sampleFile.write(QByteArray(kSample) + "\r\n");
  sampleFile.close();
  const QString sample = QString::fromLatin1(kSample);

  // Each twice, alternating, so neither gains from running second.
  for (const bool kept : {true, false, true, false}) {
    if (kept && !given.isEmpty()) {
      for (const char* companion : {"", "-wal", "-shm"})
        QFile::remove(historyPath + QLatin1String(companion));
      QDir().mkpath(QFileInfo(historyPath).absolutePath());
      if (!QFile::copy(given, historyPath)) return 1;
    }
    WriteWindow window('.');
    if (!kept) window.setHistoryOffForRun();
    window.loadSample(samplePath.toStdString());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    auto* input = window.findChild<input::TypingInput*>(QStringLiteral("input"));
    PaintWatch watch(&window);
    std::vector<double> later;
    double first = 0;
    // From the first completing key until the history has that trial.
    QElapsedTimer sinceFirst;
    double firstWritten = 0;
    double historyShownMs = 0;
    for (int trial = 0; trial < trials; ++trial) {
      QTest::keyClicks(input, sample.chopped(1));
      QCoreApplication::processEvents();
      // A tick at least: a trial of no time has no rate.
      QThread::msleep(kTickMs);
      watch.start();
      if (trial == 0) sinceFirst.start();
      QTest::keyClicks(input, sample.right(1));
      if (!QTest::qWaitFor([&] { return watch.painted() > 0; })) return 1;
      const double ms = watch.painted();
      if (trial == 0) {
        first = ms;
        if (auto* recorder = window.findChild<history::HistoryRecorder*>()) {
          QObject::connect(recorder, &history::HistoryRecorder::written, &window, [&] {
            if (firstWritten == 0)
              firstWritten = static_cast<double>(sinceFirst.nsecsElapsed()) / 1e6;
          });
        }
        if (kept && showHistory) {
          QElapsedTimer shown;
          shown.start();
          QTest::keySequence(input, Qt::CTRL | Qt::Key_H);
          historyShownMs = static_cast<double>(shown.nsecsElapsed()) / 1e6;
          window.activateWindow();
        }
      } else {
        later.push_back(ms);
      }
    }
    std::printf("%-14s first trial %.3f ms, later trials median %.3f ms, worst %.3f ms (%d)",
                kept ? "history kept" : "--no-history", first, median(later),
                *std::max_element(later.begin(), later.end()), trials);
    if (kept && !given.isEmpty()) {
      if (!QTest::qWaitFor([&] { return firstWritten > 0; }, 60000)) return 1;
      std::printf(", first trial written after %.0f ms", firstWritten);
    }
    if (kept && showHistory) std::printf(", History... after it %.0f ms", historyShownMs);
    std::printf("\n");
  }
  return 0;
}
