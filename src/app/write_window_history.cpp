// The history of the window "Write": a completed trial as the history
// keeps it, the window "History", and whether trials are kept.
#include "app/write_window.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>

#include "app/remembered_settings.h"
#include "history/history_window_loader.h"
#include "ui/dispatch.h"
#include "ui/local_text.h"
#include "ui/sample_label.h"

namespace {

// How long History... waits for the trials not yet written.
constexpr int kHistoryShownWaitMs = 500;

}  // namespace

bool WriteWindow::keepsHistory() const {
  return keepHistory_->isChecked();
}

void WriteWindow::setHistoryOffForRun() {
  historyOffForRun_ = true;
  keepHistory_->setChecked(false);
  keepHistory_->setEnabled(false);
}

history::TrialRecord WriteWindow::trialRecord(const trial::CompletedTrial& completed) {
  history::TrialRecord trial;
  trial.samplePath =
      lines_ ? QFileInfo(QFile::decodeName(lines_->path().c_str())).absoluteFilePath() : QString();
  trial.line = static_cast<int>(std::min<std::size_t>(lines_ ? lineNumber_ : 1, INT_MAX));
  trial.sampleBytes = sampleBytes();
  trial.characters = static_cast<qint64>(completed.characters);
  trial.ticks = completed.ticks;
  trial.cps = completed.rate;
  trial.accuracy = accuracy_.accuracy();
  trial.corrections = static_cast<qint64>(accuracy_.corrections());
  trial.characterMisses = accuracy_.characterMisses();
  return trial;
}

const QByteArray& WriteWindow::sampleBytes() {
  const std::string& text = sample_->text();
  const bool same = static_cast<std::size_t>(sampleBytes_.size()) == text.size() &&
                    std::memcmp(sampleBytes_.constData(), text.data(), text.size()) == 0;
  if (!same) sampleBytes_ = QByteArray::fromStdString(text);
  return sampleBytes_;
}

void WriteWindow::onHistory() {
  emit historyRequested();
  ui::dispatch([this] {
    // The trials just typed, if the history takes them at once.
    if (history_) history_->waitForWritten(kHistoryShownWaitMs);
    const QString digest = history::sampleDigest(sampleBytes());
    // The window reads what it showed when it opened: with the same sample
    // and no trial since, it is only brought forward; else a fresh one takes
    // its place.
    QRect place;
    if (QWidget* open = historyWindow_.data()) {
      if (!historyStale_ && historyWindowDigest_ == digest) {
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
    historyStale_ = false;
  });
}

void WriteWindow::onHistoryTold(const QString& text) {
  ui::dispatch([&text] { throw std::runtime_error(ui::toLocalBytes(text)); });
}

void WriteWindow::onKeepHistoryToggled(bool keep) {
  if (historyOffForRun_) return;
  rememberedSettings().setValue(QString::fromLatin1(kKeepHistoryKey), keep);
  emit keepHistoryChanged(keep);
}
