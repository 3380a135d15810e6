#include "history/history_recorder.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QTimer>
#include <QWaitCondition>
#include <algorithm>
#include <climits>
#include <deque>
#include <memory>
#include <optional>
#include <utility>

namespace history {
namespace {

// How long one try waits for another connection's transaction: short, as a
// lock that lasts is waited out by the next tries, and the thread's end
// waits for the try in hand.
constexpr int kTryBusyTimeoutMs = 200;
// How often a locked file is tried again.
constexpr int kRetryMs = 500;
// Between tries while the close waits.
constexpr unsigned long kDrainPauseMs = 20;
// The thread starts this long after the first trial is handed over: a timer
// fires after the paint of the trial's row. Started at once, its load of Qt
// SQL and its open of the file took that paint from 0.5 to 0.5-2.3 ms
// (bench/completing_key_bench.cpp, first trial).
constexpr int kStartAfterPaintMs = 5;

// What the writer's thread answers a wait: how many trials it still keeps.
struct Answer {
  QMutex mutex;
  QWaitCondition given;
  std::optional<qsizetype> kept;
};

}  // namespace

// Writes the trials handed over, on the recorder's thread, keeping those
// that cannot be written yet.
class RecordWriter : public QObject {
  Q_OBJECT

 public:
  RecordWriter(QByteArray filePath, QString connectionName)
      : filePath_(std::move(filePath)),
        connectionName_(std::move(connectionName)),
        retry_(new QTimer(this)) {
    retry_->setSingleShot(true);
    retry_->setInterval(kRetryMs);
    connect(retry_, &QTimer::timeout, this, &RecordWriter::writeKept);
  }

  void add(TrialRecord trial) {
    kept_.push_back(std::move(trial));
    writeKept();
  }

  // Writes what it can until the deadline; a refused file is not waited for.
  qsizetype drain(QDeadlineTimer deadline) {
    while (!writeKept() && lastWasBusy_ && !deadline.hasExpired()) {
      QThread::msleep(kDrainPauseMs);
    }
    return static_cast<qsizetype>(kept_.size());
  }

  const QString& lastError() const { return lastError_; }

 signals:
  void told(const QString& text);
  void written();

 private:
  // Writes the kept trials, oldest first, up to the first that fails, and
  // tells of those written; whether none is left.
  bool writeKept() {
    // Made here, on the thread that writes: a Qt SQL connection belongs to
    // the thread that opened it.
    if (!store_) {
      store_.emplace(filePath_, connectionName_);
      store_->setBusyTimeout(kTryBusyTimeoutMs);
    }
    const std::size_t before = kept_.size();
    const bool all = writeUntilFailure();
    // Once for the trials of one pass: a reader reads them together.
    if (kept_.size() < before) emit written();
    return all;
  }

  bool writeUntilFailure() {
    while (!kept_.empty()) {
      const WriteOutcome outcome = store_->write(kept_.front());
      if (outcome.startedAnew) {
        emit told(tr("%1 was deleted or replaced while the program ran: the trials since are "
                     "kept in a new history there")
                      .arg(QFile::decodeName(filePath_)));
      }
      lastWasBusy_ = outcome.result == WriteOutcome::Result::busy;
      if (outcome.result == WriteOutcome::Result::written) {
        kept_.pop_front();
        continue;
      }
      lastError_ = outcome.error;
      if (lastWasBusy_) {
        retry_->start();
      } else if (!std::exchange(failureTold_, true)) {
        emit told(tr("The history cannot be written to %1").arg(outcome.error));
      }
      return false;
    }
    retry_->stop();
    return true;
  }

  QByteArray filePath_;
  QString connectionName_;
  QTimer* retry_;
  std::optional<HistoryStore> store_;
  std::deque<TrialRecord> kept_;
  QString lastError_;
  bool lastWasBusy_ = false;
  bool failureTold_ = false;
};

HistoryRecorder::HistoryRecorder(QByteArray filePath, QObject* parent)
    : QObject(parent),
      // A connection of its own, apart from the window "History"'s and from
      // another recorder's.
      writer_(new RecordWriter(
          std::move(filePath),
          QStringLiteral("typetrial-history-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))) {
  writer_->moveToThread(&thread_);
  connect(&thread_, &QThread::finished, writer_, &QObject::deleteLater);
  connect(writer_, &RecordWriter::told, this, &HistoryRecorder::told);
  connect(writer_, &RecordWriter::written, this, &HistoryRecorder::written);
  thread_.setObjectName(QStringLiteral("history"));
}

HistoryRecorder::~HistoryRecorder() {
  if (!thread_.isRunning()) {
    delete writer_;
    return;
  }
  thread_.quit();
  thread_.wait();
}

void HistoryRecorder::enqueue(TrialRecord trial) {
  // Kept for the writer's thread until it runs.
  QMetaObject::invokeMethod(
      writer_, [writer = writer_, trial = std::move(trial)] { writer->add(trial); },
      Qt::QueuedConnection);
  if (!thread_.isRunning()) QTimer::singleShot(kStartAfterPaintMs, this, &HistoryRecorder::start);
}

void HistoryRecorder::start() {
  if (!thread_.isRunning()) thread_.start();
}

bool HistoryRecorder::waitForWritten(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  start();
  // Answered on the writer's thread once that is free, but not waited for
  // past the deadline: a write in hand can hold it for seconds, such as the
  // first trial on an older history, which builds its indexes (3.7 s at a
  // million trials). Shared, as the answer may come after the wait.
  const auto answer = std::make_shared<Answer>();
  QMetaObject::invokeMethod(
      writer_,
      [writer = writer_, deadline, answer] {
        const qsizetype kept = writer->drain(deadline);
        const QMutexLocker lock(&answer->mutex);
        answer->kept = kept;
        answer->given.wakeAll();
      },
      Qt::QueuedConnection);
  QMutexLocker lock(&answer->mutex);
  while (!answer->kept && answer->given.wait(&answer->mutex, deadline)) {
  }
  return answer->kept == 0;
}

std::optional<QString> HistoryRecorder::finish(int milliseconds) {
  const Kept kept = drain(milliseconds);
  if (kept.count == 0) return std::nullopt;
  if (kept.count == 1) {
    return tr("A trial could not be written to the history and is lost: %1").arg(kept.error);
  }
  // In the plural form of the count in each language ("5 попыток").
  return tr("%n trials could not be written to the history and are lost: %1", nullptr,
            static_cast<int>(std::min<qsizetype>(kept.count, INT_MAX)))
      .arg(kept.error);
}

HistoryRecorder::Kept HistoryRecorder::drain(int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  start();
  Kept kept;
  QMetaObject::invokeMethod(
      writer_,
      [&] {
        kept.count = writer_->drain(deadline);
        kept.error = writer_->lastError();
      },
      Qt::BlockingQueuedConnection);
  return kept;
}

}  // namespace history

#include "history_recorder.moc"
