#include "history/history_reader.h"

#include <QFile>
#include <QSqlError>
#include <QVariant>
#include <filesystem>
#include <system_error>

#include "history/history_store.h"

namespace history {
namespace {

// A reader waits only while a writer ends a transaction of a file that is
// not in WAL mode, or while a crashed writer's WAL is recovered: never long.
constexpr int kReadBusyTimeoutMs = 1000;
// What SQLite answers a reader of a WAL file for which no -shm file can be
// made: SQLITE_READONLY_CANTINIT, or SQLITE_CANTOPEN from older versions
// (the primary codes, the low byte of the extended ones Qt's driver gives).
constexpr int kReadOnly = 8;
constexpr int kCannotOpen = 14;
constexpr int kPrimaryCode = 0xff;

bool noSharedMemory(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & kPrimaryCode;
  return code == kReadOnly || code == kCannotOpen;
}

// The file as an SQLite URI (percent-encoded, so no byte of the path reads
// as a parameter), opened for reading only; immutable: read as it lies,
// with no -shm file and no lock.
QString uriOf(const QByteArray& path, bool immutable) {
  return databaseName(path) + QStringLiteral("?mode=ro") +
         (immutable ? QStringLiteral("&immutable=1") : QString());
}

bool exists(const QByteArray& path) {
  std::error_code unknown;
  return std::filesystem::exists(std::filesystem::path(path.toStdString()), unknown);
}

QString reasonOf(const QSqlError& error) {
  return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

}  // namespace

HistoryReader::HistoryReader(QByteArray filePath, QString connectionName)
    : filePath_(std::move(filePath)), connectionName_(std::move(connectionName)) {}

HistoryReader::~HistoryReader() {
  close();
}

void HistoryReader::close() {
  if (!QSqlDatabase::contains(connectionName_)) return;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase HistoryReader::database() const {
  return QSqlDatabase::contains(connectionName_) ? QSqlDatabase::database(connectionName_, false)
                                                 : QSqlDatabase();
}

std::optional<QString> HistoryReader::open() {
  if (database().isOpen()) {
    // Deleted or replaced since: the trials since go into the file at the
    // path, and the one held would be read on, unseen by anyone else.
    if (!databaseFileMoved(connectionName_)) return std::nullopt;
    close();
  }
  if (!exists(filePath_)) return std::nullopt;
  std::optional<Failure> failure = openAs(uriOf(filePath_, false));
  // A reader of a WAL file shares the -shm file beside it, which the first
  // connection makes. In a folder this user cannot write to, with no writer
  // of it about, there is none and none can be made; the file is read as it
  // lies then, since whoever could write to it there is not this user.
  if (failure && failure->noSharedMemory) failure = openAs(uriOf(filePath_, true));
  if (!failure) return std::nullopt;
  close();
  return failure->text;
}

std::optional<HistoryReader::Failure> HistoryReader::openAs(const QString& uri) {
  QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                        ? QSqlDatabase::database(connectionName_, false)
                        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
  const QString shownPath = QFile::decodeName(filePath_);
  if (!db.isValid()) return Failure{tr("%1: Qt's SQLite driver is missing").arg(shownPath)};
  db.close();
  db.setDatabaseName(uri);
  db.setConnectOptions(
      QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1")
          .arg(kReadBusyTimeoutMs));
  const auto failed = [&](const QSqlError& error) {
    return Failure{QStringLiteral("%1: %2").arg(shownPath, reasonOf(error)), noSharedMemory(error)};
  };
  if (!db.open()) return failed(db.lastError());
  // SQLite opens lazily: the first read is what finds a file unreadable.
  // Another program's tables, or a newer one's, may mean something else by
  // the same names.
  QString refusal;
  if (auto error = readRefusal(db, filePath_, refusal)) return failed(*error);
  if (!refusal.isEmpty()) return Failure{refusal};
  return std::nullopt;
}

}  // namespace history
