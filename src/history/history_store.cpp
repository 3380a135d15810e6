#include "history/history_store.h"

#include <dlfcn.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/character_count.h"
#include "os/user_paths.h"

namespace history {
namespace {

// How much of the sample the history keeps as text, in characters.
constexpr qsizetype kExcerptCharacters = 200;
// How often a lost race for a new file is tried again.
constexpr unsigned long kBusyRetryMs = 10;
// Where in the user's data folder the history is.
constexpr char kHistoryInDataHome[] = "/typetrial/history.sqlite";
// SQLite's result codes for a file another connection holds, SQLITE_BUSY and
// SQLITE_LOCKED, in the low byte of an extended code.
constexpr int kBusyCode = 5;
constexpr int kLockedCode = 6;
constexpr int kPrimaryCodeMask = 0xff;

// The schema, one list of statements per version: migrations[v - 1] turns
// version v - 1 into v. A file of any older version is brought up by
// running the lists after its own, in one transaction.
const QStringList& migration(int toVersion) {
  static const QStringList version1 = {
      QStringLiteral("CREATE TABLE trials ("
                     " id INTEGER PRIMARY KEY,"
                     " finished_utc TEXT NOT NULL,"  // ISO 8601, milliseconds, Z
                     " sample_path TEXT NOT NULL,"
                     " line INTEGER NOT NULL,"
                     " sample_sha256 TEXT NOT NULL,"
                     " sample_excerpt TEXT NOT NULL,"
                     " characters INTEGER NOT NULL,"
                     " ticks INTEGER NOT NULL,"
                     " cps REAL NOT NULL,"
                     " wpm REAL NOT NULL,"
                     " accuracy REAL NOT NULL,"
                     " corrections INTEGER NOT NULL)"),
  };
  // Each character's misses per trial, their sums per sample for the
  // history window (which must not add up millions of rows to open), and
  // the indexes it reads by.
  static const QStringList version2 = {
      QStringLiteral("CREATE TABLE trial_characters ("
                     " trial_id INTEGER NOT NULL REFERENCES trials(id) ON DELETE CASCADE,"
                     " character TEXT NOT NULL,"
                     " due INTEGER NOT NULL,"
                     " missed INTEGER NOT NULL,"
                     " PRIMARY KEY (trial_id, character)) WITHOUT ROWID"),
      QStringLiteral("CREATE TABLE sample_characters ("
                     " sample_sha256 TEXT NOT NULL,"
                     " character TEXT NOT NULL,"
                     " due INTEGER NOT NULL,"
                     " missed INTEGER NOT NULL,"
                     " PRIMARY KEY (sample_sha256, character)) WITHOUT ROWID"),
      QStringLiteral("CREATE INDEX trials_by_sample ON trials (sample_sha256, finished_utc)"),
      QStringLiteral("CREATE INDEX trials_by_time ON trials (finished_utc)"),
  };
  // What the window "History" sorts and adds up by, one index a column of
  // its table (its CPS sorts by WPM, which is CPS * 12): with them it reads
  // the page it shows of a million trials, not the million; sorting by WPM
  // there takes 4 ms, not 2.3 s (BENCHMARKS.md).
  static const QStringList version3 = {
      QStringLiteral("CREATE INDEX trials_by_excerpt ON trials (sample_excerpt)"),
      QStringLiteral("CREATE INDEX trials_by_line ON trials (line)"),
      QStringLiteral("CREATE INDEX trials_by_characters ON trials (characters)"),
      QStringLiteral("CREATE INDEX trials_by_ticks ON trials (ticks)"),
      QStringLiteral("CREATE INDEX trials_by_wpm ON trials (wpm)"),
      QStringLiteral("CREATE INDEX trials_by_accuracy ON trials (accuracy)"),
      QStringLiteral("CREATE INDEX trials_by_corrections ON trials (corrections)"),
      QStringLiteral("CREATE INDEX trials_by_sample_ticks ON trials (sample_sha256, ticks)"),
  };
  static const QStringList* const versions[] = {&version1, &version2, &version3};
  static_assert(std::size(versions) == kSchemaVersion);
  return *versions[toVersion - 1];
}

// A path as a message shows it; bytes that are no UTF-8 as U+FFFD.
QString shown(const QByteArray& path) {
  return QFile::decodeName(path);
}

QString errorText(const QByteArray& path, const QSqlError& error) {
  const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return QStringLiteral("%1: %2").arg(shown(path), reason);
}

// A sample without a file (none could be read) is kept with an empty path:
// a null one would break the column's NOT NULL and lose the trial. A drill
// is kept by its name.
QString storedPath(const QString& path) {
  if (path.isEmpty()) return QStringLiteral("");
  if (path == QLatin1String(kDrillSamplePath)) return path;
  return QFileInfo(path).absoluteFilePath();
}

bool isBusy(const QSqlError& error) {
  const int code = error.nativeErrorCode().toInt() & kPrimaryCodeMask;
  return code == kBusyCode || code == kLockedCode;
}

// Runs a statement that needs no values; its error, if any.
std::optional<QSqlError> run(QSqlDatabase& db, const QString& statement) {
  QSqlQuery query(db);
  if (query.exec(statement)) return std::nullopt;
  return query.lastError();
}

// Whose a file is, by its header and its schema.
enum class Owner {
  nobody,        // empty: it becomes a history
  ours,          // marked with kApplicationId, of this version or an older one
  oursUnmarked,  // a history from before the mark
  newer,         // ours, of a newer program
  another,       // another program's database
};

struct Header {
  Owner owner = Owner::another;
  int version = 0;  // user_version
};

Owner ownerOf(std::int32_t applicationId, int version, bool anyObject, bool trialsTable) {
  if (applicationId == kApplicationId) return version > kSchemaVersion ? Owner::newer : Owner::ours;
  if (applicationId != 0) return Owner::another;
  if (version == 0 && !anyObject) return Owner::nobody;
  if (version >= 1 && version <= kSchemaVersion && trialsTable) return Owner::oursUnmarked;
  return Owner::another;
}

// Reads whose the file is; nothing it does writes to it. One statement, so
// one snapshot: read apart, another instance's new file could show its
// tables but not yet its mark.
std::optional<QSqlError> readHeader(QSqlDatabase& db, Header& header) {
  QSqlQuery query(db);
  if (!query.exec(QStringLiteral(
          "SELECT (SELECT application_id FROM pragma_application_id),"
          " (SELECT user_version FROM pragma_user_version),"
          " count(*), coalesce(sum(type = 'table' AND name = 'trials'), 0) FROM sqlite_master")) ||
      !query.next()) {
    return query.lastError();
  }
  header.version = query.value(1).toInt();
  header.owner = ownerOf(static_cast<std::int32_t>(query.value(0).toLongLong()), header.version,
                         query.value(2).toLongLong() > 0, query.value(3).toLongLong() > 0);
  return std::nullopt;
}

// Why a file that is not to be written is left as it was; empty for ours.
QString refusalOf(const Header& header, const QByteArray& path) {
  if (header.owner == Owner::newer) {
    return HistoryStore::tr("%1: it is of a newer version (%2)")
        .arg(shown(path))
        .arg(header.version);
  }
  if (header.owner == Owner::another) {
    return HistoryStore::tr(
               "%1: it is another program's database, not a typetrial history, "
               "and is left as it is")
        .arg(shown(path));
  }
  return {};
}

// Makes the file a history of this version, marked as ours, in one
// transaction; refusal tells why it was left alone instead.
std::optional<QSqlError> migrate(QSqlDatabase& db, const QByteArray& path, QString& refusal) {
  // IMMEDIATE: two instances opening a new file at once must not both create
  // it; read again under the lock, as the other may have.
  if (auto error = run(db, QStringLiteral("BEGIN IMMEDIATE"))) return error;
  const auto fail = [&](const QSqlError& error) {
    run(db, QStringLiteral("ROLLBACK"));
    return error;
  };
  Header header;
  if (auto error = readHeader(db, header)) return fail(*error);
  refusal = refusalOf(header, path);
  if (!refusal.isEmpty()) {
    run(db, QStringLiteral("ROLLBACK"));
    return std::nullopt;
  }
  if (header.owner == Owner::nobody) header.version = 0;
  for (int to = header.version + 1; to <= kSchemaVersion; ++to) {
    for (const QString& statement : migration(to)) {
      if (auto error = run(db, statement)) return fail(*error);
    }
  }
  // PRAGMA takes no bound values; the numbers are ours, not the user's.
  for (const QString& pragma : {QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion),
                                QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)}) {
    if (auto error = run(db, pragma)) return fail(*error);
  }
  if (auto error = run(db, QStringLiteral("COMMIT"))) return fail(*error);
  return std::nullopt;
}

// Brings an open file to the schema of this program, in WAL mode. A file
// that is not ours is only read, so it stays as it was, its journal mode
// too; refusal tells why.
std::optional<QSqlError> prepare(QSqlDatabase& db, const QByteArray& path, QString& refusal) {
  Header header;
  if (auto error = readHeader(db, header)) return error;
  refusal = refusalOf(header, path);
  if (!refusal.isEmpty()) return std::nullopt;
  if (auto error = run(db, QStringLiteral("PRAGMA journal_mode = WAL"))) return error;
  if (auto error = run(db, QStringLiteral("PRAGMA foreign_keys = ON"))) return error;
  if (header.owner == Owner::ours && header.version == kSchemaVersion) return std::nullopt;
  return migrate(db, path, refusal);
}

// A character as the history keeps it; a stray byte of a sample that is not
// UTF-8 (codePoints() gives it a lone surrogate) as U+FFFD.
QString characterText(char32_t c) {
  if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
  return QString::fromUcs4(&c, 1);
}

// The first characters of a sample, read no further than they reach: a
// sample may be megabytes.
QString excerpt(const QByteArray& sample) {
  std::string_view rest(sample.constData(), static_cast<std::size_t>(sample.size()));
  std::size_t bytes = 0;
  for (qsizetype taken = 0; taken < kExcerptCharacters && bytes < rest.size(); ++taken) {
    const std::size_t length = trial::wellFormedLength(rest.substr(bytes));
    bytes += length == 0 ? 1 : length;
  }
  return QString::fromUtf8(sample.constData(), static_cast<qsizetype>(bytes));
}

// sqlite3_file_control() of the SQLite that Qt's driver loaded, none when it
// has none of its own: the same library as the connection's. Linked instead,
// it mapped SQLite at every start, 290 kB more at the peak, for one call
// made once a trial.
using FileControl = int (*)(sqlite3*, const char*, int, void*);
FileControl driversFileControl() {
  void* library = ::dlopen("libsqlite3.so.0", RTLD_LAZY | RTLD_NOLOAD);
  if (library == nullptr) return nullptr;
  auto* control = reinterpret_cast<FileControl>(::dlsym(library, "sqlite3_file_control"));
  ::dlclose(library);  // the driver holds it loaded
  return control;
}

// The file at path as its file system knows it, device and inode; none when
// there is no such file.
std::optional<std::pair<quint64, quint64>> fileId(const QByteArray& path) {
  struct stat status {};
  if (::stat(path.constData(), &status) != 0) return std::nullopt;
  return std::pair<quint64, quint64>(status.st_dev, status.st_ino);
}

struct OpenFailure {
  QString text;
  bool busy = false;
};

// Opens path under connectionName (WAL, a busy timeout) and brings its schema
// to kSchemaVersion: an empty file becomes a history, one of this program's
// before the mark is marked. A failure when it cannot, or when the file is
// another program's or of a newer version, which is left as it was; then the
// connection is removed again.
std::optional<OpenFailure> openDatabase(const QByteArray& path, const QString& connectionName,
                                        int busyTimeoutMs) {
  std::optional<OpenFailure> failure;
  {
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(databaseName(path));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1;QSQLITE_OPEN_URI").arg(busyTimeoutMs));
    if (!db.isValid()) {
      failure = {HistoryStore::tr("%1: Qt's SQLite driver is missing").arg(shown(path))};
    } else if (!db.open()) {
      failure = {errorText(path, db.lastError()), isBusy(db.lastError())};
    } else {
      QString refusal;
      QElapsedTimer waited;
      waited.start();
      std::optional<QSqlError> error = prepare(db, path, refusal);
      // Switching a new file to WAL can meet another instance doing the
      // same, and SQLite then answers "locked" at once, without waiting.
      while (error && isBusy(*error) && waited.elapsed() < busyTimeoutMs) {
        QThread::msleep(kBusyRetryMs);
        error = prepare(db, path, refusal);
      }
      if (error) failure = {errorText(path, *error), isBusy(*error)};
      if (!refusal.isEmpty()) failure = {refusal};
      if (failure) db.close();
    }
  }
  if (failure) QSqlDatabase::removeDatabase(connectionName);
  return failure;
}

}  // namespace

QString sampleDigest(const QByteArray& sampleBytes) {
  return QString::fromLatin1(
      QCryptographicHash::hash(sampleBytes, QCryptographicHash::Sha256).toHex());
}

QByteArray defaultHistoryPath() {
  const std::optional<std::string> dataHome = os::dataHome();
  if (!dataHome) return {};
  return QByteArray::fromStdString(*dataHome == "/" ? std::string() : *dataHome) +
         kHistoryInDataHome;
}

QString databaseName(const QByteArray& path) {
  // Qt's driver passes a name on to SQLite as UTF-8, and a path need not be
  // UTF-8, so it goes as a URI with every byte but the plain ones escaped,
  // which SQLite turns back into the same bytes; a "?" or "#" in a folder's
  // name is escaped alike.
  if (path == ":memory:") return QString::fromLatin1(path);
  return QStringLiteral("file:") + QString::fromLatin1(path.toPercentEncoding("/"));
}

std::optional<QSqlError> readRefusal(QSqlDatabase& db, const QByteArray& path, QString& refusal) {
  Header header;
  if (auto error = readHeader(db, header)) return error;
  refusal = refusalOf(header, path);
  return std::nullopt;
}

bool databaseFileMoved(const QString& connectionName) {
  const QSqlDatabase db = QSqlDatabase::database(connectionName, false);
  if (!db.isOpen()) return false;
  // The driver's own handle, as Qt SQL offers it for what it does not do.
  const QVariant handle = db.driver()->handle();
  if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return false;
  sqlite3* connection = *static_cast<sqlite3* const*>(handle.constData());
  const FileControl control = driversFileControl();
  int moved = 0;
  return connection != nullptr && control != nullptr &&
         control(connection, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved != 0;
}

HistoryStore::HistoryStore(QByteArray filePath, QString connectionName)
    : filePath_(std::move(filePath)), connectionName_(std::move(connectionName)) {}

HistoryStore::~HistoryStore() {
  close();
}

WriteOutcome HistoryStore::write(const TrialRecord& trial) {
  // Deleted (rm -r of the data folder) or replaced while open: the trials
  // would go on into a file no one sees again.
  if (opened_ && databaseFileMoved(connectionName_)) {
    letGo();
    startingAnew_ = true;
  }
  std::optional<Failure> failure = opened_ ? std::nullopt : open();
  if (!failure) failure = insertTrial(trial);
  WriteOutcome outcome;
  if (failure) {
    outcome.result = failure->busy ? WriteOutcome::Result::busy : WriteOutcome::Result::failed;
    outcome.error = failure->text;
  } else {
    outcome.startedAnew = std::exchange(startingAnew_, false);
  }
  return outcome;
}

std::optional<HistoryStore::Failure> HistoryStore::open() {
  if (filePath_.isEmpty()) return Failure{tr("any file: there is no home folder to keep it in")};
  const std::filesystem::path folder = std::filesystem::path(filePath_.toStdString()).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) {
    return Failure{tr("%1: its folder cannot be made (%2)")
                       .arg(shown(filePath_), QString::fromLocal8Bit(error.message()))};
  }
  if (auto failure = openDatabase(filePath_, connectionName_, busyTimeoutMs_)) {
    return Failure{failure->text, failure->busy};
  }
  opened_ = true;
  companions_.clear();
  for (const char* suffix : {"-wal", "-shm"}) {
    const QByteArray companion = filePath_ + suffix;
    if (const auto id = fileId(companion))
      companions_.push_back({companion, id->first, id->second});
  }
  return std::nullopt;
}

void HistoryStore::letGo() {
  // SQLite does not checkpoint a file that moved as it closes it, and leaves
  // its WAL and shared memory at the path, where a new file would read the
  // old one's pages as its own. So the pages go into the file they belong
  // to first, wherever it went, emptying the WAL; then what is still ours
  // at the path goes, and nothing another instance made there since.
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  run(db, QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
  db = QSqlDatabase();
  close();
  for (const Companion& companion : companions_) {
    const auto id = fileId(companion.path);
    if (id && id->first == companion.device && id->second == companion.inode) {
      ::unlink(companion.path.constData());
    }
  }
  companions_.clear();
}

void HistoryStore::close() {
  if (!opened_) return;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
  opened_ = false;
}

std::optional<HistoryStore::Failure> HistoryStore::insertTrial(const TrialRecord& trial) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  const auto fail = [&](const QSqlError& error) {
    run(db, QStringLiteral("ROLLBACK"));
    return Failure{errorText(filePath_, error), isBusy(error)};
  };
  if (auto error = run(db, QStringLiteral("BEGIN IMMEDIATE"))) {
    return Failure{errorText(filePath_, *error), isBusy(*error)};
  }
  // The same sample trial after trial: its digest is taken once.
  if (!trial.sampleBytes.isSharedWith(digestedSample_) || digest_.isEmpty()) {
    digestedSample_ = trial.sampleBytes;
    digest_ = sampleDigest(trial.sampleBytes);
  }
  const QString& digest = digest_;
  QSqlQuery insert(db);
  insert.prepare(QStringLiteral(
      "INSERT INTO trials (finished_utc, sample_path, line, sample_sha256, sample_excerpt,"
      " characters, ticks, cps, wpm, accuracy, corrections)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  insert.addBindValue(trial.finished.toUTC().toString(Qt::ISODateWithMs));
  insert.addBindValue(storedPath(trial.samplePath));
  insert.addBindValue(trial.line);
  insert.addBindValue(digest);
  insert.addBindValue(excerpt(trial.sampleBytes));
  insert.addBindValue(trial.characters);
  insert.addBindValue(trial.ticks);
  insert.addBindValue(trial.cps);
  insert.addBindValue(wordsPerMinute(trial.cps));
  insert.addBindValue(trial.accuracy);
  insert.addBindValue(trial.corrections);
  if (!insert.exec()) return fail(insert.lastError());
  const QVariant trialId = insert.lastInsertId();

  QSqlQuery perTrial(db);
  perTrial.prepare(QStringLiteral(
      "INSERT INTO trial_characters (trial_id, character, due, missed) VALUES (?, ?, ?, ?)"));
  QSqlQuery perSample(db);
  perSample.prepare(QStringLiteral(
      "INSERT INTO sample_characters (sample_sha256, character, due, missed) VALUES (?, ?, ?, ?)"
      " ON CONFLICT (sample_sha256, character)"
      " DO UPDATE SET due = due + excluded.due, missed = missed + excluded.missed"));
  for (const auto& [character, counts] : trial.characterMisses) {
    const QString text = characterText(character);
    const auto due = static_cast<qint64>(counts.due);
    const auto missed = static_cast<qint64>(counts.missed);
    perTrial.addBindValue(trialId);
    perTrial.addBindValue(text);
    perTrial.addBindValue(due);
    perTrial.addBindValue(missed);
    if (!perTrial.exec()) return fail(perTrial.lastError());
    perSample.addBindValue(digest);
    perSample.addBindValue(text);
    perSample.addBindValue(due);
    perSample.addBindValue(missed);
    if (!perSample.exec()) return fail(perSample.lastError());
  }
  if (auto error = run(db, QStringLiteral("COMMIT"))) return fail(*error);
  return std::nullopt;
}

}  // namespace history
