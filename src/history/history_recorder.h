#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>
#include <optional>

#include "history/history_store.h"

namespace history {

class RecordWriter;

// How long a close waits for the trials not yet written.
constexpr int kCloseWaitMs = 3000;

// Records trials into the history on a thread of its own, so that a file
// another program holds locked never holds up the window: enqueue() only
// hands the trial over. The trials are written in the order given. One that
// cannot be written yet is kept and tried again: while the file is locked,
// every half second; when it is refused, with the next trial and at
// finish(). The thread and Qt SQL start with the first trial, once its row
// is painted.
class HistoryRecorder : public QObject {
  Q_OBJECT

 public:
  explicit HistoryRecorder(QByteArray filePath = defaultHistoryPath(), QObject* parent = nullptr);
  // Trials still kept then are not written; finish() first tells of them.
  ~HistoryRecorder() override;

  void enqueue(TrialRecord trial);
  // Waits at most milliseconds for the trials handed over so far to be
  // written; whether they all were.
  bool waitForWritten(int milliseconds);
  // For the close: waits as waitForWritten() does, and besides for a write
  // in hand to end, as the thread's end would; the text to tell of the
  // trials that could not be written, if there are any.
  std::optional<QString> finish(int milliseconds = kCloseWaitMs);

 signals:
  // Something to tell the user, which the window shows in its error box:
  // the history cannot be written (once; the trials are kept and tried
  // again), or its file was found deleted or replaced and a new one begun.
  void told(const QString& text);
  // Trials handed over are in the history now, for a reader to show.
  void written();

 private:
  // Trials not written yet, and why the last try failed.
  struct Kept {
    qsizetype count = 0;
    QString error;
  };
  Kept drain(int milliseconds);
  void start();

  QThread thread_;
  RecordWriter* writer_;  // lives on thread_, deleted as it ends
};

}  // namespace history
