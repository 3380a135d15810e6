#pragma once

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace history {

// The history as the window "History" and the export read it: a read-only
// connection of its own, which never switches the journal mode, migrates or
// takes a write lock. So it reads while another instance writes, a writer
// never waits for it, and a folder it cannot write to is no hindrance.
class HistoryReader {
  Q_DECLARE_TR_FUNCTIONS(history::HistoryReader)

 public:
  HistoryReader(QString filePath, QString connectionName);
  ~HistoryReader();
  HistoryReader(const HistoryReader&) = delete;
  HistoryReader& operator=(const HistoryReader&) = delete;

  const QString& filePath() const { return filePath_; }
  const QString& connectionName() const { return connectionName_; }

  // Opens the file, unless it is open already or does not exist: a history
  // no trial has been written to reads as empty, and a later call opens it
  // once it is there. The error text when the file is there and cannot be
  // read (a newer program's, not a database, not readable).
  std::optional<QString> open();

  // The connection, open or (no file yet) not; read nothing from a closed one.
  QSqlDatabase database() const;

 private:
  struct Failure {
    QString text;
    bool noSharedMemory = false;  // no -shm file could be made
  };
  std::optional<Failure> openAs(const QString& uri);

  QString filePath_;
  QString connectionName_;
};

}  // namespace history
