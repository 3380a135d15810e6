// The history of the window "Write": a completed trial as the history
// keeps it, the window "History", and whether trials are kept.
#include "app/write_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <stdexcept>

#include "app/remembered_settings.h"
#include "history/history_window_loader.h"
#include "ui/dispatch.h"
#include "ui/local_text.h"

namespace {

// How long History... waits for the trials not yet written.

}  // namespace

bool WriteWindow::keepsHistory() const {
  return keepHistory_->isChecked();
}

void WriteWindow::setHistoryOffForRun() {
  historyOffForRun_ = true;
  keepHistory_->setChecked(false);
  keepHistory_->setEnabled(false);
}

history::TrialRecord WriteWindow::trialRecord(const trial::Completion& completed) {
  history::TrialRecord trial;
  // A drill is a line of its own, of no file; a sample without a file is
  // line 1 of none.
  if (!drilled_.empty()) {
    trial.samplePath = QString::fromLatin1(history::kDrillSamplePath);
  } else if (lines_) {
    trial.samplePath = QFileInfo(QFile::decodeName(lines_->path().c_str())).absoluteFilePath();
    trial.line = static_cast<int>(std::min<std::size_t>(lineNumber_, INT_MAX));
  }
  // A copy, as the record outlives the sample on the history's thread; the
  // same one trial after trial, so its digest is taken once.
  if (recordedSample_.isNull()) recordedSample_ = QByteArray::fromStdString(run_.sample());
  trial.sampleBytes = recordedSample_;
  trial.characters = static_cast<qint64>(completed.characters);
  trial.ticks = completed.ticks;
  trial.cps = completed.rate;
  trial.accuracy = completed.accuracy;
  trial.corrections = static_cast<qint64>(completed.corrections);
  trial.characterMisses = completed.characterMisses;
  return trial;
}

QByteArray WriteWindow::sampleBytes() const {
  const std::string& sample = run_.sample();
  return QByteArray::fromRawData(sample.data(), static_cast<qsizetype>(sample.size()));
}

void WriteWindow::onHistory() {
  ui::dispatch([this] {
    // The trials just typed, if the history takes them at once.
    waitForTrialsWritten();
    const QString digest = history::sampleDigest(sampleBytes());
    // The window follows each trial recorded: with the same sample it is
    // only brought forward; else a fresh one takes its place.
    QRect place;
    if (QWidget* open = historyWindow_.data()) {
      if (historyWindowDigest_ == digest) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
      }
      place = open->geometry();
      delete open;
    }
    const history::OpenedHistoryWindow opened = history::openHistoryWindow(this, digest);
    if (!opened.window) throw std::runtime_error(ui::toLocalBytes(opened.error));
    if (place.isValid()) opened.window->setGeometry(place);
    historyWindow_ = opened.window;
    historyWindowDigest_ = digest;
  });
}

void WriteWindow::onHistoryTold(const QString& text) {
  ui::dispatch([&text] { throw std::runtime_error(ui::toLocalBytes(text)); });
}

void WriteWindow::onHistoryWritten() {
  history::refreshHistoryWindow(historyWindow_);
}

void WriteWindow::onKeepHistoryToggled(bool keep) {
  if (historyOffForRun_) return;
  rememberKeepHistory(keep);
}

void WriteWindow::waitForTrialsWritten() {
  // Long enough for a free history to take the trials just typed; a locked
  // one keeps them and the reader shows what is written.
  constexpr int kWaitMs = 500;
  if (history_) history_->waitForWritten(kWaitMs);
}
