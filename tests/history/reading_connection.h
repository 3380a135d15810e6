#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "history/history_store.h"

namespace history::fixture {

// A connection of the test's own, apart from the store's; path as the file
// system's bytes, as the store takes it.
class Reader {
 public:
  explicit Reader(const QByteArray& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(history::databaseName(path));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    db.open();
  }
  explicit Reader(const QString& path) : Reader(QFile::encodeName(path)) {}
  ~Reader() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  QVariant value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    if (!query.exec(sql) || !query.next()) return {};
    return query.value(0);
  }
  QList<QVariant> row(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    QList<QVariant> values;
    if (query.exec(sql) && query.next()) {
      for (int i = 0; i < query.record().count(); ++i) values << query.value(i);
    }
    return values;
  }
  // The first value of every row.
  QList<QVariant> column(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    QList<QVariant> values;
    if (query.exec(sql)) {
      while (query.next()) values << query.value(0);
    }
    return values;
  }
  // Runs each statement; the first error, or an empty text.
  QString run(const QStringList& statements) {
    QSqlQuery query(QSqlDatabase::database(name_));
    for (const QString& statement : statements) {
      if (!query.exec(statement)) return statement + u": " + query.lastError().text();
    }
    return {};
  }
  QSqlDatabase db() { return QSqlDatabase::database(name_); }

 private:
  QString name_ = QStringLiteral("reader");
};

}  // namespace history::fixture
