// The history as the window "History" reads it: a read-only connection that
// opens beside a writer and in a folder it cannot write to, and the table,
// totals and chart read through it, sorted by SQL a page at a time.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <functional>

#include "history/history_queries.h"
#include "history/history_reader.h"
#include "history/history_store.h"
#include "history/history_table_model.h"
#include "history_fixture.h"
#include "os/child_process.h"
#include "reading_connection.h"

using history::HistoryReader;
using history::HistoryTableModel;
using history::TrialRecord;
using history::fixture::trialOf;

namespace {

// Reads the database file alone, not the -wal beside it. A file that cannot be opened gives the
// same empty array as an empty one.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Another process in the middle of writing a trial to the history: its
// transaction holds the write lock until this object goes.
class WriterInTheMiddle {
 public:
  // Forks, so that the lock belongs to another process, and returns only once the child has said
  // whether it got it. A QVERIFY that fails here leaves just the constructor, so tests must check
  // held() themselves.
  explicit WriterInTheMiddle(const QString& path) {
    // The child answers through ready; the parent lets it go by closing release.
    int ready[2], release[2];
    QVERIFY(::pipe(ready) == 0 && ::pipe(release) == 0);
    pid_ = ::fork();
    // The child closes the ends it does not use. Had it kept release[1], its own copy would hold
    // that pipe open and its read below would never end. It leaves by _exit, so none of the test's
    // destructors or exit handlers run twice.
    if (pid_ == 0) {
      ::close(ready[0]);
      ::close(release[1]);
      bool locked = false;
      {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        locked = db.open() && query.exec(QStringLiteral("BEGIN IMMEDIATE")) &&
                 query.exec(QStringLiteral("UPDATE trials SET line = 99"));
        char answer = locked ? '1' : '0';
        [[maybe_unused]] const ssize_t told = ::write(ready[1], &answer, 1);
        // Nothing is ever written to this pipe: the read returns 0 when the parent closes its end,
        // or when the parent dies.
        [[maybe_unused]] const ssize_t released = ::read(release[0], &answer, 1);  // until let go
        query.exec(QStringLiteral("ROLLBACK"));
      }
      ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char answer = '0';
    // If the child dies before it answers, the read returns 0, as the parent has closed its own
    // writing end, and held_ stays false instead of the test hanging.
    held_ = ::read(ready[0], &answer, 1) == 1 && answer == '1';
    ::close(ready[0]);
    releaseFd_ = release[1];
  }
  // The pipe is closed before the wait; the other way round, each process would wait for the
  // other. Once this returns the child is gone, and its lock with it.
  ~WriterInTheMiddle() {
    ::close(releaseFd_);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  // The parent's writing end of the release pipe; while it is open the child keeps its
  // transaction.
  int releaseFd_ = -1;
  bool held_ = false;
};

// What a reader of path sees: its trials, or why it cannot read them.
std::string readOutcome(const QString& path) {
  // The outcome is plain text so that a child process can hand it back and one comparison covers
  // every case.
  HistoryReader reader(QFile::encodeName(path), QStringLiteral("outcome"));
  if (auto error = reader.open()) return error->toStdString();
  // A file that is not there is no error to open(): it shows only in the connection staying
  // closed.
  if (!reader.database().isOpen()) return "nothing to read";
  return "trials " + std::to_string(history::readScope(reader.database(), QString()).trials);
}

// Every trial the model lists, fetching page after page.
QList<qint64> allListed(HistoryTableModel& model) {
  while (model.canFetchMore({})) model.fetchMore({});
  // Ids are taken in row order, so comparing the lists tests the sorting as well as which trials
  // are there.
  QList<qint64> ids;
  for (int row = 0; row < model.rowCount(); ++row) ids << model.trialId(row);
  return ids;
}

// The samples of the sorting fixture: so many trials of the first that the
// table reads it through the sorted column's index, fewer of the others.
const QByteArray kWide = "wide sample";
const QByteArray kNarrow = "narrow sample";
const QByteArray kFew = "-few";
// Shared out by sortingTrial(): 7000 of the wide sample, 2900 of the narrow and 100 of the few.
constexpr int kSortingTrials = 10000;

TrialRecord sortingTrial(int i) {
  // Of each hundred, the 70 whose last digit is under 7 are wide, number 99 is few and the other
  // 29 are narrow.
  const QByteArray& sample = i % 10 < 7 ? kWide : i % 100 == 99 ? kFew : kNarrow;
  // Few distinct values, so every column has ties for the id to break;
  // two trials a minute, so the dates have them too.
  const double rates[] = {2, 2.5, 3, 3.5, 4};
  const double accuracies[] = {0.9, 0.95, 1};
  // The days run from 1 to 7 and the minutes wrap at midnight, so the order of dates is not the
  // order of writing: trial 1679 is at 23:59 of day 2, trial 1680 at 00:00 of the same day.
  TrialRecord trial =
      trialOf(sample, rates[i * 7 % 5], 1 + i / 1440 % 28, i / 2 % 1440, accuracies[i * 5 % 3]);
  trial.line = 1 + i * 3 % 4;
  trial.corrections = i * 11 % 3;
  return trial;
}

}  // namespace

// Each test makes files of its own in dir_, except the sorting tests, which share one large
// history made once and only read it. Every reader has a connection name of its own, by which the
// table model finds the connection.
class HistoryReaderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void readsWhileAnotherWrites();
  void readsInAReadOnlyFolder_data();
  void readsInAReadOnlyFolder();
  void readsAFileAsItIs_data();
  void readsAFileAsItIs();
  void refusesWhatItCannotRead_data();
  void refusesWhatItCannotRead();
  void sortsEveryColumnAPageAtATime_data();
  void sortsEveryColumnAPageAtATime();
  void sortsByTheColumnsIndex_data();
  void sortsByTheColumnsIndex();
  void totalsAndMisses();
  void chartOfFewTrialsAndOfMany();

 private:
  QTemporaryDir dir_;
  QString sorting_;  // the sorting fixture's history
  // In the order written: the trial with id n in the file is at n - 1 here.
  QList<TrialRecord> sortingTrials_;
};

// Qt Test runs this once, before the first test. The history is new, so its ids count up from 1,
// which the expected orders rely on.
void HistoryReaderTest::initTestCase() {
  sorting_ = dir_.filePath(QStringLiteral("sorting.sqlite"));
  for (int i = 0; i < kSortingTrials; ++i) sortingTrials_ << sortingTrial(i);
  history::fixture::writeTrials(sorting_, sortingTrials_);
}

// The window once switched the journal mode and migrated, and so waited
// for another writer's lock, 4 s, and then read nothing.
void HistoryReaderTest::readsWhileAnotherWrites() {
  const QString path = dir_.filePath(QStringLiteral("busy.sqlite"));
  history::fixture::writeTrials(path, {trialOf("abc", 2, 1), trialOf("abc", 3, 2)});
  // Declared before the reader and so destroyed after it: the lock is held for as long as anything
  // here reads.
  WriterInTheMiddle writer(path);
  QVERIFY(writer.held());
  HistoryReader reader(QFile::encodeName(path), QStringLiteral("busy"));
  // In WAL mode a writer does not shut readers out, so the open must succeed while the lock is
  // held.
  QCOMPARE(reader.open(), std::nullopt);
  const history::Scope scope = history::readScope(reader.database(), QString());
  QCOMPARE(scope.trials, 2);
  HistoryTableModel model;
  // The model is given the connection's name, which must be the one the reader was made with.
  model.show(QStringLiteral("busy"), scope);
  QCOMPARE(model.rowCount(), 2);
  // The writer's change is not in yet.
  QCOMPARE(model.data(model.index(0, HistoryTableModel::line)).toString(), QStringLiteral("1"));
}

void HistoryReaderTest::readsInAReadOnlyFolder_data() {
  QTest::addColumn<bool>("writerOpen");
  // No -shm file beside it, and none can be made.
  QTest::newRow("no writer about") << false;
  // Another user's instance writes: its -shm file is there, read-only to us.
  QTest::newRow("another user's instance writing") << true;
}

void HistoryReaderTest::readsInAReadOnlyFolder() {
  QFETCH(bool, writerOpen);
  const QString folder =
      dir_.filePath(writerOpen ? QStringLiteral("ro-open") : QStringLiteral("ro"));
  QVERIFY(QDir().mkpath(folder));
  const QString path = folder + QStringLiteral("/history.sqlite");
  history::fixture::writeTrials(path, {trialOf("abc", 2, 1), trialOf("abc", 3, 2)});
  // Optional, so that only one row has a writer, yet it lives until the end of the test.
  std::optional<WriterInTheMiddle> writer;
  if (writerOpen) {
    writer.emplace(path);
    QVERIFY(writer->held());
  }
  // Makes sure the row is the case it claims to be: SQLite removes the -shm file when the last
  // connection closes, and keeps it while the writer has the file open.
  QCOMPARE(QFileInfo::exists(path + QStringLiteral("-shm")), writerOpen);
  // The folder loses its write permission but stays open to others for reading and entering, as
  // the reader will be another user.
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
  // QTemporaryDir makes its folder for the owner alone; without this, the other user could not
  // pass through it to the file.
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFileDevice::ExeOther);
  const QByteArray before = contents(path);
  // Permissions do not bind root, so the reading is done as nobody, and in a child process, so
  // that the test itself keeps its own user.
  const std::string outcome = os::fixture::inChild([&] {
    os::fixture::becomeNobody();
    return readOutcome(path);
  });
  QVERIFY2(outcome == "trials 2", outcome.c_str());
  QCOMPARE(contents(path), before);
  // Files can be removed only from a folder that can be written to, so the temporary directory
  // needs this to clean up.
  QFile::setPermissions(folder, QFile::permissions(folder) | QFileDevice::WriteOwner);
}

void HistoryReaderTest::readsAFileAsItIs_data() {
  QTest::addColumn<QString>("journal");
  QTest::addColumn<int>("version");
  QTest::newRow("in WAL mode, this version") << QStringLiteral("wal") << history::kSchemaVersion;
  // The store would switch it to WAL and migrate it; a reader must not.
  QTest::newRow("with a rollback journal, version 2") << QStringLiteral("delete") << 2;
}

void HistoryReaderTest::readsAFileAsItIs() {
  QFETCH(QString, journal);
  QFETCH(int, version);
  const QString path = dir_.filePath(QStringLiteral("as-it-is-%1.sqlite").arg(journal));
  history::fixture::writeTrials(path, {trialOf("abc", 2, 1)});
  // Runs one statement on a connection of its own and returns its first value, or an invalid one
  // if there is no row. Nothing stays open afterwards to hold a lock or keep a -wal file.
  const auto pragma = [&](const QString& statement) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("set"));
    db.setDatabaseName(path);
    QVariant value;
    {
      // The query goes at the end of this block, and the handle is emptied after it:
      // removeDatabase() warns of a connection still in use while either is left.
      QSqlQuery query(db);
      if (db.open() && query.exec(statement) && query.next()) value = query.value(0);
    }
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("set"));
    return value;
  };
  // SQLite can leave WAL mode only when no other connection has the file open, so this relies on
  // the store above being closed.
  pragma(QStringLiteral("PRAGMA journal_mode = %1").arg(journal));
  pragma(QStringLiteral("PRAGMA user_version = %1").arg(version));
  const QByteArray before = contents(path);
  QCOMPARE(readOutcome(path), std::string("trials 1"));
  QCOMPARE(contents(path), before);
  QCOMPARE(pragma(QStringLiteral("PRAGMA journal_mode")).toString(), journal);
  QCOMPARE(pragma(QStringLiteral("PRAGMA user_version")).toInt(), version);
}

void HistoryReaderTest::refusesWhatItCannotRead_data() {
  // An empty told marks the one kind that is no error at all.
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("told");
  QTest::newRow("not there yet") << QStringLiteral("none") << QString();
  QTest::newRow("a newer program's")
      << QStringLiteral("newer") << QStringLiteral("it is of a newer version (99)");
  QTest::newRow("not a database") << QStringLiteral("corrupt")
                                  << QStringLiteral("file is not a database");
  // Its tables may mean anything: a table of trials that are not ours.
  QTest::newRow("another program's")
      << QStringLiteral("another") << QStringLiteral("another program's database");
}

void HistoryReaderTest::refusesWhatItCannotRead() {
  QFETCH(QString, kind);
  QFETCH(QString, told);
  const QString path = dir_.filePath(kind + QStringLiteral(".sqlite"));
  if (kind == QStringLiteral("newer")) {
    history::fixture::writeTrials(path, {trialOf("abc", 2, 1)});
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v99"));
    db.setDatabaseName(path);
    QVERIFY(db.open());
    // The query is a temporary, gone at the end of the statement, so it does not keep the
    // connection in use at the removal below.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("v99"));
  } else if (kind == QStringLiteral("corrupt")) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // SQLite knows its files by their first 16 bytes, which these are not. The bytes reach the
    // disk when file goes, at the end of this branch.
    file.write(QByteArray(4096, 'x'));
  } else if (kind == QStringLiteral("another")) {
    QCOMPARE(history::fixture::Reader(path).run(
                 {QStringLiteral("CREATE TABLE trials (name TEXT)"),
                  QStringLiteral("INSERT INTO trials VALUES ('keep me')")}),
             QString());
  }
  const QByteArray before = contents(path);
  HistoryReader reader(QFile::encodeName(path), QStringLiteral("refused"));
  const std::optional<QString> error = reader.open();
  if (told.isEmpty()) {
    // A history not begun yet is an ordinary state: no error, a closed connection, no file made by
    // looking, and a scope of 0 trials.
    QCOMPARE(error, std::nullopt);
    QVERIFY(!reader.database().isOpen());
    QVERIFY(!QFileInfo::exists(path));  // and nothing made of it
    QCOMPARE(history::readScope(reader.database(), QString()).trials, 0);
    return;
  }
  QVERIFY(error);
  // The message names the file first. Only a part of the rest is compared, so the words around the
  // reason may vary.
  QVERIFY2(error->startsWith(path + QStringLiteral(": ")) && error->contains(told),
           qPrintable(*error));
  // A refused file must not leave a connection open through which later queries could still read
  // it.
  QVERIFY(!reader.database().isOpen());
  QCOMPARE(contents(path), before);
}

void HistoryReaderTest::sortsEveryColumnAPageAtATime_data() {
  QTest::addColumn<QByteArray>("sample");
  QTest::addColumn<int>("column");
  QTest::addColumn<Qt::SortOrder>("order");
  // The null array stands for all samples; the test tells it by isNull().
  const QList<QPair<const char*, QByteArray>> scopes = {{"all samples", QByteArray()},
                                                        {"a sample of many", kWide},
                                                        {"a sample of fewer", kNarrow},
                                                        {"a sample of few", kFew}};
  for (const auto& [scope, sample] : scopes) {
    for (int column = 0; column < HistoryTableModel::count; ++column) {
      for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        QTest::addRow("%s, %s %s", scope, qPrintable(HistoryTableModel::columnTitle(column)),
                      order == Qt::AscendingOrder ? "ascending" : "descending")
            << sample << column << order;
      }
    }
  }
}

// Against a sort of the trials written, long-hand: each column by its
// value, ties by the order the trials were written in.
void HistoryReaderTest::sortsEveryColumnAPageAtATime() {
  QFETCH(QByteArray, sample);
  QFETCH(int, column);
  QFETCH(Qt::SortOrder, order);
  const QString digest = sample.isNull() ? QString() : history::sampleDigest(sample);
  HistoryReader reader(QFile::encodeName(sorting_), QStringLiteral("sorting"));
  QCOMPARE(reader.open(), std::nullopt);
  const history::Scope scope = history::readScope(reader.database(), digest);
  // The fixture has each kind of scope the table reads in its own way.
  QCOMPARE(scope.narrow, sample != kWide);

  // The ids the table should list, first in the order written, then sorted below.
  QList<qint64> expected;
  for (qsizetype i = 0; i < sortingTrials_.size(); ++i) {
    if (sample.isNull() || sortingTrials_[i].sampleBytes == sample) expected << i + 1;
  }
  // The value each column sorts by, which is not always the one it shows: seconds sort by ticks,
  // samples by their text, so "-few" comes before "narrow sample" and that before "wide sample".
  const auto key = [&](qint64 id) -> QVariant {
    const TrialRecord& t = sortingTrials_[id - 1];
    switch (column) {
      case HistoryTableModel::date:
        return t.finished;
      case HistoryTableModel::sample:
        return QString::fromUtf8(t.sampleBytes);
      case HistoryTableModel::line:
        return t.line;
      case HistoryTableModel::characters:
        return t.characters;
      case HistoryTableModel::seconds:
        return t.ticks;
      case HistoryTableModel::cps:
        return t.cps;
      case HistoryTableModel::wpm:
        return history::wordsPerMinute(t.cps);
      case HistoryTableModel::accuracy:
        return t.accuracy;
      default:
        return t.corrections;
    }
  };
  // The id settles every tie, so the order is complete and does not rest on the sort being stable.
  std::stable_sort(expected.begin(), expected.end(), [&](qint64 a, qint64 b) {
    const QPartialOrdering byKey = QVariant::compare(key(a), key(b));
    if (byKey != QPartialOrdering::Equivalent) {
      return order == Qt::AscendingOrder ? byKey == QPartialOrdering::Less
                                         : byKey == QPartialOrdering::Greater;
    }
    // Ties turn round with the order, so descending is exactly ascending reversed: ids 1 and 6
    // both have 2 cps, and descending lists 6 first.
    return order == Qt::AscendingOrder ? a < b : a > b;
  });

  HistoryTableModel model;
  model.show(QStringLiteral("sorting"), scope);
  model.sort(column, order);
  // Sorting leaves just the first page loaded: 256 rows, or all 100 of the smallest sample.
  QCOMPARE(model.rowCount(), std::min<qsizetype>(256, expected.size()));
  // With so many ties, pages often break within a run of equal values; a trial skipped or listed
  // twice there would show here.
  QCOMPARE(allListed(model), expected);
}

void HistoryReaderTest::sortsByTheColumnsIndex_data() {
  QTest::addColumn<QByteArray>("sample");
  QTest::addColumn<int>("column");
  // Just the two scopes the table reads through the sorted column's index.
  for (const QByteArray& sample : {QByteArray(), kWide}) {
    for (int column = 0; column < HistoryTableModel::count; ++column) {
      QTest::addRow("%s, %s", sample.isNull() ? "all samples" : "a sample of many",
                    qPrintable(HistoryTableModel::columnTitle(column)))
          << sample << column;
    }
  }
}

// A million trials open as quickly as a thousand only while no page sorts
// them all: the plan SQLite makes for each page says so, without a clock.
void HistoryReaderTest::sortsByTheColumnsIndex() {
  QFETCH(QByteArray, sample);
  QFETCH(int, column);
  HistoryReader reader(QFile::encodeName(sorting_), QStringLiteral("plans"));
  QCOMPARE(reader.open(), std::nullopt);
  const history::Scope scope = history::readScope(
      reader.database(), sample.isNull() ? QString() : history::sampleDigest(sample));
  for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
    // The first page and a page that goes on after a given trial have different clauses, so each
    // gets a plan of its own, in both orders.
    for (const bool after : {false, true}) {
      QSqlQuery plan(reader.database());
      // EXPLAIN QUERY PLAN returns the steps SQLite would take without running the query.
      plan.prepare(QStringLiteral("EXPLAIN QUERY PLAN SELECT id") +
                   history::trialsClause(scope, column, order, after, true));
      history::bindTrials(plan, scope, after ? std::optional<qint64>(5000) : std::nullopt, 256);
      QVERIFY(plan.exec());
      QStringList steps;
      while (plan.next()) steps << plan.value(3).toString();
      // SQLite reports a sort of its own as "USE TEMP B-TREE FOR ORDER BY", the detail in the
      // plan's fourth column. Without that step the rows come out of an index already in order,
      // and a page can stop at its limit.
      QVERIFY2(!steps.join(u'\n').contains(QStringLiteral("TEMP B-TREE")),
               qPrintable(steps.join(u'\n')));
    }
  }
}

void HistoryReaderTest::totalsAndMisses() {
  const QString path = dir_.filePath(QStringLiteral("totals.sqlite"));
  history::fixture::writeTrials(path,
                                {trialOf("abc", 2, 1), trialOf("abc", 5, 2), trialOf("abc", 3, 3),
                                 trialOf("other", 4, 4), trialOf("abc", 5, 5, 0, 0.5)});
  HistoryReader reader(QFile::encodeName(path), QStringLiteral("totals"));
  QCOMPARE(reader.open(), std::nullopt);
  const QSqlDatabase db = reader.database();
  const history::Scope abc = history::readScope(db, history::sampleDigest("abc"));
  QCOMPARE(abc.trials, 4);
  // 3 characters at 2, 5, 3 and 5 a second, in hundredths of a second; the 125 of "other" must not
  // be counted in.
  QCOMPARE(abc.ticks, 150 + 60 + 100 + 60);
  const std::optional<history::ProgressPoint> best = history::bestTrial(db, abc);
  QVERIFY(best);
  // 5 characters a second are 300 a minute, which at five characters to a word is 60 words.
  QCOMPARE(best->wpm, 60.0);
  QCOMPARE(best->accuracy, 0.5);                      // of two as fast, the newer
  // Sorted they are 24, 36, 60, 60; an even number of trials gives the mean of the middle two, (36
  // + 60) / 2.
  QCOMPARE(history::medianOfLastTen(db, abc), 48.0);  // of 24, 60, 36, 60
  QCOMPARE(history::readScope(db, QString()).trials, 5);
  const QList<history::MissedCharacter> missed = history::mostMissed(db, QString(), 10);
  QCOMPARE(missed.size(), 1);
  QCOMPARE(missed[0].character, QStringLiteral("a"));
  // Each of the five trials has the fixture's counts for "a", due twice and missed once, whatever
  // its sample says.
  QCOMPARE(missed[0].due, 2 * 5);
  QCOMPARE(missed[0].missed, 5);
  // Nothing read, nothing told, from a history that is not there.
  const history::Scope none = history::readScope(QSqlDatabase(), QString());
  QCOMPARE(none.trials, 0);
  QCOMPARE(history::bestTrial(QSqlDatabase(), none), std::nullopt);
}

void HistoryReaderTest::chartOfFewTrialsAndOfMany() {
  const QString path = dir_.filePath(QStringLiteral("chart.sqlite"));
  // A trial a minute for 100 minutes, each a little faster than the last.
  QList<TrialRecord> trials;
  // Rates run from 1.00 to 1.99 and times from 10:00 to 11:39, so each point can be traced to its
  // trial.
  for (int i = 0; i < 100; ++i) trials << trialOf("abc", 1 + i / 100.0, 1, i);
  history::fixture::writeTrials(path, trials);
  HistoryReader reader(QFile::encodeName(path), QStringLiteral("chart"));
  QCOMPARE(reader.open(), std::nullopt);
  const history::Scope scope = history::readScope(reader.database(), QString());

  // Room for 100 points and 100 trials: each trial is its own point and nothing is averaged.
  const history::Progress every = history::progress(reader.database(), scope, 100);
  QVERIFY(!every.sampled);
  QCOMPARE(every.points.size(), 100);
  QCOMPARE(every.points[0].msecsSinceEpoch, trials[0].finished.toMSecsSinceEpoch());
  QCOMPARE(every.points[99].wpm, history::wordsPerMinute(1.99));

  // Two stretches of 50 minutes: each the mean of its first 16 trials.
  const history::Progress two = history::progress(reader.database(), scope, 2);
  QVERIFY(two.sampled);
  QCOMPARE(two.points.size(), 2);
  QCOMPARE(two.points[0].msecsSinceEpoch, trials[0].finished.toMSecsSinceEpoch());
  // Offsets 0 to 15 have a mean of 7.5. The mean of all 50 trials would give 14.94 instead, so
  // this tells the two apart; rounding to thousandths leaves out floating-point error.
  QCOMPARE(qRound(two.points[0].wpm * 1000), 12900);  // 12 * (1 + 7.5 / 100)
  // The second stretch starts at trial 50, and its point stands at that trial's time, not at the
  // middle of the stretch.
  QCOMPARE(two.points[1].msecsSinceEpoch, trials[50].finished.toMSecsSinceEpoch());
  QCOMPARE(qRound(two.points[1].wpm * 1000), 18900);  // 12 * (1 + 57.5 / 100)
  QCOMPARE(qRound(two.points[1].accuracy * 1000), 900);
}

// No widgets are used, so this main makes a QCoreApplication and the test runs without a display.
QTEST_GUILESS_MAIN(HistoryReaderTest)
#include "history_reader_test.moc"
