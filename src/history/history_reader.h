#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace history {

// The history as the window "History" and the export read it: a read-only
// connection of its own, which never switches the journal mode, migrates or
// takes a write lock. So it reads while another instance writes, a writer
// never waits for it, and a folder it cannot write to is no hindrance. It
// reads only a history: another program's file is refused, as the store
// refuses it.
class HistoryReader {
  Q_DECLARE_TR_FUNCTIONS(history::HistoryReader)

 public:
  // filePath: the file system's bytes, as the store takes it.
  HistoryReader(QByteArray filePath, QString connectionName);
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  const QByteArray& filePath() const { return filePath_; }
  const QString& connectionName() const { return connectionName_; }

  // Opens the file, unless it is open already or does not exist: a history
  // no trial has been written to reads as empty, and a later call opens it
  // once it is there. One open already that was deleted or replaced since
  // (rm -r of the data folder) is let go and the file at the path opened
  // afresh. The error text when the file is there and cannot be read
  // (another program's, a newer program's, not a database, not readable).
  std::optional<QString> open();

  // The connection, open or (no file yet) not; read nothing from a closed one.
  QSqlDatabase database() const;

 private:
  struct Failure {
    QString text;
    bool noSharedMemory = false;  // no -shm file could be made
  };
  std::optional<Failure> openAs(const QString& uri);

  void close();

  QByteArray filePath_;
  QString connectionName_;
};

}  // namespace history
