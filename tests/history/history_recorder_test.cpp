// The history written off the window's thread: a file another process holds
// locked keeps the trials until it is free, a lock that outlasts the close
// is told, a deleted file is begun anew, and a refused one is told once.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "history/history_recorder.h"
#include "reading_connection.h"
#include "sqlite_lock.h"

using history::HistoryRecorder;
using history::fixture::Reader;
using history::fixture::SqliteLock;

namespace {

history::TrialRecord trialOnLine(int line) {
  history::TrialRecord trial;
  trial.samplePath = QStringLiteral("/tmp/lessons.txt");
  trial.line = line;
  trial.sampleBytes = QByteArrayLiteral("abc");
  trial.characters = 3;
  trial.ticks = 150;
  trial.cps = 2;
  trial.characterMisses = {{U'a', {1, 0}}, {U'b', {1, 0}}, {U'c', {1, 0}}};
  return trial;
}

// The lines of the trials at path, in the order they were written.
QList<int> linesIn(const QString& path) {
  QList<int> lines;
  if (!QFile::exists(path)) return lines;
  for (const QVariant& line :
       Reader(path).column(QStringLiteral("SELECT line FROM trials ORDER BY id"))) {
    lines << line.toInt();
  }
  return lines;
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class HistoryRecorderTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void lockedHistoryLosesNoTrial_data();
  void lockedHistoryLosesNoTrial();
  void lockHeldAcrossTheCloseIsTold_data();
  void lockHeldAcrossTheCloseIsTold();
  void deletedHistoryLosesNoTrial();
  void refusedHistoryIsToldOnce_data();
  void refusedHistoryIsToldOnce();

 private:
  // Writes a first trial, line 0, through a recorder of its own.
  void makeHistory();

  QTemporaryDir dir_;
  QString path_;
};

void HistoryRecorderTest::init() {
  path_ = dir_.filePath(QString::fromLatin1(QTest::currentTestFunction()) + u'/' +
                        QString::fromLatin1(QTest::currentDataTag()) +
                        QStringLiteral("/typetrial/history.sqlite"));
}

void HistoryRecorderTest::makeHistory() {
  HistoryRecorder first(QFile::encodeName(path_));
  first.enqueue(trialOnLine(0));
  QVERIFY(first.waitForWritten(5000));
}

void HistoryRecorderTest::lockedHistoryLosesNoTrial_data() {
  QTest::addColumn<bool>("openBefore");   // the recorder had the file open when the lock came
  QTest::addColumn<QByteArray>("setup");  // what the shell does before it locks
  // Only writers wait in WAL mode: the file is open, the insert waits.
  QTest::newRow("6 s, WAL, the file open") << true << QByteArray();
  // In a rollback journal an exclusive lock keeps readers out as well: the
  // open itself waits, and the file goes to WAL once it is free.
  QTest::newRow("6 s, rollback journal, before the first trial")
      << false << QByteArray("PRAGMA journal_mode = DELETE;\n");
}

void HistoryRecorderTest::lockedHistoryLosesNoTrial() {
  QFETCH(bool, openBefore);
  QFETCH(QByteArray, setup);
  makeHistory();
  HistoryRecorder recorder(QFile::encodeName(path_));
  QSignalSpy told(&recorder, &HistoryRecorder::told);
  if (openBefore) {
    recorder.enqueue(trialOnLine(1));
    QVERIFY(recorder.waitForWritten(5000));
  }
  SqliteLock lock(path_, setup);
  QVERIFY2(lock.held(), lock.said().constData());
  QCoreApplication::processEvents();  // what was told of the trial before
  QSignalSpy written(&recorder, &HistoryRecorder::written);
  for (int line = 2; line <= 4; ++line) recorder.enqueue(trialOnLine(line));
  QVERIFY(!recorder.waitForWritten(300));
  QTest::qWait(6000);  // the lock's hold, three times the old busy timeout
  QCOMPARE(told.count(), 0);
  QCOMPARE(written.count(), 0);  // nothing new for the window "History" to read yet
  lock.release();
  const QList<int> expected = openBefore ? QList<int>{0, 1, 2, 3, 4} : QList<int>{0, 2, 3, 4};
  QTRY_COMPARE(linesIn(path_), expected);  // in order, none lost
  QTRY_VERIFY(written.count() > 0);
  QCOMPARE(told.count(), 0);
  QCOMPARE(Reader(path_).value(QStringLiteral("PRAGMA journal_mode")).toString(),
           QStringLiteral("wal"));
}

// A lock held for a minute outlasts every wait: at the close the trials
// still kept are told of, and until the program ends they are still tried.
void HistoryRecorderTest::lockHeldAcrossTheCloseIsTold_data() {
  QTest::addColumn<int>("trials");
  QTest::addColumn<QString>("text");
  QTest::newRow("one trial") << 1 << "A trial could not be written to the history and is lost: ";
  QTest::newRow("two trials") << 2 << "2 trials could not be written to the history and are lost: ";
}

void HistoryRecorderTest::lockHeldAcrossTheCloseIsTold() {
  QFETCH(int, trials);
  QFETCH(QString, text);
  makeHistory();
  HistoryRecorder recorder(QFile::encodeName(path_));
  QSignalSpy told(&recorder, &HistoryRecorder::told);
  SqliteLock lock(path_);
  QVERIFY2(lock.held(), lock.said().constData());
  for (int line = 1; line <= trials; ++line) recorder.enqueue(trialOnLine(line));
  const std::optional<QString> lost = recorder.finish(500);
  QVERIFY(lost);
  QCOMPARE(*lost, text + path_ + QStringLiteral(": database is locked"));
  QCOMPARE(told.count(), 0);  // nothing before the close: a lock is waited out
  lock.release();
  QTRY_COMPARE(linesIn(path_).size(), 1 + trials);
  QCOMPARE(recorder.finish(500), std::nullopt);
}

// rm -r ~/.local/share/typetrial while the program runs, as the README
// suggests for a fresh start.
void HistoryRecorderTest::deletedHistoryLosesNoTrial() {
  HistoryRecorder recorder(QFile::encodeName(path_));
  QSignalSpy told(&recorder, &HistoryRecorder::told);
  for (int line = 1; line <= 2; ++line) recorder.enqueue(trialOnLine(line));
  QVERIFY(recorder.waitForWritten(5000));
  QVERIFY(QDir(QFileInfo(path_).absolutePath()).removeRecursively());
  for (int line = 3; line <= 5; ++line) recorder.enqueue(trialOnLine(line));
  QVERIFY(recorder.waitForWritten(5000));
  QCOMPARE(linesIn(path_), (QList<int>{3, 4, 5}));
  QTRY_COMPARE(told.count(), 1);
  QCOMPARE(told[0][0].toString(),
           path_ + QStringLiteral(" was deleted or replaced while the program ran: the trials "
                                  "since are kept in a new history there"));
  recorder.enqueue(trialOnLine(6));
  QVERIFY(recorder.waitForWritten(5000));
  QCoreApplication::processEvents();  // what it told while writing has come
  QCOMPARE(told.count(), 1);
  QCOMPARE(recorder.finish(), std::nullopt);
}

void HistoryRecorderTest::refusedHistoryIsToldOnce_data() {
  QTest::addColumn<QString>("kind");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a folder where the file should be") << "folder"
                                                     << "unable to open";
  QTest::newRow("another program's database") << "another"
                                              << "another program's database";
}

void HistoryRecorderTest::refusedHistoryIsToldOnce() {
  QFETCH(QString, kind);
  QFETCH(QString, reason);
  QVERIFY(
      QDir().mkpath(kind == QStringLiteral("folder") ? path_ : QFileInfo(path_).absolutePath()));
  if (kind == QStringLiteral("another")) {
    QCOMPARE(Reader(path_).run({QStringLiteral("CREATE TABLE notes (text TEXT)"),
                                QStringLiteral("INSERT INTO notes VALUES ('keep me')")}),
             QString());
  }
  const QByteArray before = contents(path_);
  {
    HistoryRecorder recorder(QFile::encodeName(path_));
    QSignalSpy told(&recorder, &HistoryRecorder::told);
    for (int line = 1; line <= 3; ++line) recorder.enqueue(trialOnLine(line));
    QVERIFY(!recorder.waitForWritten(1000));
    QTRY_COMPARE(told.count(), 1);
    const QString text = told[0][0].toString();
    QVERIFY2(text.startsWith(QStringLiteral("The history cannot be written to ") + path_ + u':'),
             qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    // A refused file does not mend itself: the close does not wait for it.
    QElapsedTimer closing;
    closing.start();
    const std::optional<QString> lost = recorder.finish(60000);
    QVERIFY(closing.elapsed() < 30000);
    QVERIFY(lost);
    QVERIFY2(lost->startsWith(
                 QStringLiteral("3 trials could not be written to the history and are lost: ")),
             qPrintable(*lost));
    QCoreApplication::processEvents();
    QCOMPARE(told.count(), 1);
  }
  QCOMPARE(contents(path_), before);
}

QTEST_GUILESS_MAIN(HistoryRecorderTest)
#include "history_recorder_test.moc"
