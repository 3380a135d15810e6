#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace history {

// One look into the history file through a read-only connection of its own,
// open while the object lives: it never creates the file, switches its
// journal, migrates it or takes a write lock, so it reads while the store
// (or another instance) writes and never holds up a trial being recorded.
// A file that does not exist, cannot be read or is of a newer program reads
// as no history.
class ReadOnlyHistory {
 public:
  // connectionName: its own among the thread's connections, one at a time.
  ReadOnlyHistory(const QString& path, QString connectionName);
  ~ReadOnlyHistory();
  ReadOnlyHistory(const ReadOnlyHistory&) = delete;
  ReadOnlyHistory& operator=(const ReadOnlyHistory&) = delete;

  // Whether there is a history to read.
  bool isOpen() const { return open_; }
  // Read nothing from it unless isOpen().
  QSqlDatabase database() const;
  // The columns of table, as this file has them: a newer one of the same
  // schema version may have more.
  QStringList columns(const QString& table) const;

 private:
  QString connectionName_;
  bool open_ = false;
};

}  // namespace history
