// The window's two file steps: the sample read from file.txt when the window
// is created, and the best result reported, and logged to ~/best.txt, when it
// is closed.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>
#include <string>

#include "application.h"
#include "character_count.h"
#include "locale_settings.h"
#include "main.h"
#include "message_dialog.h"
#include "trial.h"

namespace {

// Without a line end, so tests that need one append it; the 25 characters reappear in each
// expected message and log line.
const QByteArray kSample25 = "The quick brown fox jumps";  // 25 characters
const double kBestTime = 5.23;
// Divided in long double and only then rounded to double: 25 / 5.23 gives 4.78011472275335 at the
// 15 digits the message shows and 4.78 at the log's two decimals.
const double kBestCps = static_cast<double>(25 / static_cast<long double>(5.23));

// Answers every modal box as soon as it is up, the closing message and the
// error box alike, and keeps what each one said.
class ModalAnswerer : public QObject {
 public:
  struct Shown {
    QString kind;  // "message" or "error"
    QString title;
    QString text;
  };

  // A modal box runs its own event loop inside the call that opened it, and this timer keeps
  // firing there. That is how a test can call create() or close() directly and get control back.
  ModalAnswerer() {
    poll_.setInterval(1);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::answer);
    poll_.start();
  }

  QList<Shown> shown;

 private:
  void answer() {
    QWidget* modal = QApplication::activeModalWidget();
    // A box that is not visible yet is left for a later tick, and one already answered is hidden,
    // so each box is recorded once.
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* message = qobject_cast<ui::MessageDialog*>(modal)) {
      shown.append({"message", message->windowTitle(), message->text()});
      message->accept();
    } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      shown.append({"error", box->windowTitle(), box->text()});
      box->done(QMessageBox::Ok);
    }
  }

  QTimer poll_;
};

}  // namespace

// Each test sets up file.txt, the log and the trial globals first, then creates a form and closes
// it if the test is about closing. Boxes raised on the way are answered by answerer_, whose list
// the test checks afterwards along with the caption or the log's bytes. Every test and data row
// gets its own folders and zeroed globals from init(), so the rows do not depend on their order.
class FileStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void sampleIsTheFirstLine_data();
  void sampleIsTheFirstLine();
  void sampleErrorsShowBeforeTheWindow_data();
  void sampleErrorsShowBeforeTheWindow();

  void closeReportsAndLogs_data();
  void closeReportsAndLogs();
  void twoRunsAppendTwoLinesInOrder();
  void failedAppendKeepsTheWindowOpen();
  void commaSeparatorOnlyInTheGeneralForm();

  void messageDialogShape();

 private:
  QString inWork(const char* name) const { return work_->filePath(name); }
  QString logPath() const { return home_->filePath("best.txt"); }
  void writeFile(const QString& path, const QByteArray& bytes) const;
  QByteArray readFile(const QString& path) const;
  // A window created from file.txt, as at start-up.
  std::unique_ptr<TForm1> createdForm();

  // work_ is the current directory during a test, where file.txt is found; home_ stands in for the
  // user's home, so the real best.txt is not touched.
  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<QTemporaryDir> home_;
  QString previousDir_;
  QByteArray previousHome_;
  std::unique_ptr<ModalAnswerer> answerer_;
};

// Qt Test runs this before every test function and again before every data row.
void FileStepsTest::init() {
  // These are globals of the process, so a best result set by one row would otherwise show up in
  // the next row's message and log.
  trial::Ticks = trial::BestCps = trial::BestTime = 0;
  trial::localeSettings() = trial::LocaleSettings{};
  work_ = std::make_unique<QTemporaryDir>();
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid() && home_->isValid());
  // Both old values are read before they are replaced, for cleanup() to put back.
  previousDir_ = QDir::currentPath();
  previousHome_ = qgetenv("HOME");
  QVERIFY(QDir::setCurrent(work_->path()));
  qputenv("HOME", home_->path().toLocal8Bit());
  answerer_ = std::make_unique<ModalAnswerer>();
}

void FileStepsTest::cleanup() {
  answerer_.reset();
  // The process leaves the temporary folder before work_.reset() deletes it.
  QDir::setCurrent(previousDir_);
  qputenv("HOME", previousHome_);
  work_.reset();
  home_.reset();
}

// Returns void because QVERIFY and QCOMPARE need it. A failed check leaves only this helper: the
// test is marked as failed, but its remaining lines still run.
void FileStepsTest::writeFile(const QString& path, const QByteArray& bytes) const {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The "<absent>" marker tells a file that cannot be opened from an empty one. A directory gives
// the marker too, so callers that care must check for it separately.
QByteArray FileStepsTest::readFile(const QString& path) const {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

std::unique_ptr<TForm1> FileStepsTest::createdForm() {
  auto form = std::make_unique<TForm1>();
  form->create();
  return form;
}

void FileStepsTest::sampleIsTheFirstLine_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("caption");
  QTest::addColumn<int>("characters");
  QTest::newRow("CR LF, then a second line")
      << QByteArray("Hello world\r\nsecond line\r\n") << QByteArray("Hello world") << 11;
  // A CR alone is dropped and the line runs on to the LF, so "ab\rcd" becomes "abcd".
  QTest::newRow("lone CR inside the line") << QByteArray("ab\rcd\nef") << QByteArray("abcd") << 4;
  QTest::newRow("Ctrl-Z ends the line") << QByteArray("text\x1Amore\n") << QByteArray("text") << 4;
  // The length 6 is passed because the constructor would otherwise stop at the NUL and leave out
  // "cd\n".
  QTest::newRow("NUL cuts the caption") << QByteArray("ab\0cd\n", 6) << QByteArray("ab") << 2;
  QTest::newRow("empty file") << QByteArray() << QByteArray() << 0;
  QTest::newRow("empty first line") << QByteArray("\r\nsecond") << QByteArray() << 0;
  QTest::newRow("no final line end") << QByteArray("last") << QByteArray("last") << 4;
  // The caption is 5 bytes but 3 characters: the three-byte mark counts as one, then "h" and "i".
  QTest::newRow("no byte-order mark handling")
      << QByteArray("\xEF\xBB\xBFhi\n") << QByteArray("\xEF\xBB\xBFhi") << 3;
  // Ten letters of two bytes and two spaces make 22 bytes, yet 12 characters.
  QTest::newRow("Cyrillic counted in characters")
      << QByteArray("Съешь же ещё\n") << QByteArray("Съешь же ещё") << 12;
  // Each byte that is not valid UTF-8 counts as one character: "caf", E9, a space and FF make 6.
  QTest::newRow("bytes that are not UTF-8 pass unchanged")
      << QByteArray("caf\xE9 \xFF\n") << QByteArray("caf\xE9 \xFF") << 6;
  const QByteArray longLine(4 * 1024 * 1024, 'x');
  QTest::newRow("a line of 4 MB") << longLine + "\r\nnext" << longLine << int(longLine.size());
}

void FileStepsTest::sampleIsTheFirstLine() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, caption);
  QFETCH(int, characters);
  writeFile(inWork("file.txt"), file);
  const auto form = createdForm();
  QVERIFY(answerer_->shown.isEmpty());
  const std::string sample = form->StaticText1->caption();
  // Compared as byte arrays with their lengths, so a byte after a NUL or a changed invalid byte
  // would show.
  QCOMPARE(QByteArray::fromStdString(sample), caption);
  QCOMPARE(int(trial::characterCount(sample)), characters);
}

void FileStepsTest::sampleErrorsShowBeforeTheWindow_data() {
  QTest::addColumn<QString>("setUp");
  QTest::addColumn<QString>("error");
  QTest::newRow("missing") << "none"
                           << "File not found.";
  QTest::newRow("a directory") << "directory"
                               << "File access denied.";
  QTest::newRow("held for writing elsewhere") << "locked"
                                              << "I/O error 32.";
}

void FileStepsTest::sampleErrorsShowBeforeTheWindow() {
  QFETCH(QString, setUp);
  QFETCH(QString, error);
  int holder = -1;
  if (setUp == "directory") QVERIFY(QDir(work_->path()).mkdir("file.txt"));
  if (setUp == "locked") {
    writeFile(inWork("file.txt"), "locked sample\n");
    // flock locks belong to the open file, so this one conflicts like another
    // program's would.
    holder = ::open(inWork("file.txt").toLocal8Bit().constData(), O_RDWR);
    // LOCK_NB makes a lock that cannot be had fail the test at once instead of hanging it.
    QVERIFY(holder >= 0 && ::flock(holder, LOCK_EX | LOCK_NB) == 0);
  }
  const auto form = createdForm();
  // Closing releases the lock, so it has to wait until createdForm() has tried to read the file.
  if (holder >= 0) ::close(holder);

  // Also guards the indexing below, since a failed comparison returns from the test.
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, QString("error"));
  QCOMPARE(answerer_->shown[0].text, error);
  QVERIFY(!form->isVisible());  // shown before the window
  QCOMPARE(form->StaticText1->caption(), std::string("Sample text"));
}

void FileStepsTest::closeReportsAndLogs_data() {
  QTest::addColumn<QString>("log");
  QTest::addColumn<bool>("completed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QByteArray>("logAfter");
  const QString best = "25 characters in 5.23 seconds(4.78011472275335 cps)";
  QTest::newRow("no log: message only, nothing created")
      << "absent" << true << best << QByteArray("<absent>");
  QTest::newRow("empty log gets one line")
      << "empty" << true << best << QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n");
  // BestTime and BestCps are still the zeros from init(): the message shows a bare 0 for the
  // speed, the log 0.00.
  QTest::newRow("no completed trial still logs zeros")
      << "empty" << false << "25 characters in 0 seconds(0 cps)"
      << QByteArray("25 characters in 0 seconds(0.00 cps)\r\n");
  QTest::newRow("a directory counts as absent")
      << "directory" << true << best << QByteArray("<absent>");
  QTest::newRow("a log dated before 1980 counts as absent")
      << "old" << true << best << QByteArray("kept\r\n");
}

void FileStepsTest::closeReportsAndLogs() {
  QFETCH(QString, log);
  QFETCH(bool, completed);
  QFETCH(QString, message);
  QFETCH(QByteArray, logAfter);
  writeFile(inWork("file.txt"), kSample25 + "\r\n");
  if (log == "empty") writeFile(logPath(), {});
  if (log == "directory") QVERIFY(QDir(home_->path()).mkdir("best.txt"));
  if (log == "old") {
    writeFile(logPath(), "kept\r\n");
    QFile file(logPath());
    QVERIFY(file.open(QIODevice::ReadWrite));
    // The time is set after writeFile() has closed the file, as writing would date it anew.
    // ReadWrite is used because WriteOnly would empty the file and lose "kept".
    QVERIFY(file.setFileTime(QDateTime(QDate(1979, 6, 1), QTime(12, 0)),
                             QFileDevice::FileModificationTime));
  }
  if (completed) {
    trial::BestTime = kBestTime;
    trial::BestCps = kBestCps;
  }
  const auto form = createdForm();
  form->show();

  // close() returns true only if the window accepted it; the message is shown and answered within
  // this call.
  QVERIFY(form->close());
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, QString("message"));
  QCOMPARE(answerer_->shown[0].title, ui::applicationTitle());
  QCOMPARE(answerer_->shown[0].text, message);
  // readFile() would give "<absent>" for a directory as well as for nothing at all, so this row
  // checks that the directory is still there instead.
  if (log == "directory") {
    QVERIFY(QFileInfo(logPath()).isDir());
  } else {
    QCOMPARE(readFile(logPath()), logAfter);
  }
}

void FileStepsTest::twoRunsAppendTwoLinesInOrder() {
  writeFile(inWork("file.txt"), kSample25);
  writeFile(logPath(), {});
  // Each pass is one run with its own form. The second gives 25 / 10 = 2.5, logged as 2.50 after
  // the first line, which must survive.
  for (const double time : {kBestTime, 10.0}) {
    trial::BestTime = time;
    trial::BestCps = 25 / time;
    const auto form = createdForm();
    form->show();
    QVERIFY(form->close());
  }
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n"
                                           "25 characters in 10 seconds(2.50 cps)\r\n"));
}

void FileStepsTest::failedAppendKeepsTheWindowOpen() {
  writeFile(inWork("file.txt"), kSample25);
  QVERIFY(QFile::link("/dev/full", logPath()));  // a disk with no room left
  const auto form = createdForm();
  form->show();

  QVERIFY(!form->close());
  QVERIFY(form->isVisible());
  QCOMPARE(answerer_->shown.size(), 2);
  QCOMPARE(answerer_->shown[0].kind, QString("message"));
  QCOMPARE(answerer_->shown[1].kind, QString("error"));
  QCOMPARE(answerer_->shown[1].text, QString("I/O error 112."));

  // The next attempt starts over from the message; with room again it closes.
  QVERIFY(QFile::remove(logPath()));
  writeFile(logPath(), {});
  QVERIFY(form->close());
  QCOMPARE(answerer_->shown.size(), 3);
  QCOMPARE(answerer_->shown[2].kind, QString("message"));
  // A single line: the failed attempt left nothing to be written later.
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 0 seconds(0.00 cps)\r\n"));
}

// The time follows the locale in both places, 5,23, and so does the message's speed; the log's
// two-decimal speed keeps its point, 4.78.
void FileStepsTest::commaSeparatorOnlyInTheGeneralForm() {
  trial::localeSettings().decimalSeparator = ',';
  writeFile(inWork("file.txt"), kSample25);
  writeFile(logPath(), {});
  trial::BestTime = kBestTime;
  trial::BestCps = kBestCps;
  const auto form = createdForm();
  form->show();
  QVERIFY(form->close());
  // value(0) yields an empty record if no box was shown, so the comparison fails rather than
  // reading past the list.
  QCOMPARE(answerer_->shown.value(0).text,
           QString("25 characters in 5,23 seconds(4,78011472275335 cps)"));
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 5,23 seconds(4.78 cps)\r\n"));
}

void FileStepsTest::messageDialogShape() {
  answerer_.reset();  // this test answers the dialog itself
  // 2000 characters, far too long for one line within half the screen, so the width limit is
  // really put to the test.
  const QString longText = QString("word ").repeated(400);
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    ui::MessageDialog dialog(longText);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(dialog.width() <= screen.width() / 2);
    // Two pixels of slack, because the centre of a rectangle with an even side is rounded to a
    // whole pixel.
    QVERIFY((dialog.geometry().center() - screen.center()).manhattanLength() <= 2);
    QCOMPARE(dialog.windowTitle(), ui::applicationTitle());
    const auto buttons = dialog.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QString("OK"));
    QVERIFY(buttons[0]->isDefault());
    QTest::keyClick(&dialog, Qt::Key(key));
    QVERIFY(!dialog.isVisible());
  }
  // "a" fills column 0, so the tab adds 7 spaces to reach column 8; the line break starts the
  // count again, so the second tab adds all 8.
  QCOMPARE(ui::expandTabs("a\tb\n\tc"), QString("a       b\n        c"));
}

QTEST_MAIN(FileStepsTest)
#include "file_steps_test.moc"
