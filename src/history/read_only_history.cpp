#include "history/read_only_history.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include "history/history_store.h"

namespace history {

ReadOnlyHistory::ReadOnlyHistory(const QString& path, QString connectionName)
    : connectionName_(std::move(connectionName)) {
  if (!QFileInfo(path).isFile()) return;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  // A URI, percent-encoded, so that no character of the path reads as one
  // of its parameters.
  db.setDatabaseName(
      QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
      QStringLiteral("?mode=ro"));
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
  if (!db.open()) return;
  // SQLite opens lazily: the first read is what finds a file unreadable.
  QSqlQuery version(db);
  if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) return;
  // A newer program's tables may mean something else by the same names.
  open_ = version.value(0).toInt() <= kSchemaVersion;
}

ReadOnlyHistory::~ReadOnlyHistory() {
  if (!QSqlDatabase::contains(connectionName_)) return;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase ReadOnlyHistory::database() const {
  return QSqlDatabase::database(connectionName_, false);
}

QStringList ReadOnlyHistory::columns(const QString& table) const {
  QStringList names;
  if (!open_) return names;
  QSqlQuery query(database());
  // As a table-valued function it takes the table as a bound value, which
  // the PRAGMA statement does not.
  query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
  query.addBindValue(table);
  if (!query.exec()) return names;
  while (query.next()) names << query.value(0).toString();
  return names;
}

}  // namespace history
