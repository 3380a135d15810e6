/*
 * Drives HistoryStore against real SQLite files in a temporary folder and checks the result
 * through connections of its own, so that what counts is what reached the disk. Most tests follow
 * one path: put a file or folder in some state, write knownTrial() through a store, end the store,
 * then query the file with a Reader. The remaining ones look at the path chosen from the
 * environment, at files the store must refuse untouched, and at a file that changes under an open
 * store. Child processes stand in where a test needs another user or a second writer at the same
 * time.
 */
#include <unistd.h>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "history/history_queries.h"
#include "history/history_reader.h"
#include "history/history_store.h"
#include "os/child_process.h"
#include "reading_connection.h"
#include "sqlite_lock.h"

using history::HistoryStore;
using history::TrialRecord;
using history::WriteOutcome;
using history::fixture::Reader;
using Result = history::WriteOutcome::Result;

// Lets a QVariant hold the enum, which is how QTest carries the column "result" from a data
// function to its test.
Q_DECLARE_METATYPE(Result)

namespace {

// A trial of known values: "abc" typed in 1.50 s with one miss of 'b'.
TrialRecord knownTrial() {
  // The numbers agree with one another: 150 ticks are 1.50 s, 3 characters in 1.5 s are 2 cps, and
  // 1 miss out of 1 + 2 + 1 = 4 characters due leaves an accuracy of 0.75. Change one and the
  // others, and the values the tests expect, have to follow.
  TrialRecord trial;
  trial.finished = QDateTime(QDate(2026, 12, 1), QTime(9, 30, 15, 250), Qt::UTC);
  // Relative on purpose of the check in recordsTheTrialsNumbers, which expects the stored path to
  // be absolute, resolved against the current folder.
  trial.samplePath = QStringLiteral("lessons.txt");
  trial.line = 3;
  trial.sampleBytes = QByteArrayLiteral("abc");
  trial.characters = 3;
  trial.ticks = 150;
  trial.cps = 2;
  trial.accuracy = 0.75;
  trial.corrections = 1;
  // Each pair is {due, missed}: 'b' was due twice, once more after its miss.
  trial.characterMisses = {{U'a', {1, 0}}, {U'b', {2, 1}}, {U'c', {1, 0}}};
  return trial;
}

// Drops the error text and startedAnew; tests that look at those call write() themselves.
Result written(HistoryStore& store, const TrialRecord& trial = knownTrial()) {
  return store.write(trial).result;
}

// A path that cannot be opened, such as a folder, gives an empty array. Two such reads compare
// equal, so for a folder it is the list of names beside it that shows whether anything changed.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The Reader is a temporary and ends with this statement, so it is not around during the writes
// that follow.
int trialCount(const QString& path) {
  return Reader(path).value(QStringLiteral("SELECT count(*) FROM trials")).toInt();
}

// The first version's trials table, as the program before the second left it.
const QString kVersionOneTrials = QStringLiteral(
    "CREATE TABLE trials (id INTEGER PRIMARY KEY, finished_utc TEXT NOT NULL,"
    " sample_path TEXT NOT NULL, line INTEGER NOT NULL, sample_sha256 TEXT NOT NULL,"
    " sample_excerpt TEXT NOT NULL, characters INTEGER NOT NULL, ticks INTEGER NOT NULL,"
    " cps REAL NOT NULL, wpm REAL NOT NULL, accuracy REAL NOT NULL, corrections INTEGER NOT "
    "NULL)");

}  // namespace

// QTest runs the slots in the order declared and calls a slot ending in _data first, to fill the
// table for its namesake. All of them share one temporary folder, so each test, and each row that
// makes a file, needs a name no other uses.
class HistoryStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void recordsTheTrialsNumbers();
  void excerptAndDigestFollowTheSample();
  void pathIsInTheUsersDataFolder_data();
  void pathIsInTheUsersDataFolder();
  void dataFolderNotUtf8IsWrittenWhereItIs();
  void refusedFileIsLeftAsItWas_data();
  void refusedFileIsLeftAsItWas();
  void readOnlyFolderIsRefused();
  void deletedOrReplacedFileStartsANewOne_data();
  void deletedOrReplacedFileStartsANewOne();
  void twoInstancesLoseNoTrial();
  void migratesEveryOlderVersion_data();
  void migratesEveryOlderVersion();

 private:
  // Only joins the names and creates nothing. With a name such as "known/history.sqlite" the
  // subfolder is left for the store to make.
  QString pathOf(const QString& name) const { return dir_.filePath(name); }

  // Deleted with all its contents when the test object goes.
  QTemporaryDir dir_;
};

void HistoryStoreTest::recordsTheTrialsNumbers() {
  const QString path = pathOf(QStringLiteral("known/history.sqlite"));
  {
    // The inner block ends the store before the Reader opens the file, so the row is read back
    // from the file and not through the store's connection.
    HistoryStore store(QFile::encodeName(path));
    QVERIFY(!QFile::exists(path));  // nothing before the first trial
    const WriteOutcome outcome = store.write(knownTrial());
    QCOMPARE(outcome.result, Result::written);
    // The write made the file, yet this is false: the flag tells of a history that went missing
    // under the store, not of a first one.
    QVERIFY(!outcome.startedAnew);
  }
  Reader reader(path);
  // The order of the columns here fixes the indexes of row below.
  const QList<QVariant> row = reader.row(QStringLiteral(
      "SELECT finished_utc, sample_path, line, sample_sha256, sample_excerpt, characters, ticks,"
      " cps, wpm, accuracy, corrections FROM trials"));
  QCOMPARE(row.size(), 11);
  QCOMPARE(row[0].toString(), QStringLiteral("2026-12-01T09:30:15.250Z"));
  QCOMPARE(row[1].toString(), QDir::current().absoluteFilePath(QStringLiteral("lessons.txt")));
  QCOMPARE(row[2].toInt(), 3);
  // SHA-256 of "abc", the FIPS 180-2 example.
  QCOMPARE(row[3].toString(),
           QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  QCOMPARE(row[4].toString(), QStringLiteral("abc"));
  QCOMPARE(row[5].toInt(), 3);
  QCOMPARE(row[6].toInt(), 150);
  QCOMPARE(row[7].toDouble(), 2.0);
  QCOMPARE(row[8].toDouble(), 24.0);  // 2 cps * 60 / 5
  QCOMPARE(row[9].toDouble(), 0.75);
  QCOMPARE(row[10].toInt(), 1);
  // The pair given for 'b' in knownTrial(), so due and missed are not swapped on the way.
  QCOMPARE(
      reader.row(QStringLiteral("SELECT due, missed FROM trial_characters WHERE character = 'b'")),
      (QList<QVariant>{2, 1}));
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters")).toInt(), 3);
  // SQLite keeps the WAL mode, the user_version and the application_id in the file itself, so this
  // separate connection sees what the store set.
  QCOMPARE(reader.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  QCOMPARE(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
  QCOMPARE(reader.value(QStringLiteral("PRAGMA application_id")).toInt(), history::kApplicationId);
}

void HistoryStoreTest::excerptAndDigestFollowTheSample() {
  const QString path = pathOf(QStringLiteral("excerpt.sqlite"));
  // 300 two-byte letters: the excerpt is 200 of them, 400 bytes.
  QByteArray cyrillic;
  // Each pass adds one letter, U+042F, as its two UTF-8 bytes, 600 bytes in all. An excerpt cut at
  // 200 bytes would hold only 100 letters and fail the comparison below.
  for (int i = 0; i < 300; ++i) cyrillic += "\xD0\xAF";
  {
    HistoryStore store(QFile::encodeName(path));
    TrialRecord trial = knownTrial();
    trial.sampleBytes = cyrillic;
    QCOMPARE(written(store, trial), Result::written);
    QCOMPARE(written(store, trial),
             Result::written);  // the same array again: the digest taken before
    // Another sample right after a repeated one: a digest kept from the earlier writes must not be
    // used for it.
    trial.sampleBytes = QByteArrayLiteral("abc");
    QCOMPARE(written(store, trial), Result::written);
  }
  Reader reader(path);
  // Three rows are needed here, so the query runs directly on the reader's database. Ids grow with
  // each insert, so ordering by id gives the order of the writes.
  QSqlQuery rows(reader.db());
  QVERIFY(
      rows.exec(QStringLiteral("SELECT sample_excerpt, sample_sha256 FROM trials ORDER BY id")));
  QList<QPair<QString, QString>> read;
  while (rows.next()) read.append({rows.value(0).toString(), rows.value(1).toString()});
  QCOMPARE(read.size(), 3);
  QCOMPARE(read[0].first, QString(200, QChar(0x042F)));
  // The digest is of all 600 bytes, not of the 400 in the excerpt, so samples that differ only
  // after the excerpt still count as different.
  QCOMPARE(read[0].second, history::sampleDigest(cyrillic));
  QCOMPARE(read[1].second, read[0].second);
  QCOMPARE(read[2].first, QStringLiteral("abc"));
  QCOMPARE(read[2].second, history::sampleDigest("abc"));
}

void HistoryStoreTest::pathIsInTheUsersDataFolder_data() {
  QTest::addColumn<QByteArray>("dataHome");  // XDG_DATA_HOME; null: unset
  QTest::addColumn<QByteArray>("path");
  QTest::newRow("XDG_DATA_HOME") << QByteArray("/tmp/data-home")
                                 << QByteArray("/tmp/data-home/typetrial/history.sqlite");
  QTest::newRow("unset") << QByteArray()
                         << QByteArray("/home/ann/.local/share/typetrial/history.sqlite");
  // A relative one would put the history in whatever folder the program
  // started in: the sample's.
  QTest::newRow("relative") << QByteArray("data")
                            << QByteArray("/home/ann/.local/share/typetrial/history.sqlite");
  // Latin-1 e-acute: the bytes are kept, not turned into U+FFFD.
  QTest::newRow("not UTF-8") << QByteArray("/tmp/caf\xE9")
                             << QByteArray("/tmp/caf\xE9/typetrial/history.sqlite");
  // The slash of the root must not be doubled in front of the program's folder.
  QTest::newRow("the root") << QByteArray("/") << QByteArray("/typetrial/history.sqlite");
}

// The environment belongs to the whole process, so both variables are saved, set for the one call
// and put back.
void HistoryStoreTest::pathIsInTheUsersDataFolder() {
  QFETCH(QByteArray, dataHome);
  QFETCH(QByteArray, path);
  const QByteArray savedData = qgetenv("XDG_DATA_HOME");
  const QByteArray savedHome = qgetenv("HOME");
  qputenv("HOME", "/home/ann");
  // Null, not merely empty, stands for unset, both in the rows and in what qgetenv() returns for a
  // variable that does not exist.
  if (dataHome.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", dataHome);
  }
  const QByteArray found = history::defaultHistoryPath();
  qputenv("HOME", savedHome);
  if (savedData.isNull()) {
    qunsetenv("XDG_DATA_HOME");
  } else {
    qputenv("XDG_DATA_HOME", savedData);
  }
  // Compared only after the environment is back: a failing QCOMPARE returns at once and would
  // leave the later tests with the made-up home folder.
  QCOMPARE(found, path);
}

// Where a non-UTF-8 data folder points, the history is made and read: not
// in a folder named with U+FFFD beside it.
void HistoryStoreTest::dataFolderNotUtf8IsWrittenWhereItIs() {
  // Put together as bytes, since a lone 0xE9 is not valid UTF-8 and would not survive a trip
  // through QString.
  const QByteArray folder = QFile::encodeName(dir_.path()) + "/caf\xE9";
  const QByteArray path = folder + "/typetrial/history.sqlite";
  {
    HistoryStore store(path);
    QCOMPARE(written(store), Result::written);
  }
  // Asks the system with the raw bytes; QFile takes its name as a QString and could not name this
  // file.
  QVERIFY(::access(path.constData(), F_OK) == 0);
  QVERIFY(!QFileInfo::exists(QFile::decodeName(folder)));  // no U+FFFD twin
  QCOMPARE(Reader(path).value(QStringLiteral("SELECT count(*) FROM trials")).toInt(), 1);
  // And the window "History" reads it there.
  history::HistoryReader window(path, QStringLiteral("window"));
  // open() returns an error text or nothing, so nullopt means that it worked.
  QCOMPARE(window.open(), std::nullopt);
  QCOMPARE(history::readScope(window.database(), QString()).trials, 1);
}

// The reason is a part of the error text, not the whole of it. The setup statements are run only
// for the kind "sql"; the other kinds leave the list empty.
void HistoryStoreTest::refusedFileIsLeftAsItWas_data() {
  QTest::addColumn<QString>("kind");  // "corrupt", "folder", "locked", or "sql": made by setup
  QTest::addColumn<QStringList>("setup");
  QTest::addColumn<Result>("result");
  QTest::addColumn<QString>("reason");
  const QString another = QStringLiteral("another program's database");
  const QString notes = QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)");
  const QString note = QStringLiteral("INSERT INTO notes (text) VALUES ('keep me')");

  QTest::newRow("a corrupt file") << "corrupt" << QStringList() << Result::failed
                                  << "not a database";
  QTest::newRow("a folder where the file should be")
      << "folder" << QStringList() << Result::failed << "unable to open";
  // Busy is kept apart from failed because it can pass: the test frees this file at the end and
  // the same store writes to it.
  QTest::newRow("a history locked by another")
      << "locked" << QStringList() << Result::busy << "locked";
  // Neither a mark nor a version, but a table. A file with the same two zeros and no table at all
  // is accepted, as the first row of migratesEveryOlderVersion shows, so the tables have to be
  // looked at.
  QTest::newRow("another program's database")
      << "sql" << QStringList{notes, note} << Result::failed << another;
  // Opening it for the header must not switch it to WAL, nor leave a WAL behind.
  QTest::newRow("another program's database in WAL mode")
      << "sql" << QStringList{QStringLiteral("PRAGMA journal_mode = WAL"), notes, note}
      << Result::failed << another;
  // A history of version 2 without the mark is accepted elsewhere in these tests, so a plausible
  // version number alone must not decide.
  QTest::newRow("another program's, with a user_version")
      << "sql" << QStringList{notes, note, QStringLiteral("PRAGMA user_version = 2")}
      << Result::failed << another;
  QTest::newRow("another program's, with a user_version and no table yet")
      << "sql" << QStringList{QStringLiteral("PRAGMA user_version = 1")} << Result::failed
      << another;
  QTest::newRow("another program's, marked as its own")
      << "sql" << QStringList{notes, QStringLiteral("PRAGMA application_id = 1179011410")}
      << Result::failed << another;
  // A table of the same name does not make it ours: an old history has a version too.
  QTest::newRow("another program's, with a table named trials")
      << "sql" << QStringList{QStringLiteral("CREATE TABLE trials (name TEXT)")} << Result::failed
      << another;
  // It carries our mark, so the version is the only ground left to refuse it. The error has to
  // quote that version.
  QTest::newRow("a history of a newer version")
      << "sql"
      << QStringList{kVersionOneTrials,
                     QStringLiteral("PRAGMA application_id = %1").arg(history::kApplicationId),
                     QStringLiteral("PRAGMA user_version = 99")}
      << Result::failed << "newer version (99)";
}

// Notes the file's bytes and the names beside it, tries two writes, then expects the same bytes
// and names. The locked row goes on instead to show that the store recovers.
void HistoryStoreTest::refusedFileIsLeftAsItWas() {
  QFETCH(QString, kind);
  QFETCH(QStringList, setup);
  QFETCH(Result, result);
  QFETCH(QString, reason);
  // A folder for each row, named after its tag, so that the listing below sees the files of this
  // row alone.
  const QString path =
      pathOf(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral("/history.sqlite"));
  QDir().mkpath(QFileInfo(path).absolutePath());
  // Declared outside the branches because the lock must last through both refused writes; null for
  // the other kinds, which the end of the test goes by.
  std::unique_ptr<history::fixture::SqliteLock> lock;
  if (kind == QStringLiteral("corrupt")) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 4096 bytes without the header SQLite looks for. The QFile closes at the end of this branch,
    // so they are on file before the store comes.
    file.write(QByteArray(4096, 'x'));
  } else if (kind == QStringLiteral("folder")) {
    QDir().mkpath(path);
  } else if (kind == QStringLiteral("locked")) {
    {
      // A proper history with one trial, its store ended before the lock is taken, so that only
      // the lock stands in the way.
      HistoryStore first(QFile::encodeName(path));
      QCOMPARE(written(first), Result::written);
    }
    lock = std::make_unique<history::fixture::SqliteLock>(path);
    QVERIFY2(lock->held(), lock->said().constData());
  } else {
    // run() returns the error text, empty when every statement succeeded.
    QCOMPARE(Reader(path).run(setup), QString());
  }
  const QByteArray before = contents(path);
  // Names only: this catches a -wal, -shm or journal file left behind, which the bytes of the
  // database itself would not show.
  const QStringList beside =
      QDir(QFileInfo(path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);

  HistoryStore store(QFile::encodeName(path));
  // Milliseconds. Short, as both writes to the locked file wait this long before they give up.
  store.setBusyTimeout(100);
  const WriteOutcome outcome = store.write(knownTrial());
  QCOMPARE(outcome.result, result);
  QVERIFY2(outcome.error.startsWith(path + u':'), qPrintable(outcome.error));
  QVERIFY2(outcome.error.contains(reason), qPrintable(outcome.error));
  // The first refusal must not leave the store half open, or with tables made, such that a second
  // write gets through.
  QCOMPARE(store.write(knownTrial()).result, result);  // and again, as it was
  if (!lock) {
    // Read only with no connection open: closing any descriptor of the file
    // would drop the locks SQLite holds on it.
    QCOMPARE(contents(path), before);
    QCOMPARE(
        QDir(QFileInfo(path).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        beside);
    return;
  }
  // Free again: the same store writes the next trial.
  lock->release();
  QCOMPARE(written(store), Result::written);
  // The trial from the setup and the one just written: the two refused ones are not kept back and
  // added later.
  QCOMPARE(trialCount(path), 2);
}

void HistoryStoreTest::readOnlyFolderIsRefused() {
  const QString folder = pathOf(QStringLiteral("readonly"));
  QDir().mkpath(folder);
  // Reading and entering are allowed, writing is not, for the owner and for others.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
  // QTemporaryDir makes its folder for the owner alone. Without this the other user could not even
  // reach the read-only folder, and the write would fail for the wrong reason.
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFileDevice::ExeOther);
  // The store has to make "sub" first, and that is the step the permissions forbid.
  const QString path = folder + QStringLiteral("/sub/history.sqlite");
  // Permissions do not hold root back, so the write runs as nobody, in a child because the test
  // process must keep its own user. Only a string comes back, so the result is put in front of the
  // error and checked here.
  const std::string outcome = os::fixture::inChild([&] {
    os::fixture::becomeNobody();
    HistoryStore store(QFile::encodeName(path));
    const WriteOutcome first = store.write(knownTrial());
    return (first.result == Result::failed ? std::string("failed: ")
                                           : std::string("not failed: ")) +
           first.error.toStdString();
  });
  QVERIFY2(outcome.starts_with("failed: " + path.toStdString() + ": its folder cannot be made"),
           outcome.c_str());
  QVERIFY(QDir(folder).isEmpty());
}

void HistoryStoreTest::deletedOrReplacedFileStartsANewOne_data() {
  // Picks the change made in the test and also names the row's folder.
  QTest::addColumn<QString>("how");
  QTest::addColumn<int>("trialsAfter");  // in the file at the path, after two more trials
  // rm -r ~/.local/share/typetrial, as the README suggests for a fresh start.
  QTest::newRow("the data folder deleted") << "folder" << 2;
  QTest::newRow("the file deleted with its WAL") << "file" << 2;
  // The WAL left behind holds the old file's pages: a new file opened with
  // it would show them, or be malformed.
  QTest::newRow("the file alone deleted") << "alone" << 2;
  // mv of it to keep: the one moved away holds its trials, WAL and all.
  QTest::newRow("the file moved away") << "moved" << 2;
  // mv of another history over it: the trials go on into that one.
  QTest::newRow("the file replaced by another history") << "replaced" << 5 + 2;
}

// On Unix a deleted or renamed file lives on for whoever has it open. A store that trusted its
// open connection would go on writing, without an error, to a file no longer at the path; the
// store and the window must both notice and change over.
void HistoryStoreTest::deletedOrReplacedFileStartsANewOne() {
  QFETCH(QString, how);
  QFETCH(int, trialsAfter);
  const QString folder = pathOf(how);
  const QString path = folder + QStringLiteral("/typetrial/history.sqlite");
  // Kept alive through the change, so that its connection is still on the old file when the next
  // trial comes.
  HistoryStore store(QFile::encodeName(path));
  QCOMPARE(written(store), Result::written);
  // The window "History" open on it all along.
  history::HistoryReader window(QFile::encodeName(path), QStringLiteral("window"));
  QCOMPARE(window.open(), std::nullopt);
  // The state before the change, without which the same check after it would prove nothing. The
  // argument is the name the window's reader was given.
  QVERIFY(!history::databaseFileMoved(QStringLiteral("window")));

  if (how == QStringLiteral("folder")) {
    QVERIFY(QDir(folder + QStringLiteral("/typetrial")).removeRecursively());
  } else if (how == QStringLiteral("file")) {
    // The empty suffix is the database file itself.
    for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(suffix));
  } else if (how == QStringLiteral("alone")) {
    // SQLite removes the WAL when the last connection closes, so it is there only because the
    // store and the window are still open. Checked first, or the row would not test a WAL left
    // behind.
    QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
    QVERIFY(QFile::remove(path));
  } else if (how == QStringLiteral("moved")) {
    // Renames the database file alone; its -wal and -shm stay under the old name.
    QVERIFY(::rename(QFile::encodeName(path).constData(),
                     QFile::encodeName(folder + QStringLiteral("/kept.sqlite")).constData()) == 0);
  } else {
    const QString other = folder + QStringLiteral("/other.sqlite");
    {
      // Under a name of its own, as the first store is still in use. The block ends it before the
      // rename: SQLite merges the WAL into the file at the last close, and the rename carries only
      // the file.
      HistoryStore another(QFile::encodeName(other), QStringLiteral("other"));
      for (int i = 0; i < 5; ++i) QCOMPARE(written(another), Result::written);
    }
    // rename() replaces the file at the target in one step, where QFile::rename() refuses a target
    // that exists.
    QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) ==
            0);
  }
  QVERIFY(history::databaseFileMoved(QStringLiteral("window")));

  const WriteOutcome first = store.write(knownTrial());
  QCOMPARE(first.result, Result::written);
  // True for the replaced file as well, though the store finds a history there and creates none:
  // it tells that the trials go on in another file than before.
  QVERIFY(first.startedAnew);
  const WriteOutcome second = store.write(knownTrial());
  QCOMPARE(second.result, Result::written);
  QVERIFY(!second.startedAnew);  // told with the first only
  QCOMPARE(trialCount(path), trialsAfter);
  // The window lets the file it held go for the one at the path.
  QCOMPARE(window.open(), std::nullopt);
  QVERIFY(!history::databaseFileMoved(QStringLiteral("window")));
  QCOMPARE(history::readScope(window.database(), QString()).trials, trialsAfter);
  if (how == QStringLiteral("moved")) {
    // The -wal did not move along, so the trial written before the move must have got into the
    // kept file by now, or it would be lost.
    QCOMPARE(trialCount(folder + QStringLiteral("/kept.sqlite")), 1);
  }
}

// Neither the folder nor the file exists yet, so the two processes may also meet while making the
// file and its tables, not only while adding trials.
void HistoryStoreTest::twoInstancesLoseNoTrial() {
  const QString path = pathOf(QStringLiteral("two/history.sqlite"));
  constexpr int kEach = 200;
  const auto writer = [&](int instance) {
    // Copies instance and path, since this inner function is run after the call of writer() has
    // returned; a reference to instance would dangle.
    return [=] {
      HistoryStore store(QFile::encodeName(path));
      for (int i = 0; i < kEach; ++i) {
        TrialRecord trial = knownTrial();
        // 1000 to 1199 for the first and 2000 to 2199 for the second: no number occurs twice, so
        // the count of distinct lines below is 400 only if every trial arrived.
        trial.line = instance * 1000 + i;
        const WriteOutcome outcome = store.write(trial);
        if (outcome.result != Result::written)
          return "trial " + std::to_string(i) + ": " + outcome.error.toStdString();
      }
      // A std::string, not a literal, as both returns of the lambda must have the same type.
      return std::string("all written");
    };
  };
  // Both are started before either is waited for, so that their writes overlap.
  os::fixture::ChildProcess first(writer(1));
  os::fixture::ChildProcess second(writer(2));
  for (os::fixture::ChildProcess* child : {&first, &second}) {
    const std::string outcome = child->wait();
    QVERIFY2(outcome == "all written", outcome.c_str());
  }
  Reader reader(path);
  QCOMPARE(reader.value(QStringLiteral("SELECT count(DISTINCT line) FROM trials")).toInt(),
           2 * kEach);
  // 400 trials with a row each for 'a', 'b' and 'c': 1200. Fewer would mean a trial stored without
  // its characters.
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters")).toInt(),
           2 * kEach * 3);
  // One sum for the sample, which both processes add to: 400 trials with 'b' due twice make 800.
  // Had one read the sum and stored it after the other's addition, it would be less.
  QCOMPARE(reader.value(QStringLiteral("SELECT due FROM sample_characters WHERE character = 'b'"))
               .toInt(),
           2 * kEach * 2);
}

void HistoryStoreTest::migratesEveryOlderVersion_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QStringList>("schema");
  // Names no columns, so the values follow the order in kVersionOneTrials. With the id 7 it sorts
  // before the trial the test adds.
  const QString oldTrial = QStringLiteral(
      "INSERT INTO trials VALUES (7, '2026-11-01T08:00:00.000Z', '/old.txt', 1, 'x', 'old', 10,"
      " 500, 2, 24, 1, 0)");
  // The old trial has no rows in the two tables of characters, which the count of trial_characters
  // in the test relies on.
  const QStringList versionTwo = {
      kVersionOneTrials,
      oldTrial,
      QStringLiteral("CREATE TABLE trial_characters (trial_id INTEGER NOT NULL REFERENCES"
                     " trials(id) ON DELETE CASCADE, character TEXT NOT NULL, due INTEGER"
                     " NOT NULL, missed INTEGER NOT NULL, PRIMARY KEY (trial_id,"
                     " character)) WITHOUT ROWID"),
      QStringLiteral("CREATE TABLE sample_characters (sample_sha256 TEXT NOT NULL,"
                     " character TEXT NOT NULL, due INTEGER NOT NULL, missed INTEGER NOT"
                     " NULL, PRIMARY KEY (sample_sha256, character)) WITHOUT ROWID"),
      QStringLiteral("CREATE INDEX trials_by_sample ON trials (sample_sha256, finished_utc)"),
      QStringLiteral("CREATE INDEX trials_by_time ON trials (finished_utc)"),
  };
  // The ten indexes of version 3: the two above and the eight added here, each entry being a name
  // and what it covers.
  QStringList versionThree = versionTwo;
  for (const char* index :
       {"trials_by_excerpt ON trials (sample_excerpt)", "trials_by_line ON trials (line)",
        "trials_by_characters ON trials (characters)", "trials_by_ticks ON trials (ticks)",
        "trials_by_wpm ON trials (wpm)", "trials_by_accuracy ON trials (accuracy)",
        "trials_by_corrections ON trials (corrections)",
        "trials_by_sample_ticks ON trials (sample_sha256, ticks)"}) {
    versionThree << QStringLiteral("CREATE INDEX ") + QLatin1String(index);
  }
  const QString mark = QStringLiteral("PRAGMA application_id = %1").arg(history::kApplicationId);
  // Each file as that version of the program left it, written out here, not
  // taken from the program's own list of steps. The programs before the
  // mark left none, and such a history is ours all the same.
  QTest::newRow("a file of no tables (version 0)") << 0 << QStringList{};
  QTest::newRow("the trials alone (version 1)")
      << 1 << QStringList{kVersionOneTrials, oldTrial, QStringLiteral("PRAGMA user_version = 1")};
  QTest::newRow("the misses and two indexes (version 2)")
      << 2 << versionTwo + QStringList{QStringLiteral("PRAGMA user_version = 2")};
  QTest::newRow("version 2, marked")
      << 2 << versionTwo + QStringList{QStringLiteral("PRAGMA user_version = 2"), mark};
  // This version from before the mark: only marked.
  QTest::newRow("an index a column (version 3)")
      << 3 << versionThree + QStringList{QStringLiteral("PRAGMA user_version = 3")};
}

// Builds the old file, writes one trial, which is what brings the file up to date, and checks the
// version, the old data and the indexes.
void HistoryStoreTest::migratesEveryOlderVersion() {
  QFETCH(int, version);
  QFETCH(QStringList, schema);
  const QString path =
      pathOf(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".sqlite"));
  QCOMPARE(Reader(path).run(schema), QString());
  // Makes sure the setup gave the version the row claims, before the store changes it.
  QCOMPARE(Reader(path).value(QStringLiteral("PRAGMA user_version")).toInt(), version);
  {
    HistoryStore store(QFile::encodeName(path));
    QCOMPARE(written(store), Result::written);
  }
  Reader reader(path);
  QCOMPARE(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
  QCOMPARE(reader.value(QStringLiteral("PRAGMA application_id")).toInt(), history::kApplicationId);
  // The old trial is still there, ahead of the new one. The file of version 0 had none to keep.
  QCOMPARE(reader
               .value(QStringLiteral("SELECT group_concat(sample_excerpt) FROM (SELECT "
                                     "sample_excerpt FROM trials ORDER BY id)"))
               .toString(),
           version == 0 ? QStringLiteral("abc") : QStringLiteral("old,abc"));
  // Those of the new trial only: the migration invents no characters for a trial that was stored
  // without them.
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters")).toInt(), 3);
  // What the window "History" sorts and adds up by, whichever version it was.
  const QStringList indexes = {
      QStringLiteral("trials_by_sample"),      QStringLiteral("trials_by_time"),
      QStringLiteral("trials_by_excerpt"),     QStringLiteral("trials_by_line"),
      QStringLiteral("trials_by_characters"),  QStringLiteral("trials_by_ticks"),
      QStringLiteral("trials_by_wpm"),         QStringLiteral("trials_by_accuracy"),
      QStringLiteral("trials_by_corrections"), QStringLiteral("trials_by_sample_ticks")};
  // The exact number, so an index too many fails as well; the loop after it then names the one
  // that is missing.
  QCOMPARE(reader
               .value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
                                     " AND name LIKE 'trials_by_%'"))
               .toInt(),
           indexes.size());
  for (const QString& index : indexes) {
    QVERIFY2(
        reader.value(
                  QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '%1'").arg(index))
                .toInt() == 1,
        qPrintable(index));
  }
}

// Sets up a QCoreApplication without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(HistoryStoreTest)
#include "history_store_test.moc"
