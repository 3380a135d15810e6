#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/typing_accuracy.h"

namespace history {

// The sample path of a drill's trials, which have no file: a name no
// absolute path can be.
inline constexpr char kDrillSamplePath[] = "drill";

// One completed trial that gave a result row, as the history keeps it.
struct TrialRecord {
  QDateTime finished = QDateTime::currentDateTimeUtc();
  QString samplePath;  // made absolute when written; kDrillSamplePath for a drill
  int line = 1;        // the sample's line in its file, from 1
  // The sample as typed, UTF-8: its digest and excerpt. Hand over the same
  // QByteArray (a shared copy) trial after trial and its digest is taken once.
  QByteArray sampleBytes;
  qint64 characters = 0;   // as the row counts them
  qint64 ticks = 0;        // 10 ms ticks the trial took
  double cps = 0;          // the row's rate, exact
  double accuracy = 1;     // TypingAccuracy::accuracy()
  qint64 corrections = 0;  // TypingAccuracy::corrections()
  std::map<char32_t, trial::CharacterMisses> characterMisses;
};

// The digest a sample is known by: SHA-256 of its bytes, lower-case hex.
QString sampleDigest(const QByteArray& sampleBytes);

// Words per minute from characters per second, a word being five characters.
constexpr double wordsPerMinute(double cps) {
  return cps * 60 / 5;
}

// The file of the history: history.sqlite in the user's data folder,
// $XDG_DATA_HOME/typetrial/ (~/.local/share/typetrial/ by default). A path
// here is the file system's bytes, which need not be UTF-8 (QFile::encodeName
// of a QString path); empty when the user has no home at all.
QByteArray defaultHistoryPath();

// How long a statement waits for another connection's transaction to end;
// another instance holds the file for a few milliseconds a trial.
constexpr int kDefaultBusyTimeoutMs = 2000;

// The newest schema this program writes, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 3;

// What a history of this program carries in PRAGMA application_id: "TyTr".
// A file without it is another program's database, unless it is empty or a
// history from before the mark (user_version > 0 and our trials table).
constexpr std::int32_t kApplicationId = 0x54795472;

// What became of a trial handed to the store.
struct WriteOutcome {
  enum class Result {
    written,
    busy,    // another connection holds the file: the same trial may be tried again
    failed,  // the file cannot take it as it is
  };
  Result result = Result::written;
  QString error;  // the file and why, when not written
  // The open file had been deleted or replaced; a new one was begun at the
  // path, and this trial went into it.
  bool startedAnew = false;
};

// The history of trials in an SQLite file, opened at the first write and
// never before, through one named Qt SQL connection of the thread that
// writes. A file that is another program's (see kApplicationId), or of a
// newer version, is refused and left byte for byte as it was. Nothing it does
// touches the trial, its row, the best or best.txt.
class HistoryStore {
  Q_DECLARE_TR_FUNCTIONS(history::HistoryStore)

 public:
  explicit HistoryStore(QByteArray filePath = defaultHistoryPath(),
                        QString connectionName = QStringLiteral("typetrial-history"));
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const QByteArray& filePath() const { return filePath_; }

  // How long a write waits for another instance's transaction; before the
  // first write only.
  void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  // Writes the trial in one transaction, into a new file when the open one
  // was deleted or replaced since.
  WriteOutcome write(const TrialRecord& trial);

 private:
  struct Failure {
    QString text;
    bool busy = false;
  };
  std::optional<Failure> open();
  void close();
  // Closes a file found deleted or replaced, leaving nothing of it at the path.
  void letGo();
  std::optional<Failure> insertTrial(const TrialRecord& trial);

  QByteArray filePath_;
  QString connectionName_;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
  bool opened_ = false;
  bool startingAnew_ = false;  // the open file was found gone; not yet told
  // The WAL and shared-memory files of the open file, as they were at the open.
  struct Companion {
    QByteArray path;
    quint64 device = 0;
    quint64 inode = 0;
  };
  std::vector<Companion> companions_;
  // The last sample recorded, shared with the caller's copy, and its digest.
  QByteArray digestedSample_;
  QString digest_;
};

// Whose the file open in db is, by its mark, version and tables, read in one
// snapshot and writing nothing: refusal tells why it is not to be written
// nor read (another program's, or of a newer version), and stays empty for
// a history of ours, of this version or an older one, marked or not, or an
// empty file. The error when the file cannot be read at all.
std::optional<QSqlError> readRefusal(QSqlDatabase& db, const QByteArray& path, QString& refusal);

// The name a connection to path is opened by, its QSqlDatabase::databaseName().
QString databaseName(const QByteArray& path);

// Whether the file open under connectionName was deleted or replaced since it
// was opened: the file the connection holds (SQLite's fstat of it at the
// open) is no longer the one at its path.
bool databaseFileMoved(const QString& connectionName);

}  // namespace history
