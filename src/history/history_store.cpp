#include "history/history_store.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <QVariant>
#include <chrono>
#include <string>
#include <string_view>

#include "core/character_count.h"

namespace history {
namespace {

// How much of the sample the history keeps as text, in characters.
constexpr qsizetype kExcerptCharacters = 200;
// How often a lost race for a new file is tried again.
constexpr unsigned long kBusyRetryMs = 10;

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
  // How long each character took to type: the sum of its keys' intervals
  // and how many keys were timed, per trial and per sample.
  static const QStringList version3 = {
      QStringLiteral("ALTER TABLE trial_characters ADD COLUMN key_seconds REAL NOT NULL DEFAULT 0"),
      QStringLiteral(
          "ALTER TABLE trial_characters ADD COLUMN keys_timed INTEGER NOT NULL DEFAULT 0"),
      QStringLiteral(
          "ALTER TABLE sample_characters ADD COLUMN key_seconds REAL NOT NULL DEFAULT 0"),
      QStringLiteral(
          "ALTER TABLE sample_characters ADD COLUMN keys_timed INTEGER NOT NULL DEFAULT 0"),
  };
  static const QStringList* const versions[] = {&version1, &version2, &version3};
  static_assert(std::size(versions) == kSchemaVersion);
  return *versions[toVersion - 1];
}

QString errorText(const QString& path, const QSqlError& error) {
  const QString reason = error.databaseText().isEmpty() ? error.text() : error.databaseText();
  return QStringLiteral("%1: %2").arg(path, reason);
}

QString writeError(const QString& reason) {
  return QStringLiteral("The history cannot be written to ") + reason;
}

// Runs a statement that needs no values; its error, if any.
std::optional<QSqlError> run(QSqlDatabase& db, const QString& statement) {
  QSqlQuery query(db);
  if (query.exec(statement)) return std::nullopt;
  return query.lastError();
}

std::optional<QSqlError> migrate(QSqlDatabase& db, const QString& path, QString& newerError) {
  // IMMEDIATE: two instances opening a new file at once must not both create it.
  if (auto error = run(db, QStringLiteral("BEGIN IMMEDIATE"))) return error;
  QSqlQuery version(db);
  if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next()) {
    const QSqlError error = version.lastError();
    run(db, QStringLiteral("ROLLBACK"));
    return error;
  }
  const int current = version.value(0).toInt();
  version.finish();
  if (current > kSchemaVersion) {
    run(db, QStringLiteral("ROLLBACK"));
    newerError = QStringLiteral("%1: it is of a newer version (%2)").arg(path).arg(current);
    return std::nullopt;
  }
  for (int to = current + 1; to <= kSchemaVersion; ++to) {
    for (const QString& statement : migration(to)) {
      if (auto error = run(db, statement)) {
        run(db, QStringLiteral("ROLLBACK"));
        return error;
      }
    }
  }
  if (current < kSchemaVersion) {
    // PRAGMA takes no bound values; the number is ours, not the user's.
    if (auto error = run(db, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion))) {
      run(db, QStringLiteral("ROLLBACK"));
      return error;
    }
  }
  return run(db, QStringLiteral("COMMIT"));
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

// Brings an open file to the schema of this program, in WAL mode; newer
// tells why a newer program's file is left as it is.
std::optional<QSqlError> prepare(QSqlDatabase& db, const QString& path, QString& newer) {
  // A newer program's file is left exactly as it is, journal mode too.
  QSqlQuery version(db);
  if (version.exec(QStringLiteral("PRAGMA user_version")) && version.next() &&
      version.value(0).toInt() > kSchemaVersion) {
    newer =
        QStringLiteral("%1: it is of a newer version (%2)").arg(path).arg(version.value(0).toInt());
  }
  version.finish();
  std::optional<QSqlError> error;
  if (newer.isEmpty()) error = run(db, QStringLiteral("PRAGMA journal_mode = WAL"));
  if (!error && newer.isEmpty()) error = run(db, QStringLiteral("PRAGMA foreign_keys = ON"));
  if (!error && newer.isEmpty()) error = migrate(db, path, newer);
  return error;
}

bool isBusy(const QSqlError& error) {
  // SQLITE_BUSY and SQLITE_LOCKED
  return error.nativeErrorCode() == QStringLiteral("5") ||
         error.nativeErrorCode() == QStringLiteral("6");
}

}  // namespace

QString sampleDigest(const QByteArray& sampleBytes) {
  return QString::fromLatin1(
      QCryptographicHash::hash(sampleBytes, QCryptographicHash::Sha256).toHex());
}

QString defaultHistoryPath() {
  // AppDataLocation is <data home>/<organisation>/<application>; with no
  // organisation it is <data home>/<application>, so the folder is
  // typetrial whatever the program file is called.
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return dataHome + QStringLiteral("/typetrial/history.sqlite");
}

std::optional<QString> openHistoryDatabase(const QString& path, const QString& connectionName,
                                           int busyTimeoutMs) {
  std::optional<QString> failure;
  {
    QSqlDatabase db = QSqlDatabase::contains(connectionName)
                          ? QSqlDatabase::database(connectionName, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.isValid()) {
      failure = QStringLiteral("%1: Qt's SQLite driver is missing").arg(path);
    } else if (!db.open()) {
      failure = errorText(path, db.lastError());
    } else {
      QString newer;
      std::optional<QSqlError> error = prepare(db, path, newer);
      // Switching a new file to WAL can meet another instance doing the
      // same, and SQLite then answers "locked" at once, without waiting.
      QElapsedTimer waited;
      waited.start();
      while (error && isBusy(*error) && waited.elapsed() < busyTimeoutMs) {
        QThread::msleep(kBusyRetryMs);
        error = prepare(db, path, newer);
      }
      if (error) failure = errorText(path, *error);
      if (!newer.isEmpty()) failure = newer;
      if (failure) db.close();
    }
  }
  if (failure) QSqlDatabase::removeDatabase(connectionName);
  return failure;
}

HistoryStore::HistoryStore(QString filePath, QString connectionName)
    : filePath_(std::move(filePath)), connectionName_(std::move(connectionName)) {}

HistoryStore::~HistoryStore() {
  if (!opened_) return;
  QSqlDatabase::database(connectionName_, false).close();
  QSqlDatabase::removeDatabase(connectionName_);
}

std::optional<QString> HistoryStore::record(const TrialRecord& trial) {
  if (!enabled_) return std::nullopt;
  std::optional<QString> error = opened_ ? std::nullopt : open();
  if (!error) error = write(trial);
  if (!error || told_) return std::nullopt;
  told_ = true;
  return writeError(*error);
}

std::optional<QString> HistoryStore::open() {
  const QString folder = QFileInfo(filePath_).absolutePath();
  if (!QDir().mkpath(folder)) {
    return QStringLiteral("%1: its folder cannot be made").arg(filePath_);
  }
  if (auto error = openHistoryDatabase(filePath_, connectionName_, busyTimeoutMs_)) return error;
  opened_ = true;
  return std::nullopt;
}

std::optional<QString> HistoryStore::write(const TrialRecord& trial) {
  QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
  const auto fail = [&](const QSqlError& error) -> std::optional<QString> {
    run(db, QStringLiteral("ROLLBACK"));
    return errorText(filePath_, error);
  };
  if (auto error = run(db, QStringLiteral("BEGIN IMMEDIATE"))) return errorText(filePath_, *error);

  const QString digest = sampleDigest(trial.sampleBytes);
  QSqlQuery insert(db);
  insert.prepare(QStringLiteral(
      "INSERT INTO trials (finished_utc, sample_path, line, sample_sha256, sample_excerpt,"
      " characters, ticks, cps, wpm, accuracy, corrections)"
      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  insert.addBindValue(trial.finished.toUTC().toString(Qt::ISODateWithMs));
  // A sample without a file (none could be read) is kept with an empty path:
  // a null one would break the column's NOT NULL and lose the trial.
  insert.addBindValue(trial.samplePath.isEmpty() ? QStringLiteral("")
                                                 : QFileInfo(trial.samplePath).absoluteFilePath());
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
  perTrial.prepare(
      QStringLiteral("INSERT INTO trial_characters (trial_id, character, due, missed, key_seconds,"
                     " keys_timed) VALUES (?, ?, ?, ?, ?, ?)"));
  QSqlQuery perSample(db);
  perSample.prepare(QStringLiteral(
      "INSERT INTO sample_characters (sample_sha256, character, due, missed, key_seconds,"
      " keys_timed) VALUES (?, ?, ?, ?, ?, ?)"
      " ON CONFLICT (sample_sha256, character)"
      " DO UPDATE SET due = due + excluded.due, missed = missed + excluded.missed,"
      " key_seconds = key_seconds + excluded.key_seconds,"
      " keys_timed = keys_timed + excluded.keys_timed"));
  for (const auto& [character, counts] : trial.characterMisses) {
    const QString text = characterText(character);
    const auto due = static_cast<qint64>(counts.due);
    const auto missed = static_cast<qint64>(counts.missed);
    const auto timed = trial.keyIntervals.find(character);
    const trial::KeyIntervals intervals =
        timed == trial.keyIntervals.end() ? trial::KeyIntervals{} : timed->second;
    const double keySeconds = std::chrono::duration<double>(intervals.sum).count();
    const auto keysTimed = static_cast<qint64>(intervals.count);
    perTrial.addBindValue(trialId);
    perTrial.addBindValue(text);
    perTrial.addBindValue(due);
    perTrial.addBindValue(missed);
    perTrial.addBindValue(keySeconds);
    perTrial.addBindValue(keysTimed);
    if (!perTrial.exec()) return fail(perTrial.lastError());
    perSample.addBindValue(digest);
    perSample.addBindValue(text);
    perSample.addBindValue(due);
    perSample.addBindValue(missed);
    perSample.addBindValue(keySeconds);
    perSample.addBindValue(keysTimed);
    if (!perSample.exec()) return fail(perSample.lastError());
  }
  if (auto error = run(db, QStringLiteral("COMMIT"))) return fail(*error);
  return std::nullopt;
}

}  // namespace history
