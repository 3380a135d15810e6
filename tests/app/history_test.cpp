// The window "Write" and its history: each trial that gives a row recorded
// with the row's own numbers and the accuracy of the keys typed, whichever
// way its sample came, the row's tooltip, the history turned off, and a
// history that fails, which must leave the rows, the best and best.txt
// exactly as they are without one; a history another process holds locked,
// which must not hold up the keys nor lose a trial, and one deleted while
// the window is open.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "answer_next.h"
#include "app/remembered_settings.h"
#include "core/report.h"
#include "fake_clock.h"
#include "history/history_recorder.h"
#include "history/history_store.h"
#include "history/sqlite_lock.h"
#include "modal_answerer.h"
#include "numbers/extended_quotient.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

constexpr char kLessons[] =
    "abc\r\nThe quick brown fox jumps\r\n\xD0\xAF"
    "bc\r\n";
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
      case u'\t':
        QTest::keyClick(input, Qt::Key_Tab);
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
        if (key.unicode() < 0x80) {
          QTest::keyClicks(input, QString(key));
        } else {  // a key of a Cyrillic layout: QTest's key names are ASCII only
          QTest::sendKeyEvent(QTest::Click, input, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
  }
}

// A way to a new sample, taken in the window or its input box.
using Move = std::function<void(WriteWindow&, QWidget*)>;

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

Q_DECLARE_METATYPE(Move)

class HistoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void trialIsRecordedWithTheRowsNumbers();
  void accuracyOfTheKeysTyped_data();
  void accuracyOfTheKeysTyped();
  void newSampleWhicheverWayItCame_data();
  void newSampleWhicheverWayItCame();
  void toolTipFollowsTheSeparator();
  void keyIntervalsAreRecorded();
  void trialWithoutAFileIsRecorded();
  void nothingIsCreatedWithoutHistory_data();
  void nothingIsCreatedWithoutHistory();
  void failingHistoryTouchesNothing_data();
  void failingHistoryTouchesNothing();
  void historyWindowThatCannotOpenIsTold_data();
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
  // How often the last trial had character due and missed.
  std::pair<int, int> countsOf(const QString& character) const;
  QString writeFile(const QString& name, const QByteArray& text) const;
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
  prepareSettings();
  QVERIFY(home_.isValid() && data_.isValid() && work_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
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
  window_ = std::make_unique<WriteWindow>(separator, clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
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

std::pair<int, int> HistoryTest::countsOf(const QString& character) const {
  std::pair<int, int> counts{-1, -1};
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    db.setDatabaseName(historyPath());
    if (!db.open()) return counts;
    QSqlQuery query(db);
    query.prepare(
        QStringLiteral("SELECT due, missed FROM trial_characters WHERE character = ? AND trial_id ="
                       " (SELECT max(id) FROM trials)"));
    query.addBindValue(character);
    if (query.exec() && query.next()) counts = {query.value(0).toInt(), query.value(1).toInt()};
  }
  QSqlDatabase::removeDatabase(kCheck);
  return counts;
}

QString HistoryTest::writeFile(const QString& name, const QByteArray& text) const {
  const QString path = work_.filePath(name);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(text);
  return path;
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

// Keys typed into the real box on the sample "abc" (line 1) or "Яbc" (line
// 3); \b is BackSpace, ~ Delete, < Left, } Shift+Right (the next character
// selected). Then how often b was due and missed.
void HistoryTest::accuracyOfTheKeysTyped_data() {
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<double>("accuracy");
  QTest::addColumn<int>("corrections");
  QTest::addColumn<QString>("percent");
  QTest::addColumn<int>("bDue");
  QTest::addColumn<int>("bMissed");

  QTest::newRow("clean") << 1 << "abc" << 1.0 << 0 << "100 %" << 1 << 0;
  QTest::newRow("wrong key then BackSpace") << 1 << "ax\bbc" << 0.75 << 1 << "75 %" << 2 << 1;
  // Counted in characters: the letter of two bytes is one.
  QTest::newRow("a Cyrillic key") << 3 << QString::fromUtf8("\xD0\xAFx\bbc") << 0.75 << 1 << "75 %"
                                  << 2 << 1;
  // A character past the end of the sample is never right.
  QTest::newRow("typed past the end") << 1 << "abxy\b\bc" << 0.6 << 2 << "60 %" << 1 << 0;
  // x typed where b was due; c and after it not due until b is mended.
  QTest::newRow("a correction in the middle, over a selection")
      << 1 << "axc<<}b" << 0.5 << 1 << "50 %" << 2 << 1;
  QTest::newRow("a correction in the middle, BackSpace there")
      << 1 << "axc<\bb" << 0.5 << 1 << "50 %" << 2 << 1;
  QTest::newRow("Delete in the middle") << 1 << "axc<<~b" << 0.5 << 1 << "50 %" << 2 << 1;
  // An emptied input abandons the trial: the next one starts afresh.
  QTest::newRow("abandoned first") << 1 << "xy\b\babc" << 1.0 << 0 << "100 %" << 1 << 0;
}

void HistoryTest::accuracyOfTheKeysTyped() {
  QFETCH(int, line);
  QFETCH(QString, keys);
  QFETCH(double, accuracy);
  QFETCH(int, corrections);
  QFETCH(QString, percent);
  QFETCH(int, bDue);
  QFETCH(int, bMissed);
  startOn(std::size_t(line));
  pressKeys(controls_->input, keys, clock_);
  QCOMPARE(controls_->results->rowCount(), 1);
  const QList<Recorded> rows = recorded();
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rows[0].line, line);
  QCOMPARE(rows[0].characters, 3);
  QCOMPARE(rows[0].accuracy, accuracy);
  QCOMPARE(rows[0].corrections, corrections);
  QCOMPARE(countsOf(QStringLiteral("b")), std::make_pair(bDue, bMissed));
  QVERIFY2(controls_->results->rowToolTip(0).endsWith(QStringLiteral(", ") + percent +
                                                      QStringLiteral(" accuracy")),
           qPrintable(controls_->results->rowToolTip(0)));
}

// Every way to a new sample, from "abc" to "a\tbЖ": the window types and
// judges the new one. Its tab is typed, its accuracy is that of its own
// characters, and its record is of its own line.

void HistoryTest::newSampleWhicheverWayItCame_data() {
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("firstLine");
  QTest::addColumn<int>("newLine");
  QTest::addColumn<Move>("move");  // from the first line of file to the new sample
  const QString other = writeFile(QStringLiteral("other.txt"), "a\tb\xD0\x96\r\n");
  const auto press = [](QKeyCombination key) {
    return [key](WriteWindow&, QWidget* input) { QTest::keySequence(input, key); };
  };
  QTest::newRow("Open") << "ways.txt" << 1 << 1 << Move([other](WriteWindow&, QWidget* input) {
    answerNext<QFileDialog>([other](QFileDialog* dialog) {
      dialog->selectFile(other);
      QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keySequence(input, Qt::CTRL | Qt::Key_O);
  });
  QTest::newRow("Open Recent") << "ways.txt" << 1 << 1
                               << Move([other](WriteWindow& window, QWidget*) {
                                    const auto* recent =
                                        window.findChild<QMenu*>(QStringLiteral("openrecent"));
                                    for (QAction* each : recent->actions()) {
                                      if (each->toolTip() == QFileInfo(other).absoluteFilePath())
                                        return each->trigger();
                                    }
                                    QFAIL("other.txt is not a recent file");
                                  });
  QTest::newRow("Next Line") << "ways.txt" << 1 << 2 << Move(press(Qt::CTRL | Qt::Key_PageDown));
  QTest::newRow("Previous Line") << "back.txt" << 2 << 1 << Move(press(Qt::CTRL | Qt::Key_PageUp));
  QTest::newRow("Go to Line") << "ways.txt" << 1 << 2 << Move([](WriteWindow&, QWidget* input) {
    answerNext<QInputDialog>([](QInputDialog* dialog) {
      dialog->setTextValue(QStringLiteral("2"));
      dialog->accept();
    });
    QTest::keySequence(input, Qt::CTRL | Qt::Key_G);
    // The box blocks nothing: the line is there once it has gone.
    QTRY_VERIFY(input->window()->findChild<QInputDialog*>() == nullptr);
  });
  QTest::newRow("--line") << "ways.txt" << 1 << 2 << Move([this](WriteWindow& window, QWidget*) {
    window.loadSample(work_.filePath(QStringLiteral("ways.txt")).toStdString(), 2);
  });
}

void HistoryTest::newSampleWhicheverWayItCame() {
  QFETCH(QString, file);
  QFETCH(int, firstLine);
  QFETCH(int, newLine);
  QFETCH(Move, move);
  writeFile(QStringLiteral("ways.txt"), "abc\r\na\tb\xD0\x96\r\n");
  writeFile(QStringLiteral("back.txt"), "a\tb\xD0\x96\r\nabc\r\n");
  const QString other = work_.filePath(QStringLiteral("other.txt"));
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  window_->loadSample(other.toStdString());  // to be a recent file
  window_->loadSample(work_.filePath(file).toStdString(), std::size_t(firstLine));
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QCOMPARE(controls_->sample->shownText(), QStringLiteral("abc"));
  // The moves wait for the file's lines to be counted.
  QTRY_VERIFY(window_->findChild<QLabel*>(QStringLiteral("corner"))->text().contains(u" of "));
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));  // a trial on the old one, abandoned

  move(*window_, controls_->input);
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QCOMPARE(controls_->sample->shownText(), QString::fromUtf8("a\tb\xD0\x96"));
  QVERIFY(controls_->input->text().isEmpty());
  pressKeys(controls_->input, QStringLiteral("a\t"), clock_);
  QCOMPARE(controls_->input->text(), QStringLiteral("a\t"));
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  pressKeys(controls_->input, QString::fromUtf8("x\bb\xD0\x96"), clock_);
  QCOMPARE(controls_->results->rowCount(), 1);
  QCOMPARE(controls_->results->key(0), QStringLiteral("4"));
  const QList<Recorded> rows = recorded();
  QCOMPARE(rows.size(), 1);
  QCOMPARE(rows[0].accuracy, 0.8);
  QCOMPARE(rows[0].corrections, 1);
  QCOMPARE(rows[0].digest, history::sampleDigest("a\tb\xD0\x96"));
  QCOMPARE(rows[0].line, newLine);
  QCOMPARE(countsOf(QStringLiteral("\t")), std::make_pair(1, 0));
  QVERIFY(answerer_->shown.isEmpty());
}

// Each character's keys timed from the key before, at known stamps: a is
// the first key and is not timed, b is timed from the BackSpace before it.
void HistoryTest::keyIntervalsAreRecorded() {
  startOn(1);
  QTest::keyClicks(controls_->input, QStringLiteral("a"));
  clock_.advance(300ms);
  QTest::keyClicks(controls_->input, QStringLiteral("x"));
  clock_.advance(200ms);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  clock_.advance(400ms);
  QTest::keyClicks(controls_->input, QStringLiteral("b"));
  clock_.advance(150ms);
  QTest::keyClicks(controls_->input, QStringLiteral("c"));
  QCOMPARE(controls_->results->rowCount(), 1);
  QCOMPARE(recorded().size(), 1);  // written on the history's thread
  QStringList timed;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    db.setDatabaseName(historyPath());
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY(query.exec(QStringLiteral(
        "SELECT character, printf('%.3f', key_seconds), keys_timed FROM trial_characters"
        " ORDER BY character")));
    while (query.next()) {
      timed << QStringLiteral("%1 %2 %3")
                   .arg(query.value(0).toString(), query.value(1).toString(),
                        query.value(2).toString());
    }
  }
  QSqlDatabase::removeDatabase(kCheck);
  QCOMPARE(timed, (QStringList{QStringLiteral("a 0.000 0"), QStringLiteral("b 0.400 1"),
                               QStringLiteral("c 0.150 1")}));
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
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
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
  // Nothing handed to a thread that could make it later.
  QVERIFY(!window_->findChild<history::HistoryRecorder*>());
  QVERIFY(!QFileInfo::exists(data_.filePath(QStringLiteral("typetrial"))));
  QVERIFY(answerer_->shown.isEmpty());
  if (!forTheRun) {
    QSettings().clear();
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

void HistoryTest::historyWindowThatCannotOpenIsTold_data() {
  QTest::addColumn<QString>("how");
  QTest::addColumn<QString>("reason");
  // What SQLite says of a folder read as a file is its own.
  QTest::newRow("a folder where the file should be") << "folder"
                                                     << "";
  QTest::newRow("another program's database") << "another"
                                              << "another program's database";
}

// History... on a history it cannot read: the error box, and no window.
void HistoryTest::historyWindowThatCannotOpenIsTold() {
  QFETCH(QString, how);
  QFETCH(QString, reason);
  if (how == QStringLiteral("folder")) {
    QVERIFY(QDir().mkpath(historyPath()));
  } else {
    QVERIFY(QDir().mkpath(QFileInfo(historyPath()).absolutePath()));
    QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    other.setDatabaseName(historyPath());
    QVERIFY(other.open());
    QVERIFY(QSqlQuery(other).exec(QStringLiteral("CREATE TABLE held (x)")));
    other.close();
  }
  const QByteArray before =
      QFileInfo(historyPath()).isFile() ? readAll(historyPath()) : QByteArray();
  startOn(1);
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_H);
  QTRY_COMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::error);
  QVERIFY2(answerer_->shown[0].text.startsWith(QStringLiteral("The history cannot be read: ")),
           qPrintable(answerer_->shown[0].text));
  QVERIFY2(answerer_->shown[0].text.contains(reason), qPrintable(answerer_->shown[0].text));
  for (const QWidget* top : QApplication::topLevelWidgets()) {
    QVERIFY(!(top->isVisible() && top->windowTitle() == QStringLiteral("History")));
  }
  if (!before.isEmpty()) QCOMPARE(readAll(historyPath()), before);
  // The window goes on as before.
  typeAbcInASecond();
  QCOMPARE(controls_->results->value(0), QStringLiteral("1 ( 3 )"));
}

// Opened on no history at all, it creates no file; once the first trial is
// recorded, it shows that trial.
void HistoryTest::historyWindowOpenedBeforeTheFirstTrial() {
  startOn(1);
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 0);
  QVERIFY(!QFileInfo::exists(historyPath()));
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  typeAbcInASecond();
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
  // It follows the new file without being asked, and History... shows it too.
  QTRY_COMPARE(trialsShown(), 2);
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  showHistoryWindow();
  QTRY_COMPARE(trialsShown(), 2);
  QCOMPARE(answerer_->shown.size(), 1);
}

QTEST_MAIN(HistoryTest)
#include "history_test.moc"
