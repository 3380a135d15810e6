// The window "Write" and its history: each trial that gives a row recorded
// with the row's own numbers and the accuracy of the keys typed, the row's
// tooltip, the history turned off, and a history that fails, which must
// leave the rows, the best and best.txt exactly as they are without one; a
// history another process holds locked, which must not hold up the keys nor
// lose a trial, and one deleted while the window is open.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>

#include "core/report.h"
#include "fake_clock.h"
#include "history/history_store.h"
#include "history/sqlite_lock.h"
#include "modal_answerer.h"
#include "numbers/extended_quotient.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

constexpr char kLessons[] = "abc\r\nThe quick brown fox jumps\r\n";
const QString kCheck = QStringLiteral("check");

// One row of the history's trials table, read back by the test.
struct Recorded {
  QString path;
  int line = 0;
  QString digest;
  qint64 characters = 0;
  qint64 ticks = 0;
  double cps = 0;
  double wpm = 0;
  double accuracy = 0;
  qint64 corrections = 0;
};

QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The keys of a sequence: letters as typed, and a few marks for the rest.
void pressKeys(QWidget* input, const QString& keys, FakeClock& clock) {
  for (const QChar key : keys) {
    clock.advance(100ms);
    switch (key.unicode()) {
      case u'\b':
        QTest::keyClick(input, Qt::Key_Backspace);
        break;
      case u'~':
        QTest::keyClick(input, Qt::Key_Delete);
        break;
      case u'<':
        QTest::keyClick(input, Qt::Key_Left);
        break;
      case u'}':  // selects the next character
        QTest::keyClick(input, Qt::Key_Right, Qt::ShiftModifier);
        break;
      default:
        QTest::keyClicks(input, QString(key));
    }
  }
}

// The trials the window "History" shows, when one is open; else -1.
int trialsShown() {
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->windowTitle() == QStringLiteral("History")) {
      return top->findChild<QTableView*>(QStringLiteral("trials"))->model()->rowCount();
    }
  }
  return -1;
}

}  // namespace

class HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void trialIsRecordedWithTheRowsNumbers();
  void accuracyOfTheKeysTyped_data();
  void accuracyOfTheKeysTyped();
  void toolTipFollowsTheSeparator();
  void trialWithoutAFileIsRecorded();
  void nothingIsCreatedWithoutHistory_data();
  void nothingIsCreatedWithoutHistory();
  void failingHistoryTouchesNothing_data();
  void failingHistoryTouchesNothing();
  void historyWindowThatCannotOpenIsTold();
  void historyWindowOpenedBeforeTheFirstTrial();
  void keysAreAnsweredWhileTheHistoryIsLocked();
  void lockHeldAcrossTheCloseIsTold();
  void deletedHistoryLosesNoTrial();

 private:
  QString lessonsPath() const { return work_.filePath(QStringLiteral("lessons.txt")); }
  QString historyPath() const { return data_.filePath(QStringLiteral("typetrial/history.sqlite")); }
  QString logPath() const { return home_.filePath(QStringLiteral("best.txt")); }
  void startOn(std::size_t line, char separator = '.');
  // Types "abc" of line 1 in one second: the row "3" / "1 ( 3 )".
  void typeAbcInASecond();
  // The trials in the history, once it holds at least count of them or
  // five seconds have passed: it is written on a thread of its own.
  QList<Recorded> recorded(qsizetype count = 1) const;
  QList<Recorded> readRecorded() const;
  void showHistoryWindow();

  QTemporaryDir home_;
  QTemporaryDir data_;
  QTemporaryDir work_;
  FakeClock clock_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void HistoryTest::initTestCase() {
  QVERIFY(home_.isValid() && data_.isValid() && work_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  QFile lessons(lessonsPath());
  QVERIFY(lessons.open(QIODevice::WriteOnly));
  lessons.write(kLessons);
}

void HistoryTest::init() {
  answerer_ = std::make_unique<ModalAnswerer>();
}

void HistoryTest::cleanup() {
  controls_.reset();
  window_.reset();
  answerer_.reset();
  QSqlDatabase::removeDatabase(kCheck);
  QDir(data_.path()).removeRecursively();
  QDir().mkpath(data_.path());
  QFile::remove(logPath());
}

void HistoryTest::startOn(std::size_t line, char separator) {
  window_ = std::make_unique<WriteWindow>(separator);
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  controls_->clock->setClock(clock_.clock());
  window_->loadSample(lessonsPath().toStdString(), line);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void HistoryTest::typeAbcInASecond() {
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(1000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("c"));
}

QList<Recorded> HistoryTest::recorded(qsizetype count) const {
  QList<Recorded> rows;
  // Short of count after the wait: the caller compares and tells.
  static_cast<void>(QTest::qWaitFor([&] { return (rows = readRecorded()).size() >= count; }, 5000));
  return rows;
}

QList<Recorded> HistoryTest::readRecorded() const {
  QList<Recorded> rows;
  if (!QFileInfo::exists(historyPath())) return rows;  // opening it would make it
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    db.setDatabaseName(historyPath());
    if (!db.open()) return rows;
    QSqlQuery query(db);
    query.exec(QStringLiteral(
        "SELECT sample_path, line, sample_sha256, characters, ticks, cps, wpm, accuracy,"
        " corrections FROM trials ORDER BY id"));
    while (query.next()) {
      rows.append({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString(),
                   query.value(3).toLongLong(), query.value(4).toLongLong(),
                   query.value(5).toDouble(), query.value(6).toDouble(), query.value(7).toDouble(),
                   query.value(8).toLongLong()});
    }
  }
  QSqlDatabase::removeDatabase(kCheck);
  return rows;
}

void HistoryTest::showHistoryWindow() {
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_H);
}

void HistoryTest::trialIsRecordedWithTheRowsNumbers() {
  startOn(2);
  // Shown, and nothing of the history opened yet: that waits for a trial.
  QVERIFY(QSqlDatabase::connectionNames().isEmpty());
  QVERIFY(!QFileInfo::exists(data_.filePath(QStringLiteral("typetrial"))));
  QTest::keyClicks(controls_->input, QStringLiteral("The quick brown fox jump"));
  clock_.advance(5230ms);  // 523 ticks
  QTest::keyClicks(controls_->input, QStringLiteral("s"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("5.23 ( 4.78011472275335 )"));

  const QList<Recorded> rows = recorded();
  QCOMPARE(rows.size(), 1);
  const Recorded& row = rows[0];
  QCOMPARE(row.path, QFileInfo(lessonsPath()).absoluteFilePath());
  QCOMPARE(row.line, 2);
  QCOMPARE(row.digest, history::sampleDigest("The quick brown fox jumps"));
  QCOMPARE(row.characters, 25);
  QCOMPARE(row.ticks, 523);
  // The row's rate to the last bit, not one worked out again.
  const auto cps = static_cast<double>(trial::extendedQuotient(25, 5.23));
  QCOMPARE(row.cps, cps);
  QCOMPARE(row.wpm, cps * 60 / 5);
  QCOMPARE(row.accuracy, 1.0);
  QCOMPARE(row.corrections, 0);
  QCOMPARE(controls_->results->rowToolTip(0), QStringLiteral("57.4 WPM, 100 % accuracy"));

  // Each character due as often as the sample has it, none missed.
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
  db.setDatabaseName(historyPath());
  QVERIFY(db.open());
  {
    QSqlQuery misses(db);
    QVERIFY(misses.exec(QStringLiteral(
        "SELECT sum(due), sum(missed), (SELECT due FROM trial_characters WHERE character = 'o')"
        " FROM trial_characters")));
    QVERIFY(misses.next());
    QCOMPARE(misses.value(0).toInt(), 25);
    QCOMPARE(misses.value(1).toInt(), 0);
    QCOMPARE(misses.value(2).toInt(), 2);
  }
  db.close();
  db = QSqlDatabase();
  QVERIFY(answerer_->shown.isEmpty());
}

// Keys typed into the real box on the sample "abc"; \b is BackSpace, ~
// Delete, < Left, } Shift+Right (the next character selected).
void HistoryTest::accuracyOfTheKeysTyped_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<double>("accuracy");
  QTest::addColumn<int>("corrections");
  QTest::addColumn<QString>("percent");

  QTest::newRow("clean") << "abc" << 1.0 << 0 << "100 %";
  QTest::newRow("wrong key then BackSpace") << "ax\bbc" << 0.75 << 1 << "75 %";
  // A character past the end of the sample is never right.
  QTest::newRow("typed past the end") << "abxy\b\bc" << 0.6 << 2 << "60 %";
  // x typed where b was due; c and after it not due until b is mended.
  QTest::newRow("a correction in the middle, over a selection") << "axc<<}b" << 0.5 << 1 << "50 %";
  QTest::newRow("a correction in the middle, BackSpace there") << "axc<\bb" << 0.5 << 1 << "50 %";
  QTest::newRow("Delete in the middle") << "axc<<~b" << 0.5 << 1 << "50 %";
  // An emptied input abandons the trial: the next one starts afresh.
  QTest::newRow("abandoned first") << "xy\b\babc" << 1.0 << 0 << "100 %";
}

void HistoryTest::accuracyOfTheKeysTyped() {
  QFETCH(QString, keys);
  QFETCH(double, accuracy);
  QFETCH(int, corrections);
  QFETCH(QString, percent);
  startOn(1);
  pressKeys(controls_->input, keys, clock_);
  QCOMPARE(controls_->results->rowCount(), 1);
  const QList<Recorded> rows = recorded();
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rows[0].accuracy, accuracy);
  QCOMPARE(rows[0].corrections, corrections);
  QVERIFY2(controls_->results->rowToolTip(0).endsWith(QStringLiteral(", ") + percent +
                                                      QStringLiteral(" accuracy")),
           qPrintable(controls_->results->rowToolTip(0)));
}

void HistoryTest::toolTipFollowsTheSeparator() {
  startOn(2, ',');
  QTest::keyClicks(controls_->input, QStringLiteral("T"));
  clock_.advance(5230ms);
  QTest::keyClicks(controls_->input, QStringLiteral("h"));
  for (const Qt::Key wrong : {Qt::Key_X, Qt::Key_Y}) {
    QTest::keyClick(controls_->input, wrong);
    QTest::keyClick(controls_->input, Qt::Key_Backspace);
  }
  QTest::keyClicks(controls_->input, QStringLiteral("e quick brown fox jumps"));
  // 4,78 cps: 57,4 WPM; 25 right of 27 is 92.6%, rounded down.
  QCOMPARE(controls_->results->rowToolTip(0), QStringLiteral("57,4 WPM, 92 % accuracy"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("5,23 ( 4,78011472275335 )"));
}

// No file could be read: the placeholder is the sample, and its trials are
// kept as well, without a path.
void HistoryTest::trialWithoutAFileIsRecorded() {
  window_ = std::make_unique<WriteWindow>('.');
  controls_ = std::make_unique<WindowControls>(*window_);
  controls_->clock->setClock(clock_.clock());
  window_->loadSample(work_.filePath(QStringLiteral("missing.txt")).toStdString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTest::keyClicks(controls_->input, QStringLiteral("Sample tex"));
  clock_.advance(1100ms);
  QTest::keyClicks(controls_->input, QStringLiteral("t"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("1.1 ( 10 )"));
  const QList<Recorded> rows = recorded();
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rows[0].path, QString());
  QCOMPARE(rows[0].line, 1);
  QCOMPARE(rows[0].accuracy, 1.0);
  QCOMPARE(controls_->results->rowToolTip(0), QStringLiteral("120.0 WPM, 100 % accuracy"));
  QCOMPARE(answerer_->shown.size(), 1);  // the missing file, and nothing else
  QCOMPARE(answerer_->shown[0].text, QStringLiteral("File not found."));
}

void HistoryTest::nothingIsCreatedWithoutHistory_data() {
  QTest::addColumn<bool>("forTheRun");
  QTest::newRow("--no-history") << true;
  QTest::newRow("Keep History off") << false;
}

void HistoryTest::nothingIsCreatedWithoutHistory() {
  QFETCH(bool, forTheRun);
  startOn(1);
  if (forTheRun) {
    window_->setHistoryOffForRun();
  } else {
    for (QAction* action : window_->findChild<QMenu*>(QStringLiteral("history"))->actions()) {
      if (action->text() == QStringLiteral("&Keep History")) action->trigger();
    }
  }
  QVERIFY(!window_->keepsHistory());
  typeAbcInASecond();
  QCOMPARE(controls_->results->value(0), QStringLiteral("1 ( 3 )"));
  QVERIFY(!QFileInfo::exists(data_.filePath(QStringLiteral("typetrial"))));
  QVERIFY(answerer_->shown.isEmpty());
  if (!forTheRun) {
    QSettings(QStringLiteral("typetrial"), QStringLiteral("typetrial")).clear();
  }
}

void HistoryTest::failingHistoryTouchesNothing_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("reason");
  QTest::newRow("a folder where the file should be") << "folder"
                                                     << "unable to open";
  QTest::newRow("a corrupt file") << "corrupt"
                                  << "not a database";
  QTest::newRow("another program's database") << "another"
                                              << "another program's database";
}

void HistoryTest::failingHistoryTouchesNothing() {
  QFETCH(QString, how);
  QFETCH(QString, reason);
  QVERIFY(QDir().mkpath(QFileInfo(historyPath()).absolutePath()));
  if (how == QStringLiteral("folder")) {
    QVERIFY(QDir().mkpath(historyPath()));
  } else if (how == QStringLiteral("corrupt")) {
    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  } else {
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    other.setDatabaseName(historyPath());
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("CREATE TABLE held (x)")));
    other.close();
  }
  const QByteArray before =
      QFileInfo(historyPath()).isFile() ? readAll(historyPath()) : QByteArray();
  {
    QFile log(logPath());  // the user's log, to be appended to at close
    QVERIFY(log.open(QIODevice::WriteOnly));
  }
  startOn(1);
  typeAbcInASecond();
  QTRY_COMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::error);
  QVERIFY2(answerer_->shown[0].text.startsWith(QStringLiteral("The history cannot be written to ")),
           qPrintable(answerer_->shown[0].text));
  QVERIFY2(answerer_->shown[0].text.contains(reason), qPrintable(answerer_->shown[0].text));
  // A second trial, faster: the best moves on; told only once.
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(500ms);
  QTest::keyClicks(controls_->input, QStringLiteral("c"));
  QCOMPARE(controls_->results->rowCount(), 2);
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.5 ( 6 )"));
  QCOMPARE(controls_->results->value(1), QStringLiteral("1 ( 3 )"));
  QVERIFY(controls_->input->text().isEmpty());
  QVERIFY(window_->close());
  // The closing message and the log as without a history; then the trials
  // the history never took are told of.
  QTRY_COMPARE(answerer_->shown.size(), 3);
  QCOMPARE(answerer_->shown[1].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[1].text, QString::fromStdString(trial::closingMessage(3, 0.5, 6, '.')));
  QCOMPARE(readAll(logPath()), QByteArray::fromStdString(trial::logLine(3, 0.5, 6, '.') + "\r\n"));
  QCOMPARE(answerer_->shown[2].kind, ModalAnswerer::Kind::error);
  QVERIFY2(answerer_->shown[2].text.startsWith(
               QStringLiteral("2 trials could not be written to the history and are lost: ")),
           qPrintable(answerer_->shown[2].text));
  if (!before.isEmpty()) QCOMPARE(readAll(historyPath()), before);
}

// History... on a history it cannot read: the error box, and no window.
void HistoryTest::historyWindowThatCannotOpenIsTold() {
  QVERIFY(QDir().mkpath(historyPath()));  // a folder where the file should be
  startOn(1);
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_H);
  QTRY_COMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::error);
  QVERIFY2(answerer_->shown[0].text.startsWith(QStringLiteral("The history cannot be read: ")),
           qPrintable(answerer_->shown[0].text));
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    QVERIFY(!(top->isVisible() && top->windowTitle() == QStringLiteral("History")));
  }
  // The window goes on as before.
  typeAbcInASecond();
  QCOMPARE(controls_->results->value(0), QStringLiteral("1 ( 3 )"));
}

// Opened on no history at all, it creates no file; opened again after the
// first trial, it shows that trial.
void HistoryTest::historyWindowOpenedBeforeTheFirstTrial() {
  startOn(1);
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 0);
  QVERIFY(!QFileInfo::exists(historyPath()));
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  typeAbcInASecond();
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 1);
  QVERIFY(answerer_->shown.isEmpty());
}

// Another process holds the history locked, as a sqlite3 session or a
// backup would: a completed trial hands its record over and the next trial
// is typed at once, each with its row, no box; once the lock is gone both
// are in the history.
void HistoryTest::keysAreAnsweredWhileTheHistoryIsLocked() {
  startOn(1);
  typeAbcInASecond();
  QCOMPARE(recorded().size(), 1);
  history::fixture::SqliteLock lock(historyPath());
  QVERIFY2(lock.held(), lock.said().constData());
  typeAbcInASecond();
  QCOMPARE(controls_->results->rowCount(), 2);
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(500ms);
  QTest::keyClicks(controls_->input, QStringLiteral("c"));
  QCOMPARE(controls_->results->rowCount(), 3);
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.5 ( 6 )"));
  QVERIFY(controls_->input->text().isEmpty());
  QCOMPARE(readRecorded().size(), 1);  // still held
  lock.release();
  QCOMPARE(recorded(3).size(), 3);
  QVERIFY(answerer_->shown.isEmpty());
}

// A lock that outlasts the close (a minute, say): the close waits a few
// seconds, then tells of the trial it could not write.
void HistoryTest::lockHeldAcrossTheCloseIsTold() {
  startOn(1);
  typeAbcInASecond();
  QCOMPARE(recorded().size(), 1);
  history::fixture::SqliteLock lock(historyPath());
  QVERIFY2(lock.held(), lock.said().constData());
  typeAbcInASecond();
  QVERIFY(window_->close());
  QTRY_COMPARE(answerer_->shown.size(), 2);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[1].kind, ModalAnswerer::Kind::error);
  QCOMPARE(answerer_->shown[1].text,
           QStringLiteral("A trial could not be written to the history and is lost: ") +
               historyPath() + QStringLiteral(": database is locked."));
  // Kept to the last: had the program gone on, it would have been written.
  lock.release();
  QCOMPARE(recorded(2).size(), 2);
}

// rm -r of the data folder while the window is open, the window "History"
// open on it: the trials after it go into a new history, which is told
// once, and the window "History" shows them.
void HistoryTest::deletedHistoryLosesNoTrial() {
  startOn(1);
  typeAbcInASecond();
  QCOMPARE(recorded().size(), 1);
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 1);
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QVERIFY(QDir(QFileInfo(historyPath()).absolutePath()).removeRecursively());
  for (int i = 0; i < 2; ++i) typeAbcInASecond();
  QCOMPARE(controls_->results->rowCount(), 3);
  QCOMPARE(recorded(2).size(), 2);
  QTRY_COMPARE(answerer_->shown.size(), 1);
  QVERIFY2(answerer_->shown[0].text.startsWith(
               historyPath() + QStringLiteral(" was deleted or replaced while the program ran")),
           qPrintable(answerer_->shown[0].text));
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 2);
  QCOMPARE(answerer_->shown.size(), 1);
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
