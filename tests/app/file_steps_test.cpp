// The window's two file steps: the sample read from file.txt when the window
// is created, and the best result reported, and logged to ~/best.txt, when it
// is closed.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <climits>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "samples.h"
#include "ui/application_title.h"
#include "ui/local_text.h"
#include "window_controls.h"

using namespace std::chrono_literals;

// Drives the real window through its start and its close on throw-away folders, comparing the
// boxes shown and the files left with literal expected values. Qt Test runs init() and cleanup()
// around each table row, so a case starts in a new, empty current folder with a new, empty HOME. A
// case first puts file.txt and the log in place, then makes the window, types on a hand-moved
// clock where a time matters, and reads answerer_->shown and the log. That order matters: the
// sample is read by loadSample() and the log is dealt with in close(), so files must be ready
// before those calls.
class FileStepsTest;
// Puts what a case needs in place before the window looks.
using SetUp = void (FileStepsTest::*)();
// QTest::addColumn and QFETCH carry values in a QVariant, which needs the type registered. The
// macro has to stand at namespace scope ahead of their use, hence the alias and the forward
// declaration above the class.
Q_DECLARE_METATYPE(SetUp)

class FileStepsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { prepareSettings(); }
  void init();
  void cleanup();

  void sampleIsTheFirstLine_data();
  void sampleIsTheFirstLine();
  void notesNameTheirLine_data();
  void notesNameTheirLine();
  void sampleErrorsShowBeforeTheWindow_data();
  void sampleErrorsShowBeforeTheWindow();

  void commandLineSample_data();
  void commandLineSample();
  void tabInTheSampleIsTyped();

  void closeReportsAndLogs_data();
  void closeReportsAndLogs();
  void twoRunsAppendTwoLinesInOrder();
  void failedAppendKeepsTheWindowOpen();
  void secondFailureInARowClosesAnyway();
  void commaSeparatorOnlyInTheGeneralForm();

 private:
  // The set-ups of the tables.
  void nothing() {}
  // A folder under the sample's name: the path exists, but it cannot be read as a file.
  void sampleIsADirectory() { QVERIFY(QDir(work_->path()).mkdir(QStringLiteral("file.txt"))); }
  void sampleHeldForWriting();
  // /dev/zero never reaches an end of file, so reading must stop at a limit of its own or this
  // case would hang.
  void sampleIsEndless() { QVERIFY(QFile::link(QStringLiteral("/dev/zero"), inWork("file.txt"))); }
  // The log has to exist beforehand for a line to be written: closing without one creates nothing.
  void emptyLog() { writeFile(logPath(), {}); }
  void logIsADirectory() { QVERIFY(QDir(home_->path()).mkdir(QStringLiteral("best.txt"))); }
  void logDatedBefore1980();
  // The link's target is relative and so resolved from the link's own folder, which makes best.txt
  // point at itself.
  void logLinkedToItself() { QVERIFY(QFile::link(QStringLiteral("best.txt"), logPath())); }
  void homeIsAFile();
  // The slash and PATH_MAX letters make PATH_MAX + 1 bytes, over the limit even before a file name
  // is added.
  void homeTooLong() { qputenv("HOME", "/" + QByteArray(PATH_MAX, 'h')); }

  QString inWork(const char* name) const { return work_->filePath(QString::fromUtf8(name)); }
  // Built from home_ and not from HOME, so in the cases that point HOME elsewhere it still names
  // the place in the temporary folder, where nothing may appear.
  QString logPath() const { return home_->filePath(QStringLiteral("best.txt")); }
  void writeFile(const QString& path, const QByteArray& bytes) const;
  QByteArray readFile(const QString& path) const;
  // A window created from file.txt, as at start-up, and shown.
  std::unique_ptr<WriteWindow> startedWindow(char separator = '.');
  // Types kSample25 into the window, taking elapsed from its first key.
  void typeSample(WriteWindow& window, std::chrono::milliseconds elapsed);

  // The process's current folder during a case, so a bare "file.txt" is looked up here. Deleted
  // with its contents when reset.
  std::unique_ptr<QTemporaryDir> work_;
  std::unique_ptr<QTemporaryDir> home_;
  QString previousDir_;
  QByteArray previousHome_;
  // Made anew for each case, so indices into shown count only the boxes of that case, in the order
  // they came.
  std::unique_ptr<ModalAnswerer> answerer_;
  // Not reset between cases: only the difference between two readings counts. The function given
  // to a window points back to this object, which outlives the windows since they are locals of
  // the cases.
  FakeClock clock_;
  // The descriptor that carries the lock on file.txt; -1 when there is none.
  int heldOpen_ = -1;
};

void FileStepsTest::init() {
  work_ = std::make_unique<QTemporaryDir>();
  home_ = std::make_unique<QTemporaryDir>();
  QVERIFY(work_->isValid() && home_->isValid());
  // Both the current folder and HOME belong to the whole process, so the old values are kept for
  // cleanup() to put back.
  previousDir_ = QDir::currentPath();
  previousHome_ = qgetenv("HOME");
  QVERIFY(QDir::setCurrent(work_->path()));
  qputenv("HOME", home_->path().toLocal8Bit());
  answerer_ = std::make_unique<ModalAnswerer>();
}

void FileStepsTest::cleanup() {
  // Closing the descriptor gives up the lock. The exchange leaves -1 behind, so the cleanup of a
  // later case does not close a number that may by then belong to another file.
  if (heldOpen_ >= 0) ::close(std::exchange(heldOpen_, -1));
  answerer_.reset();
  // Leave the temporary folder before it is deleted below, or the process would be left in a
  // folder that no longer exists.
  QDir::setCurrent(previousDir_);
  qputenv("HOME", previousHome_);
  work_.reset();
  home_.reset();
}

void FileStepsTest::sampleHeldForWriting() {
  writeFile(inWork("file.txt"), "locked sample\n");
  // flock locks belong to the open file, so this one conflicts like another
  // program's would.
  heldOpen_ = ::open(inWork("file.txt").toLocal8Bit().constData(), O_RDWR);
  // LOCK_NB makes a lock that cannot be had fail the check at once instead of blocking the test.
  // The descriptor stays open on purpose, for closing it would end the lock before the window
  // looks.
  QVERIFY(heldOpen_ >= 0 && ::flock(heldOpen_, LOCK_EX | LOCK_NB) == 0);
}

void FileStepsTest::logDatedBefore1980() {
  // The QFile inside writeFile is closed on return, so no later flush of these bytes can overwrite
  // the date set below.
  writeFile(logPath(), "kept\r\n");
  QFile file(logPath());
  // setFileTime needs an open file. ReadWrite, unlike WriteOnly alone, does not truncate, so
  // "kept" survives to show that the new line is appended after it.
  QVERIFY(file.open(QIODevice::ReadWrite));
  QVERIFY(file.setFileTime(QDateTime(QDate(1979, 6, 1), QTime(12, 0)),
                           QFileDevice::FileModificationTime));
}

// With HOME naming a plain file, a path to best.txt below it passes through something that is not
// a folder.
void FileStepsTest::homeIsAFile() {
  const QString file = home_->filePath(QStringLiteral("plain"));
  writeFile(file, "not a folder\n");
  qputenv("HOME", file.toLocal8Bit());
}

// Creates the file or replaces what it held. A failed check marks the case as failed but returns
// only from this helper, not from the case that called it.
void FileStepsTest::writeFile(const QString& path, const QByteArray& bytes) const {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The marker keeps a file that cannot be opened apart from an empty one, which gives no bytes. It
// covers a link to itself as well as a missing file. QVERIFY is no choice here, since it returns
// without a value.
QByteArray FileStepsTest::readFile(const QString& path) const {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

std::unique_ptr<WriteWindow> FileStepsTest::startedWindow(char separator) {
  auto window = std::make_unique<WriteWindow>(separator, clock_.clock());
  // Loaded before it is shown, so that a box about the sample comes up ahead of the window.
  window->loadSample();
  window->show();
  return window;
}

// The clock stands still through all keys but the last, then jumps. With 25 characters, 24 are
// typed at one instant and the 25th comes elapsed later, so the trial's time is exactly elapsed
// however slowly the test runs.
void FileStepsTest::typeSample(WriteWindow& window, std::chrono::milliseconds elapsed) {
  const QString sample = QString::fromUtf8(kSample25);
  input::TypingInput* input = WindowControls(window).input;
  QTest::keyClicks(input, sample.chopped(1));
  clock_.advance(elapsed);
  QTest::keyClicks(input, sample.right(1));
}

// How a file's lines are read is TextFile's (tests/os/text_file_read_test.cpp);
// here only what the window makes of the first one: the label's cut at a
// NUL and the note told at start.
void FileStepsTest::sampleIsTheFirstLine_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QByteArray>("sample");
  // Told once at start when no key types the sample; empty for none.
  QTest::addColumn<QString>("note");
  QTest::newRow("CR LF, then a second line")
      << QByteArray("Hello world\r\nsecond line\r\n") << QByteArray("Hello world") << QString();
  // The length is given because the constructor would otherwise stop at the NUL and the file would
  // hold just "ab".
  QTest::newRow("NUL cuts the sample")
      << QByteArray("ab\0cd\n", 6) << QByteArray("ab") << QString();
  QTest::newRow("empty first line")
      << QByteArray("\r\nsecond") << QByteArray()
      << QStringLiteral(
             "This sample is empty: line 1 of the file holds no text, so no trial can be "
             "completed.");
  // The mark stays in the expected sample: it is not stripped, so it must be typed, and the note
  // says how.
  QTest::newRow("no byte-order mark handling, but a word of it")
      << QByteArray("\xEF\xBB\xBFhi\n") << QByteArray("\xEF\xBB\xBFhi")
      << QStringLiteral(
             "This sample, line 1 of the file, starts with a byte-order mark (U+FEFF), which "
             "shows as nothing: type it first (Ctrl+Shift+U, its code in hexadecimal, then "
             "Space), or save the file without it.");
  // The literal is split because a hexadecimal escape takes in all the hexadecimal digits after
  // it: "\x8Bb" would be read as one escape.
  QTest::newRow("a zero-width space is named, with what to type")
      << QByteArray(
             "a\xE2\x80\x8B"
             "b\n")
      << QByteArray(
             "a\xE2\x80\x8B"
             "b")
      << QStringLiteral(
             "This sample, line 1 of the file, holds characters that show as nothing: "
             "character 2 is U+200B; the label marks each one, and each is typed as it is "
             "(Ctrl+Shift+U, its code in hexadecimal, then Space).");
  // A byte that is not UTF-8 counts as one character: c, a, f are 1 to 3, \xE9 is 4, the space 5
  // and \xFF 6, which gives the two in the note.
  QTest::newRow("bytes that are not UTF-8")
      << QByteArray("caf\xE9 \xFF\n") << QByteArray("caf\xE9 \xFF")
      << "This sample, line 1 of the file, cannot be typed: character 4 is a byte that is not "
         "UTF-8 text (2 such characters in all). No key types it, so no trial can be completed; "
         "the sample is used as it is.";
  // Positions count characters, not bytes: the two bytes of the letter are character 1, so the
  // escape, the third byte, is character 2.
  QTest::newRow("an escape, counted after a two-byte letter")
      << QByteArray("\xD0\x96\x1B[0m\n") << QByteArray("\xD0\x96\x1B[0m")
      << "This sample, line 1 of the file, cannot be typed: character 2 is the control character "
         "U+001B. No key types it, so no trial can be completed; the sample is used as it is.";
  // Each note in its turn; a mark later in the line is no byte-order mark.
  QTest::newRow("all three notes")
      << QByteArray(
             "\xEF\xBB\xBF\x7F"
             "a\xEF\xBB\xBF\xC2\x85\n")
      << QByteArray(
             "\xEF\xBB\xBF\x7F"
             "a\xEF\xBB\xBF\xC2\x85")
      << "This sample, line 1 of the file, cannot be typed: character 2 is the control character "
         "U+007F (2 such characters in all). No key types it, so no trial can be completed; the "
         "sample is used as it is. This sample, line 1 of the file, starts with a byte-order mark "
         "(U+FEFF), which shows as nothing: type it first (Ctrl+Shift+U, its code in "
         "hexadecimal, then Space), or save the file without it. It also holds characters that "
         "show as nothing: character 4 is U+FEFF; the label marks each one, and each is typed as "
         "it is (Ctrl+Shift+U, its code in hexadecimal, then Space).";
}

void FileStepsTest::sampleIsTheFirstLine() {
  QFETCH(QByteArray, file);
  QFETCH(QByteArray, sample);
  QFETCH(QString, note);
  writeFile(inWork("file.txt"), file);
  WriteWindow window('.');
  window.loadSample();
  if (note.isEmpty()) {
    QVERIFY(answerer_->shown.isEmpty());
  } else {
    // However many notes apply, they share one box. In "all three notes" the characters are
    // U+FEFF, U+007F, a, U+FEFF and U+0085: 2 and 5 are the two control characters, 1 is the
    // byte-order mark, and 4 the one that shows as nothing.
    QCOMPARE(answerer_->shown.size(), 1);
    QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::message);
    QCOMPARE(answerer_->shown[0].text, note);
  }
  // The expected bytes may not be UTF-8, so they go through ui::fromLocalBytes rather than
  // QString::fromUtf8.
  QCOMPARE(WindowControls(window).sample->shownText(), ui::fromLocalBytes(sample.toStdString()));
}

// A line further down, as --line, Next Line and Go to Line bring it, is
// named by its number; its U+FEFF is no byte-order mark of the file.
void FileStepsTest::notesNameTheirLine_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("note");
  QTest::newRow("U+FEFF starting the second line")
      << QByteArray("first\n\xEF\xBB\xBFsecond\n") << 2
      << QStringLiteral(
             "This sample, line 2 of the file, holds characters that show as nothing: "
             "character 1 is U+FEFF; the label marks each one, and each is typed as it is "
             "(Ctrl+Shift+U, its code in hexadecimal, then Space).");
  QTest::newRow("both notes on the third line")
      << QByteArray("one\ntwo\n\x1B\xE2\x80\x8B\n") << 3
      << QStringLiteral(
             "This sample, line 3 of the file, cannot be typed: character 1 is the control "
             "character U+001B. No key types it, so no trial can be completed; the sample is used "
             "as it is. This sample, line 3 of the file, holds characters that show as nothing: "
             "character 2 is U+200B; the label marks each one, and each is typed as it is "
             "(Ctrl+Shift+U, its code in hexadecimal, then Space).");
}

void FileStepsTest::notesNameTheirLine() {
  QFETCH(QByteArray, file);
  QFETCH(int, line);
  QFETCH(QString, note);
  writeFile(inWork("file.txt"), file);
  WriteWindow window('.');
  // No file name, so file.txt is read as in the other cases; the line number counts from 1.
  window.loadSample(std::nullopt, static_cast<std::size_t>(line));
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text, note);
}

void FileStepsTest::sampleErrorsShowBeforeTheWindow_data() {
  QTest::addColumn<SetUp>("setUp");
  QTest::addColumn<QString>("error");
  // work_ is new and empty, so doing nothing is enough for file.txt to be missing.
  QTest::newRow("missing") << &FileStepsTest::nothing << "File not found.";
  QTest::newRow("a directory") << &FileStepsTest::sampleIsADirectory << "File access denied.";
  QTest::newRow("held for writing elsewhere")
      << &FileStepsTest::sampleHeldForWriting << "I/O error 32.";
  QTest::newRow("endless, linked to /dev/zero")
      << &FileStepsTest::sampleIsEndless << "File too large.";
}

void FileStepsTest::sampleErrorsShowBeforeTheWindow() {
  QFETCH(SetUp, setUp);
  QFETCH(QString, error);
  (this->*setUp)();
  WriteWindow window('.');
  window.loadSample();

  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::error);
  QCOMPARE(answerer_->shown[0].text, error);
  QVERIFY(!window.isVisible());  // shown before the window
  // After a failed read the window still has a sample, its placeholder, and remains usable.
  QCOMPARE(WindowControls(window).sample->shownText(), QStringLiteral("Sample text"));
}

// How the command line is read is command_line_test's; here only that the
// file it names is the one the window opens, with no fall-back to file.txt.
void FileStepsTest::commandLineSample_data() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("sample");
  // The error box's text, when there is one.
  QTest::addColumn<QString>("error");
  QTest::newRow("none: file.txt") << QStringList() << "from file.txt"
                                  << "";
  QTest::newRow("a file") << QStringList({QStringLiteral("texts/pangram.txt")})
                          << QStringLiteral("from the argument") << "";
  // file.txt exists in this row too, so the placeholder shows that a missing argument is not
  // replaced by it.
  QTest::newRow("a missing file") << QStringList({QStringLiteral("texts/absent.txt")})
                                  << QStringLiteral("Sample text") << "File not found.";
}

void FileStepsTest::commandLineSample() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, sample);
  QFETCH(QString, error);
  writeFile(inWork("file.txt"), "from file.txt\n");
  QVERIFY(QDir(work_->path()).mkdir(QStringLiteral("texts")));
  writeFile(inWork("texts/pangram.txt"), "from the argument\r\nsecond\n");

  // Owns the argument strings to the end of the case, so anything that refers to them while the
  // command line is read and used still finds them.
  std::vector<std::string> held;
  for (const QString& argument : arguments) held.push_back(argument.toStdString());
  const CommandLine commandLine = readCommandLine({held.begin(), held.end()});
  QCOMPARE(commandLine.action, CommandLine::Action::run);
  WriteWindow window('.');
  window.loadSample(commandLine.sampleFile);
  QCOMPARE(answerer_->shown.size(), error.isEmpty() ? 0 : 1);
  if (!error.isEmpty()) QCOMPARE(answerer_->shown[0].text, error);
  QCOMPARE(WindowControls(window).sample->shownText(), sample);
}

void FileStepsTest::tabInTheSampleIsTyped() {
  // With a tab in the sample, Tab types it and the trial can be completed;
  // Ctrl+Tab still reaches the results list.
  writeFile(inWork("file.txt"), "a\tb\n");
  const auto window = startedWindow();
  // QApplication::focusWidget() is null unless a window of the program is active, so the focus
  // check at the end depends on this wait.
  QVERIFY(QTest::qWaitForWindowActive(window.get()));
  const WindowControls controls(*window);
  QTest::keyClick(controls.input, Qt::Key_A);
  QTest::keyClick(controls.input, Qt::Key_Tab);
  clock_.advance(20ms);
  QTest::keyClick(controls.input, Qt::Key_B);
  QCOMPARE(controls.results->key(0), QStringLiteral("3"));
  // The first two keys come at one instant and the third 20 ms later: 3 characters in 0.02 seconds
  // are 150 a second.
  QCOMPARE(controls.results->value(0), QStringLiteral("0.02 ( 150 )"));
  QTest::keyClick(controls.input, Qt::Key_Tab, Qt::ControlModifier);
  QWidget* focus = QApplication::focusWidget();
  // The focus may land on the list or on a widget inside it; either counts as reaching it.
  QVERIFY(focus == controls.results || controls.results->isAncestorOf(focus));
}

void FileStepsTest::closeReportsAndLogs_data() {
  QTest::addColumn<SetUp>("setUp");
  QTest::addColumn<bool>("completed");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QByteArray>("logAfter");
  // 25 / 5.23 = 4.78011472275335 to 15 significant digits, as the box gives it; the log rounds the
  // same rate to two decimals, 4.78.
  const QString best = QStringLiteral("25 characters in 5.23 seconds(4.78011472275335 cps)");
  QTest::newRow("no log: message only, nothing created")
      << &FileStepsTest::nothing << true << best << QByteArray("<absent>");
  QTest::newRow("empty log gets one line")
      << &FileStepsTest::emptyLog << true << best
      << QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n");
  // Without a trial both figures are 0, and the rate is not worked out from a division by zero
  // seconds. The log keeps its two decimals, 0.00.
  QTest::newRow("no completed trial still logs zeros")
      << &FileStepsTest::emptyLog << false << "25 characters in 0 seconds(0 cps)"
      << QByteArray("25 characters in 0 seconds(0.00 cps)\r\n");
  // The last column is not compared in this row: the case checks instead that the folder is still
  // there.
  QTest::newRow("a directory counts as absent")
      << &FileStepsTest::logIsADirectory << true << best << QByteArray("<absent>");
  // Files from archives and reproducible builds carry such dates.
  QTest::newRow("a log dated before 1980 gets its line")
      << &FileStepsTest::logDatedBefore1980 << true << best
      << QByteArray("kept\r\n25 characters in 5.23 seconds(4.78 cps)\r\n");
  // A log the system will not tell about is not there: no error box, and
  // the window closes. A folder that cannot be searched needs a user other
  // than root: tests/e2e/log_existence_e2e.sh.
  const QString none = QStringLiteral("25 characters in 0 seconds(0 cps)");
  QTest::newRow("a log linked to itself (ELOOP)")
      << &FileStepsTest::logLinkedToItself << false << none << QByteArray("<absent>");
  QTest::newRow("a home longer than PATH_MAX (ENAMETOOLONG)")
      << &FileStepsTest::homeTooLong << false << none << QByteArray("<absent>");
  QTest::newRow("a home that is a file (ENOTDIR)")
      << &FileStepsTest::homeIsAFile << false << none << QByteArray("<absent>");
}

void FileStepsTest::closeReportsAndLogs() {
  QFETCH(SetUp, setUp);
  QFETCH(bool, completed);
  QFETCH(QString, message);
  QFETCH(QByteArray, logAfter);
  // The line ending is not part of the sample, so the count in the message stays at 25.
  writeFile(inWork("file.txt"), QByteArray(kSample25) + "\r\n");
  (this->*setUp)();
  const auto window = startedWindow();
  if (completed) typeSample(*window, 5230ms);

  // close() returns true only when the window accepted being closed, so this also shows that
  // nothing held it open.
  QVERIFY(window->close());
  // Exactly one box: a log that is absent or out of reach must add no error to the closing
  // message.
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[0].title, ui::applicationTitle());
  QCOMPARE(answerer_->shown[0].text, message);
  if (setUp == &FileStepsTest::logIsADirectory) {
    QVERIFY(QFileInfo(logPath()).isDir());
  } else {
    QCOMPARE(readFile(logPath()), logAfter);
  }
}

void FileStepsTest::twoRunsAppendTwoLinesInOrder() {
  // No line ending here: a last line that stops at the end of the file is a sample like any other.
  writeFile(inWork("file.txt"), kSample25);
  emptyLog();
  // A fresh window for each run, as if the program were started twice. The second result, 25 / 10
  // = 2.50, is slower than the first and still gets its line: the best is per run, not over the
  // whole log.
  for (const auto elapsed : {5230ms, 10000ms}) {
    const auto window = startedWindow();
    typeSample(*window, elapsed);
    QVERIFY(window->close());
  }
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n"
                                           "25 characters in 10 seconds(2.50 cps)\r\n"));
}

void FileStepsTest::failedAppendKeepsTheWindowOpen() {
  writeFile(inWork("file.txt"), kSample25);
  // /dev/full can be opened, but writing to it fails for lack of space, so the failure comes from
  // the write and not from a missing log.
  QVERIFY(QFile::link(QStringLiteral("/dev/full"), logPath()));  // a disk with no room left
  const auto window = startedWindow();

  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  // The message comes before the attempt to write, so the user has seen the result even when the
  // log fails.
  QCOMPARE(answerer_->shown.size(), 2);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[1].kind, ModalAnswerer::Kind::error);
  QCOMPARE(answerer_->shown[1].text, QStringLiteral("I/O error 112."));

  // The next attempt starts over from the message; with room again it closes.
  QVERIFY(QFile::remove(logPath()));
  // The link had to be removed first: opening it for writing would have reached /dev/full again
  // instead of making a file.
  emptyLog();
  QVERIFY(window->close());
  // shown keeps growing over the case: two boxes from the refused close and one message from this
  // one, with no error after it.
  QCOMPARE(answerer_->shown.size(), 3);
  QCOMPARE(answerer_->shown[2].kind, ModalAnswerer::Kind::message);
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 0 seconds(0.00 cps)\r\n"));
}

// Standard error written to a file while it lives.
class CapturedStderr {
 public:
  // The duplicate is taken before the redirection, while descriptor 2 still leads to the real
  // standard error.
  explicit CapturedStderr(const QString& path) : saved_(::dup(STDERR_FILENO)) {
    // The file's own descriptor can be closed after dup2, because descriptor 2 then refers to the
    // same open file.
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, STDERR_FILENO);
    ::close(fd);
  }
  // Puts the real standard error back, then drops the duplicate. dup2 itself closes the reference
  // to the capture file.
  ~CapturedStderr() {
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
  }
  // A copy would restore and close the same saved_ a second time.
  CapturedStderr(const CapturedStderr&) = delete;
  CapturedStderr& operator=(const CapturedStderr&) = delete;

 private:
  int saved_;
};

// A log that cannot be written at two closes running: the second says so,
// hands the line to standard error and closes, so the user can always quit.
void FileStepsTest::secondFailureInARowClosesAnyway() {
  writeFile(inWork("file.txt"), kSample25);
  QVERIFY(QFile::link(QStringLiteral("/dev/full"), logPath()));
  const auto window = startedWindow();
  typeSample(*window, 5230ms);

  QVERIFY(!window->close());
  QVERIFY(window->isVisible());
  const QString stderrPath = work_->filePath(QStringLiteral("stderr.txt"));
  {
    // Lives just for the second close, so the file holds what that call wrote and standard error
    // is back before the checks that follow.
    const CapturedStderr captured(stderrPath);
    QVERIFY(window->close());
  }
  QVERIFY(!window->isVisible());
  // Two boxes per attempt: message and error at the refused close, then message and error again at
  // the one that goes through.
  QCOMPARE(answerer_->shown.size(), 4);
  QCOMPARE(answerer_->shown[2].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[3].kind, ModalAnswerer::Kind::error);
  QCOMPARE(answerer_->shown[3].text,
           QStringLiteral("I/O error 112.\nThe log failed twice: the line goes to standard error "
                          "instead, and the program closes."));
  // The very line the log would have had, with its CR LF, and nothing else.
  QCOMPARE(readFile(stderrPath), QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n"));
}

void FileStepsTest::commaSeparatorOnlyInTheGeneralForm() {
  writeFile(inWork("file.txt"), kSample25);
  emptyLog();
  const auto window = startedWindow(',');
  typeSample(*window, 5230ms);
  // The row takes the comma in both the seconds and the rate.
  QCOMPARE(WindowControls(*window).results->value(0), QStringLiteral("5,23 ( 4,78011472275335 )"));
  QVERIFY(window->close());
  // value(0) gives an empty entry when no box was shown, so the comparison fails instead of
  // reading past the end of the list.
  QCOMPARE(answerer_->shown.value(0).text,
           QStringLiteral("25 characters in 5,23 seconds(4,78011472275335 cps)"));
  // In one log line the seconds follow the separator, 5,23, while the two-decimal rate keeps its
  // point, 4.78.
  QCOMPARE(readFile(logPath()), QByteArray("25 characters in 5,23 seconds(4.78 cps)\r\n"));
}

// Makes the QApplication that widgets need and runs the private slots. The include after it is
// required because a class with Q_OBJECT is defined in a source file rather than a header.
QTEST_MAIN(FileStepsTest)
#include "file_steps_test.moc"
