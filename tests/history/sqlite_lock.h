#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>

namespace history::fixture {

// Another process holding a history locked: the sqlite3 shell in a BEGIN
// EXCLUSIVE, as a user's own session of it would, until release(). In WAL
// mode that keeps every other writer out; in a rollback journal, readers too.
class SqliteLock {
 public:
  // setup: statements the shell runs before it takes the lock.
  explicit SqliteLock(const QString& path, const QByteArray& setup = {}) {
    shell_.setProcessChannelMode(QProcess::MergedChannels);
    shell_.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), path});
    if (!shell_.waitForStarted()) return;
    shell_.write(setup + "BEGIN EXCLUSIVE;\nSELECT 'held';\n");
    while (!said_.contains("held\n") && shell_.waitForReadyRead(kWaitMs)) said_ += shell_.readAll();
  }
  ~SqliteLock() { release(); }
  SqliteLock(const SqliteLock&) = delete;
  SqliteLock& operator=(const SqliteLock&) = delete;

  bool held() const { return said_.endsWith("held\n") && shell_.state() == QProcess::Running; }
  // What the shell said, errors included.
  const QByteArray& said() const { return said_; }

  void release() {
    if (shell_.state() != QProcess::Running) return;
    shell_.write("COMMIT;\n.quit\n");
    shell_.closeWriteChannel();
    shell_.waitForFinished(kWaitMs);
  }

 private:
  static constexpr int kWaitMs = 10000;
  QProcess shell_;
  QByteArray said_;
};

}  // namespace history::fixture
