#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <map>
#include <optional>

#include "core/typing_accuracy.h"
#include "core/typing_speed.h"

namespace history {

// One completed trial that gave a result row, as the history keeps it.
struct TrialRecord {
  QDateTime finished = QDateTime::currentDateTimeUtc();
  QString samplePath;  // made absolute when written
  int line = 1;        // the sample's line in its file, from 1
  // The sample as typed, UTF-8: its digest and excerpt. Read while the
  // record is written and never kept, so it may be raw data of the caller's.
  QByteArray sampleBytes;
  qint64 characters = 0;   // as the row counts them
  qint64 ticks = 0;        // 10 ms ticks the trial took
  double cps = 0;          // the row's rate, exact
  double accuracy = 1;     // TypingAccuracy::accuracy()
  qint64 corrections = 0;  // TypingAccuracy::corrections()
  std::map<char32_t, trial::CharacterMisses> characterMisses;
  // Each matched character's key intervals (KeySpeed); every character here
  // is among characterMisses, where it was due.
  std::map<char32_t, trial::KeyIntervals> keyIntervals;
};

// The digest a sample is known by: SHA-256 of its bytes, lower-case hex.
QString sampleDigest(const QByteArray& sampleBytes);

// Words per minute from characters per second, a word being five characters.
constexpr double wordsPerMinute(double cps) {
  return cps * 60 / 5;
}

// The file of the history: history.sqlite in the user's data folder,
// $XDG_DATA_HOME/typetrial/ (~/.local/share/typetrial/ by default).
QString defaultHistoryPath();

// How long a write waits for another instance's transaction to end. It is
// the window's thread that waits; another instance holds the file for a few
// milliseconds a trial.
constexpr int kDefaultBusyTimeoutMs = 2000;

// The newest schema this program writes, kept in PRAGMA user_version.
constexpr int kSchemaVersion = 3;

// The history of trials in an SQLite file, opened at the first record and
// never before, through one named Qt SQL connection of this thread.
//
// A failing history is told once: record() returns the error text the first
// time writing fails and nothing after (it still tries each trial, so a
// database that was locked for a while takes later trials again). Nothing
// it does touches the trial, its row, the best or best.txt.
class HistoryStore {
 public:
  explicit HistoryStore(QString filePath = defaultHistoryPath(),
                        QString connectionName = QStringLiteral("typetrial-history"));
  ~HistoryStore();
  HistoryStore(const HistoryStore&) = delete;
  HistoryStore& operator=(const HistoryStore&) = delete;

  const QString& filePath() const { return filePath_; }

  // How long a write waits for another instance's transaction; before the
  // first record only.
  void setBusyTimeout(int milliseconds) { busyTimeoutMs_ = milliseconds; }

  // Off: record() writes nothing and creates no file. On by default.
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }

  // Writes the trial in one transaction; the error text to show, once, when
  // it cannot be written.
  std::optional<QString> record(const TrialRecord& trial);

 private:
  // Opens and migrates the file; an error text when it cannot.
  std::optional<QString> open();
  std::optional<QString> write(const TrialRecord& trial);

  QString filePath_;
  QString connectionName_;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
  bool enabled_ = true;
  bool opened_ = false;
  bool told_ = false;
};

// Opens path under connectionName (WAL, a busy timeout) and brings its schema
// to kSchemaVersion. An error text when it cannot; then the connection is
// removed again. For the store and the history window alike.
std::optional<QString> openHistoryDatabase(const QString& path, const QString& connectionName,
                                           int busyTimeoutMs = kDefaultBusyTimeoutMs);

}  // namespace history
