// The window "Write" under its menu bar: the lines of a file, opening and
// quitting from the menus, the keys the menus take and leave to the input,
// the history settings, and the file and line in the menu bar's corner.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "answer_next.h"
#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "ui/figure_label.h"
#include "ui/message_dialog.h"
#include "ui/typed_ahead.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

// Blank lines between and after the lessons, CR LF ends, as an editor on
// another system leaves them.
constexpr char kLessons[] = "one\r\n\r\n\r\ntwo\r\nthree\r\n\r\n";

// Between a first and a last line, 5 million empty ones.
constexpr std::size_t kEmptyLines = 5'000'000;
// As sparse files: big, yet made at once and taking no room on the disk.
constexpr qint64 kBigFileBytes = qint64{10} << 30;
// Long enough to read the 10 GiB through on a loaded machine.
constexpr int kBigCountMs = 600'000;
constexpr char kCounting[] = ", counting lines";

void writeFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(content), content.size());
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void menusAndTheirKeys_data();
  void menusAndTheirKeys();
  void everyLetterIsItsOwn();
  void loneAltLeavesTheKeysToTheInput_data();
  void loneAltLeavesTheKeysToTheInput();
  void altAndALetterOpensItsMenu();
  void f10OpensTheFirstMenu();
  void keysTypedAheadOfABoxReachTheInput_data();
  void keysTypedAheadOfABoxReachTheInput();
  void layoutStaysUnderTheMenuBar();
  void nextAndPreviousSkipEmptyLines();
  void moveAbandonsTheTrial();
  void startOnALine();
  void goToLine();
  void goToLineRefuses_data();
  void goToLineRefuses();
  void goToLineBeyondMillions();
  void movesOverMillionsOfEmptyLines();
  void bigFileAnswersWhileCounting();
  void fileGoneBeforeTheCount();
  void openKeepsTheResults();
  void openRecent();
  void quitRunsTheCloseSteps_data();
  void quitRunsTheCloseSteps();
  void inputKeysAreNotTaken_data();
  void inputKeysAreNotTaken();
  void cornerWithoutAFile();
  void cornerTellsTheSpeed_data();
  void cornerTellsTheSpeed();
  void cornerMakesRoomForTheSpeed();
  void keepHistoryIsRemembered();
  void noHistoryForTheRunOnly();
  void historyItem();
  void keysAndAboutBoxes();

 private:
  QString lessonsPath() const { return work_.filePath(QStringLiteral("lessons.txt")); }
  QString emptyLinesPath() const { return work_.filePath(QStringLiteral("empty.txt")); }
  // Starts the window on line of path, and waits for the lines to be counted.
  void startOn(const QString& path, std::size_t line = 1);
  // Picks path in File > Open; the boxes it brings are the caller's.
  void open(const QString& path);
  QString sample() const { return controls_->sample->shownText(); }
  QString corner() const { return window_->findChild<QLabel*>(QStringLiteral("corner"))->text(); }
  // As the corner reads: the file and line, then the speed when it shows.
  QString shownCorner() const {
    const auto* speed = window_->findChild<ui::FigureLabel*>(QStringLiteral("speed"));
    return corner() + (speed->isVisible() ? speed->text() : QString());
  }
  QAction* action(const QString& menu, const QString& item) const;
  // A key pressed in the input box, where the focus stays.
  void press(QKeyCombination key) { QTest::keySequence(controls_->input, key); }
  // Back in the window after a dialog, as a desktop brings it back.
  void backToWindow() {
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  }

  QTemporaryDir home_;
  QTemporaryDir config_;
  QTemporaryDir work_;
  FakeClock clock_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void MenuTest::initTestCase() {
  QVERIFY(home_.isValid() && config_.isValid() && work_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  // Never the real settings; read before the first QSettings is made.
  qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
  prepareSettings();
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  writeFile(lessonsPath(), kLessons);
  writeFile(emptyLinesPath(), "first\n" + QByteArray(kEmptyLines, '\n') + "last\n");
}

void MenuTest::init() {
  answerer_ = std::make_unique<ModalAnswerer>();
  startOn(lessonsPath());
}

void MenuTest::cleanup() {
  controls_.reset();
  window_.reset();
  answerer_.reset();
  QSettings().clear();
}

void MenuTest::startOn(const QString& path, std::size_t line) {
  controls_.reset();
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  window_->loadSample(path.toStdString(), line);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTRY_VERIFY(!corner().endsWith(QLatin1String(kCounting)));
}

void MenuTest::open(const QString& path) {
  answerNext<QFileDialog>([path](QFileDialog* dialog) {
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  press(Qt::CTRL | Qt::Key_O);
}

QAction* MenuTest::action(const QString& menu, const QString& item) const {
  const auto* found = window_->findChild<QMenu*>(menu);
  if (found == nullptr) return nullptr;
  for (QAction* each : found->actions()) {
    if (each->text() == item) return each;
  }
  return nullptr;
}

void MenuTest::menusAndTheirKeys_data() {
  QTest::addColumn<QString>("menu");
  QTest::addColumn<QString>("item");
  QTest::addColumn<QKeySequence>("key");
  QTest::newRow("Open") << "file"
                        << "&Open…" << QKeySequence(Qt::CTRL | Qt::Key_O);
  QTest::newRow("Lessons") << "file"
                           << "&Lessons…" << QKeySequence();
  QTest::newRow("Drill Weak Keys") << "sample"
                                   << "&Drill Weak Keys" << QKeySequence();
  QTest::newRow("Quit") << "file"
                        << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
  QTest::newRow("Next line") << "sample"
                             << "&Next Line" << QKeySequence(Qt::CTRL | Qt::Key_PageDown);
  QTest::newRow("Previous line") << "sample"
                                 << "&Previous Line" << QKeySequence(Qt::CTRL | Qt::Key_PageUp);
  QTest::newRow("Go to line") << "sample"
                              << "&Go to Line…" << QKeySequence(Qt::CTRL | Qt::Key_G);
  QTest::newRow("Keyboard") << "sample"
                            << "&Keyboard" << QKeySequence(Qt::Key_F2);
  QTest::newRow("History") << "history"
                           << "&History…" << QKeySequence(Qt::CTRL | Qt::Key_H);
  QTest::newRow("Keep History") << "history"
                                << "&Keep History" << QKeySequence();
  QTest::newRow("Keys") << "help"
                        << "&Keys" << QKeySequence(Qt::Key_F1);
  QTest::newRow("About") << "help"
                         << "&About Typetrial" << QKeySequence();
}

void MenuTest::menusAndTheirKeys() {
  QFETCH(QString, menu);
  QFETCH(QString, item);
  QFETCH(QKeySequence, key);
  const QAction* found = action(menu, item);
  QVERIFY(found != nullptr);
  QCOMPARE(found->shortcut(), key);
  QStringList titles;
  for (const QAction* each : controls_->menuBar->actions()) titles << each->text();
  QCOMPARE(titles, QStringList({QStringLiteral("&File"), QStringLiteral("&Sample"),
                                QStringLiteral("His&tory"), QStringLiteral("&Help")}));
}

namespace {

// The letters of actions, each told once: problems, if any, go to found.
void checkLetters(const QList<QAction*>& actions, const QString& where, QStringList& found) {
  QSet<QString> letters;
  for (const QAction* action : actions) {
    // A greyed-out "No recent files" is no item to choose.
    if (action->isSeparator() || !action->isEnabled()) continue;
    const QString letter = QKeySequence::mnemonic(action->text()).toString();
    if (letter.isEmpty()) found << where + u": no letter in " + action->text();
    if (letters.contains(letter)) {
      found << where + u": " + letter + u" twice, at " + action->text();
    }
    letters.insert(letter);
    if (action->menu() != nullptr) {
      checkLetters(action->menu()->actions(), where + u" > " + action->text(), found);
    }
  }
}

}  // namespace

void MenuTest::everyLetterIsItsOwn() {
  // Read from the menus as they are: the titles on the bar, and the items
  // of each menu and submenu, with a few recent files among them, one with
  // an "&" in its name.
  for (const char* name : {"b&w.txt", "other.txt"}) {
    const QString path = work_.filePath(QString::fromUtf8(name));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("text\n");
    file.close();
    startOn(path);
  }
  QStringList found;
  checkLetters(controls_->menuBar->actions(), QStringLiteral("the menu bar"), found);
  QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
  QVERIFY(action(QStringLiteral("openrecent"), QStringLiteral("&2 b&&w.txt")) != nullptr);
}

// A lone tap of Alt, or of AltGr (on a US layout the right Alt, which Qt
// tells as Alt), in the middle of a trial leaves the focus in the input
// box: the keys after it type on, and the trial completes.
void MenuTest::loneAltLeavesTheKeysToTheInput_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::newRow("Alt") << Qt::Key_Alt << Qt::KeyboardModifiers(Qt::AltModifier);
  QTest::newRow("AltGr") << Qt::Key_AltGr << Qt::KeyboardModifiers(Qt::GroupSwitchModifier);
}

void MenuTest::loneAltLeavesTheKeysToTheInput() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  // As a key of no text: QTest knows no text for AltGr.
  QTest::sendKeyEvent(QTest::Press, controls_->input, key, QString(), modifiers);
  QTest::sendKeyEvent(QTest::Release, controls_->input, key, QString(), modifiers);
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  QCOMPARE(controls_->menuBar->activeAction(), nullptr);
  clock_.advance(300ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.3 ( 10 )"));
}

// Alt and a title's letter still open its menu; Esc closes it and the keys
// go back to the input at once.
void MenuTest::altAndALetterOpensItsMenu() {
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  QTest::keyClick(controls_->input, Qt::Key_F, Qt::AltModifier);
  const auto* file = window_->findChild<QMenu*>(QStringLiteral("file"));
  QTRY_COMPARE(QApplication::activePopupWidget(), file);
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  clock_.advance(300ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
}

// F10 opens the first menu, its first item lit; Right moves along the bar.
void MenuTest::f10OpensTheFirstMenu() {
  press(Qt::Key_F10);
  auto* file = window_->findChild<QMenu*>(QStringLiteral("file"));
  QTRY_COMPARE(QApplication::activePopupWidget(), file);
  QCOMPARE(file->activeAction(), action(QStringLiteral("file"), QStringLiteral("&Open…")));
  QTest::keyClick(file, Qt::Key_Right);
  QTRY_COMPARE(QApplication::activePopupWidget(),
               window_->findChild<QMenu*>(QStringLiteral("sample")));
  QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
  QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
  QCOMPARE(QApplication::focusWidget(), controls_->input);
}

// A box that a key opens in a trial shows over the window, and the keys
// typed in the moment it opens, before the user can have seen it, reach the
// input: a space among them neither presses its button nor is lost. Once
// the box can have been seen its keys are the user's to give it: Esc closes
// it, and the window has the keys back.
void MenuTest::keysTypedAheadOfABoxReachTheInput_data() {
  QTest::addColumn<QString>("box");
  QTest::addColumn<QKeyCombination>("key");
  QTest::addColumn<QKeyCombination>("item");  // in the menu the key opens; none for a shortcut
  QTest::newRow("F1, the keys") << "keysBox" << QKeyCombination(Qt::Key_F1) << QKeyCombination();
  QTest::newRow("Alt+H, A: about")
      << "aboutBox" << (Qt::ALT | Qt::Key_H) << QKeyCombination(Qt::Key_A);
  QTest::newRow("Ctrl+G, go to line")
      << "goToLineDialog" << (Qt::CTRL | Qt::Key_G) << QKeyCombination();
}

void MenuTest::keysTypedAheadOfABoxReachTheInput() {
  QFETCH(QString, box);
  QFETCH(QKeyCombination, key);
  QFETCH(QKeyCombination, item);
  QTest::keyClicks(controls_->input, QStringLiteral("o"));
  press(key);
  if (item != QKeyCombination()) {
    QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
    QTest::keySequence(QApplication::activePopupWidget(), item);
  }
  const auto visible = [&]() -> QDialog* {
    auto* found = window_->findChild<QDialog*>(box);
    return found != nullptr && found->isVisible() ? found : nullptr;
  };
  QTRY_VERIFY(visible() != nullptr);
  const QPointer<QDialog> shown = visible();
  QVERIFY(shown != nullptr);
  // Not qWaitForWindowActive: a box that blocks nothing counts as active with
  // its window.
  QTRY_COMPARE(QApplication::activeWindow(), shown.data());
  const auto* typedAhead = shown->findChild<ui::TypedAhead*>();
  QVERIFY(typedAhead != nullptr && !typedAhead->seen());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);  // the window is not blocked

  // Typed on at once, into the box that has the focus.
  for (const Qt::Key typed : {Qt::Key_N, Qt::Key_Space, Qt::Key_Return}) {
    QWidget* focus = QApplication::focusWidget();
    QVERIFY2(!shown.isNull() && shown->isVisible() && shown->isAncestorOf(focus),
             "the box shows, with the focus");
    QTest::keyClick(focus, typed);
  }
  QVERIFY(!shown.isNull() && shown->isVisible());
  QCOMPARE(controls_->input->text(), QStringLiteral("on "));
  QCOMPARE(sample(), QStringLiteral("one"));

  // Seen: the user's keys for the box.
  QTRY_VERIFY(typedAhead->seen());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QTRY_VERIFY(shown.isNull() || !shown->isVisible());
  QCOMPARE(controls_->input->text(), QStringLiteral("on "));
  backToWindow();
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  clock_.advance(300ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
}

// The controls keep their places relative to the area under the menu bar,
// which begins where the menu bar ends.
void MenuTest::layoutStaysUnderTheMenuBar() {
  const int menu = controls_->menuBar->height();
  QVERIFY(menu > 0);
  QCOMPARE(controls_->sample->mapTo(window_.get(), QPoint()), QPoint(16, 8 + menu));
  QCOMPARE(controls_->input->mapTo(window_.get(), QPoint()), QPoint(16, 40 + menu));
  QCOMPARE(controls_->results->mapTo(window_.get(), QPoint()), QPoint(16, 216 + menu));
  QCOMPARE(window_->size(), QSize(584, 418 + menu));
  // The area under the menu bar is drawn as the content alone draws it.
  const QImage whole = window_->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QImage content = controls_->content->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(whole.copy(QRect(QPoint(0, menu), content.size())), content);
}

void MenuTest::nextAndPreviousSkipEmptyLines() {
  QCOMPARE(sample(), QStringLiteral("one"));
  QTRY_COMPARE(corner(), QStringLiteral("lessons.txt, line 1 of 6"));
  QCOMPARE(QApplication::focusWidget(), controls_->input);

  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("two"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 4 of 6"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("three"));
  // Past the last line only empty ones follow: nothing moves.
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("three"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 5 of 6"));

  press(Qt::CTRL | Qt::Key_PageUp);
  press(Qt::CTRL | Qt::Key_PageUp);
  QCOMPARE(sample(), QStringLiteral("one"));
  press(Qt::CTRL | Qt::Key_PageUp);
  QCOMPARE(sample(), QStringLiteral("one"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 1 of 6"));
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  QCOMPARE(controls_->sample->accessibleDescription(), corner());
  QCOMPARE(window_->windowTitle(), QStringLiteral("Write"));
}

void MenuTest::moveAbandonsTheTrial() {
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(1000ms);
  press(Qt::CTRL | Qt::Key_PageDown);
  QVERIFY(controls_->input->text().isEmpty());
  QCOMPARE(controls_->results->key(0), QString());

  // The new line is a trial of its own, timed from its own first key.
  QTest::keyClicks(controls_->input, QStringLiteral("tw"));
  clock_.advance(500ms);
  QTest::keyClicks(controls_->input, QStringLiteral("o"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.5 ( 6 )"));
}

void MenuTest::startOnALine() {
  startOn(lessonsPath(), 4);
  QCOMPARE(sample(), QStringLiteral("two"));
  QTRY_COMPARE(corner(), QStringLiteral("lessons.txt, line 4 of 6"));
  press(Qt::CTRL | Qt::Key_PageUp);
  QCOMPARE(sample(), QStringLiteral("one"));

  // An empty line is told by its number.
  startOn(lessonsPath(), 3);
  QCOMPARE(sample(), QString());
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text,
           QStringLiteral("This sample is empty: line 3 of the file holds no text, so no trial "
                          "can be completed."));
  answerer_->shown.clear();

  // A file that cannot be read is told as without a line.
  startOn(work_.filePath(QStringLiteral("missing.txt")), 2);
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text, QStringLiteral("File not found."));
  QCOMPARE(sample(), QStringLiteral("Sample text"));
  QCOMPARE(corner(), QStringLiteral("No file open"));
}

void MenuTest::goToLine() {
  answerNext<QInputDialog>([](QInputDialog* dialog) {
    QCOMPARE(dialog->labelText(), QStringLiteral("Line (1 to 6):"));
    QCOMPARE(dialog->textValue(), QStringLiteral("1"));
    dialog->setTextValue(QStringLiteral(" 5 "));
    dialog->accept();
  });
  press(Qt::CTRL | Qt::Key_G);
  QTRY_COMPARE(sample(), QStringLiteral("three"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 5 of 6"));
  backToWindow();
  QCOMPARE(QApplication::focusWidget(), controls_->input);

  const auto dialogShown = [this] {
    const auto* dialog = window_->findChild<QInputDialog*>();
    return dialog != nullptr && dialog->isVisible();
  };
  answerNext<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  press(Qt::CTRL | Qt::Key_G);
  QTRY_VERIFY(dialogShown());
  QTRY_VERIFY(!dialogShown());
  QCOMPARE(sample(), QStringLiteral("three"));

  // Another file opened while it shows: the line is one of that file's, and
  // a line it no longer has is refused by the file's own count.
  press(Qt::CTRL | Qt::Key_G);
  QTRY_VERIFY(dialogShown());
  const QPointer<QInputDialog> dialog = window_->findChild<QInputDialog*>();
  dialog->setTextValue(QStringLiteral("6"));
  const QString shorter = work_.filePath(QStringLiteral("shorter.txt"));
  writeFile(shorter, "first\nsecond\n");
  window_->loadSample(shorter.toStdString());
  QTRY_COMPARE(corner(), QStringLiteral("shorter.txt, line 1 of 2"));
  QCOMPARE(sample(), QStringLiteral("first"));
  QVERIFY(answerer_->shown.isEmpty());
  dialog->accept();
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text,
           QStringLiteral("There is no line “6”. Type a number from 1 to 2."));
  QVERIFY(!dialog.isNull() && dialog->isVisible());
  QCOMPARE(dialog->labelText(), QStringLiteral("Line (1 to 2):"));
  answerer_->shown.clear();
  dialog->setTextValue(QStringLiteral("2"));
  dialog->accept();
  QTRY_COMPARE(sample(), QStringLiteral("second"));
  QCOMPARE(corner(), QStringLiteral("shorter.txt, line 2 of 2"));
  QVERIFY(answerer_->shown.isEmpty());
}

void MenuTest::goToLineRefuses_data() {
  QTest::addColumn<QString>("typed");
  QTest::newRow("zero") << "0";
  QTest::newRow("below zero") << "-1";
  QTest::newRow("a word") << "two";
  QTest::newRow("nothing") << "";
  QTest::newRow("a sign") << "+5";
  QTest::newRow("one past the last line") << "7";
  // More than any count can reach: refused, not wrapped round to a line.
  QTest::newRow("past 64 bits") << "18446744073709551621";
}

// Refused with a message; the box stays, with the text to mend, and has
// the keys again.
void MenuTest::goToLineRefuses() {
  QFETCH(QString, typed);
  std::optional<QString> askedAgainWith;
  answerNext<QInputDialog>([typed, &askedAgainWith](QInputDialog* first) {
    first->setTextValue(typed);
    first->accept();
    answerNext<QInputDialog>([&askedAgainWith](QInputDialog* again) {
      askedAgainWith = again->textValue();
      again->reject();
    });
  });
  press(Qt::CTRL | Qt::Key_G);
  QTRY_VERIFY(askedAgainWith.has_value());
  backToWindow();
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer_->shown[0].text,
           QStringLiteral("There is no line “%1”. Type a number from 1 to 6.").arg(typed));
  QCOMPARE(*askedAgainWith, typed);
  QCOMPARE(sample(), QStringLiteral("one"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 1 of 6"));
}

// Past what QInputDialog::getInt took (it dropped a digit of 5000001).
void MenuTest::goToLineBeyondMillions() {
  const QString path = work_.filePath(QStringLiteral("millions.txt"));
  writeFile(path, "first\n" + QByteArray(4'999'999, '\n') + "line 5000001");
  startOn(path);
  QCOMPARE(corner(), QStringLiteral("millions.txt, line 1 of 5000001"));
  answerNext<QInputDialog>([](QInputDialog* dialog) {
    QCOMPARE(dialog->labelText(), QStringLiteral("Line (1 to 5000001):"));
    dialog->setTextValue(QStringLiteral("5000001"));
    dialog->accept();
  });
  press(Qt::CTRL | Qt::Key_G);
  QTRY_COMPARE(sample(), QStringLiteral("line 5000001"));
  backToWindow();
  QCOMPARE(corner(), QStringLiteral("millions.txt, line 5000001 of 5000001"));
  QVERIFY(answerer_->shown.isEmpty());
}

// Lands on the line with text however many empty lines lie between; how
// long it takes is bench/sample_lines_bench.cpp's to tell.
void MenuTest::movesOverMillionsOfEmptyLines() {
  const std::size_t last = kEmptyLines + 2;
  startOn(emptyLinesPath(), last);
  QCOMPARE(sample(), QStringLiteral("last"));
  QCOMPARE(corner(), QStringLiteral("empty.txt, line 5000002 of 5000002"));
  press(Qt::CTRL | Qt::Key_PageUp);
  QCOMPARE(sample(), QStringLiteral("first"));
  QCOMPARE(corner(), QStringLiteral("empty.txt, line 1 of 5000002"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("last"));
  QCOMPARE(corner(), QStringLiteral("empty.txt, line 5000002 of 5000002"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("last"));
}

// A 10 GiB file of one short line and then zeros: its first line is shown
// at once and typed while the lines are still being counted.
void MenuTest::bigFileAnswersWhileCounting() {
  const QString path = work_.filePath(QStringLiteral("big.txt"));
  writeFile(path, "hello\n");
  QVERIFY(QFile::resize(path, kBigFileBytes));
  const auto removeBig = qScopeGuard([&path] { QFile::remove(path); });

  // A window closed before its count ends waits for no count.
  window_->loadSample(path.toStdString());
  QCOMPARE(corner(), QStringLiteral("big.txt, line 1, counting lines"));
  startOn(lessonsPath());

  open(path);
  backToWindow();
  QCOMPARE(sample(), QStringLiteral("hello"));
  QCOMPARE(corner(), QStringLiteral("big.txt, line 1, counting lines"));
  QTest::keyClicks(controls_->input, QStringLiteral("hell"));
  clock_.advance(1000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("o"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("5"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("1 ( 5 )"));
  // Moves wait for the count: nothing moves yet.
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("hello"));
  // The trial's figures after the count's note, in the corner and to a
  // screen reader.
  QCOMPARE(shownCorner(), QStringLiteral("big.txt, line 1, counting lines · 60.0 WPM, 100 %"));
  QCOMPARE(controls_->sample->accessibleDescription(), shownCorner());

  QTRY_COMPARE_WITH_TIMEOUT(corner(), QStringLiteral("big.txt, line 1 of 2"), kBigCountMs);
  QCOMPARE(controls_->sample->accessibleDescription(),
           QStringLiteral("big.txt, line 1 of 2 · 60.0 WPM, 100 %"));
  QVERIFY(answerer_->shown.isEmpty());
}

// Gone after its first line was read, while a note about that line was up:
// the count fails as a read would, in the error box, and the count stays
// unknown.
void MenuTest::fileGoneBeforeTheCount() {
  const QString path = work_.filePath(QStringLiteral("gone.txt"));
  writeFile(path, "\nsecond\n");
  answerer_.reset();  // the boxes are answered here, in their order
  QStringList shown;
  answerNext<ui::MessageDialog>([&path, &shown](ui::MessageDialog* note) {
    shown << note->text();
    QVERIFY(QFile::remove(path));
    note->accept();
    answerNext<QMessageBox>([&shown](QMessageBox* error) {
      shown << error->text();
      error->accept();
    });
  });
  open(path);
  QTRY_COMPARE(shown.size(), 2);
  QVERIFY(shown[0].startsWith(QStringLiteral("This sample is empty")));
  QCOMPARE(shown[1], QStringLiteral("File not found."));
  backToWindow();
  QCOMPARE(corner(), QStringLiteral("gone.txt, line 1"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(corner(), QStringLiteral("gone.txt, line 1"));
}

void MenuTest::openKeepsTheResults() {
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(200ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));

  const QString other = work_.filePath(QStringLiteral("other.txt"));
  writeFile(other, "\r\nfirst of other\r\nsecond\r\n");
  open(other);
  backToWindow();
  // The first line, empty or not, as at start, and told as at start.
  QCOMPARE(sample(), QString());
  QCOMPARE(answerer_->shown.size(), 1);
  QVERIFY(answerer_->shown.value(0).text.startsWith(QStringLiteral("This sample is empty")));
  answerer_->shown.clear();
  // The last trial's figures stay until the next trial starts.
  QTRY_COMPARE(shownCorner(), QStringLiteral("other.txt, line 1 of 3 · 180.0 WPM, 100 %"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.2 ( 15 )"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("first of other"));

  // A dialog cancelled changes nothing.
  answerNext<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
  press(Qt::CTRL | Qt::Key_O);
  QCOMPARE(sample(), QStringLiteral("first of other"));
  QVERIFY(answerer_->shown.isEmpty());
}

void MenuTest::openRecent() {
  // Given on the command line, a file is remembered as well.
  const QAction* recent = action(QStringLiteral("openrecent"), QStringLiteral("&1 lessons.txt"));
  QVERIFY(recent != nullptr);
  QCOMPARE(recent->toolTip(), QFileInfo(lessonsPath()).absoluteFilePath());
  press(Qt::CTRL | Qt::Key_PageDown);
  window_->findChild<QMenu*>(QStringLiteral("openrecent"))->actions().constFirst()->trigger();
  QCOMPARE(sample(), QStringLiteral("one"));
  QTRY_COMPARE(corner(), QStringLiteral("lessons.txt, line 1 of 6"));

  // The list outlives the window.
  startOn(lessonsPath());
  QVERIFY(action(QStringLiteral("openrecent"), QStringLiteral("&1 lessons.txt")) != nullptr);
}

void MenuTest::quitRunsTheCloseSteps_data() {
  QTest::addColumn<QKeyCombination>("key");
  QTest::newRow("Ctrl+Q") << (Qt::CTRL | Qt::Key_Q);
  QTest::newRow("Ctrl+W") << (Qt::CTRL | Qt::Key_W);
}

void MenuTest::quitRunsTheCloseSteps() {
  QFETCH(QKeyCombination, key);
  QFile log(home_.filePath(QStringLiteral("best.txt")));
  QVERIFY(log.open(QIODevice::WriteOnly | QIODevice::Truncate));
  log.close();
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(200ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));

  press(key);
  QTRY_VERIFY(!window_->isVisible());
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text, QStringLiteral("3 characters in 0.2 seconds(15 cps)"));
  QVERIFY(log.open(QIODevice::ReadOnly));
  QCOMPARE(log.readAll(), QByteArray("3 characters in 0.2 seconds(15.00 cps)\r\n"));
}

// Keys that edit the input reach it; a menu never takes them.
void MenuTest::inputKeysAreNotTaken_data() {
  QTest::addColumn<QKeyCombination>("key");
  QTest::addColumn<QString>("after");  // the input after "ab cd" and the key
  QTest::newRow("Ctrl+Z undoes") << (Qt::CTRL | Qt::Key_Z) << "";
  QTest::newRow("Ctrl+Backspace deletes a word") << (Qt::CTRL | Qt::Key_Backspace) << "ab ";
  QTest::newRow("Ctrl+A selects") << (Qt::CTRL | Qt::Key_A) << "ab cd";
  QTest::newRow("Ctrl+Left moves") << (Qt::CTRL | Qt::Key_Left) << "ab cd";
  QTest::newRow("Ctrl+Delete deletes a word") << (Qt::CTRL | Qt::Key_Delete) << "ab cd";
  QTest::newRow("Shift+End selects") << (Qt::SHIFT | Qt::Key_End) << "ab cd";
}

void MenuTest::inputKeysAreNotTaken() {
  QFETCH(QKeyCombination, key);
  QFETCH(QString, after);
  int triggered = 0;
  for (QAction* each : window_->findChildren<QAction*>()) {
    connect(each, &QAction::triggered, this, [&triggered] { ++triggered; });
  }
  QTest::keyClicks(controls_->input, QStringLiteral("ab cd"));
  press(key);
  QCOMPARE(triggered, 0);
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  QCOMPARE(controls_->input->text(), after);
  QVERIFY(window_->isVisible());
}

void MenuTest::cornerWithoutAFile() {
  startOn(work_.filePath(QStringLiteral("missing.txt")));
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text, QStringLiteral("File not found."));
  QCOMPARE(corner(), QStringLiteral("No file open"));
  QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("corner"))->accessibleName(),
           QStringLiteral("No file open"));
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(sample(), QStringLiteral("Sample text"));
}

// The speed after the file and line, key by key on "one" at known stamps:
// none at the first key, the characters matched over the time since it at
// each key after, the trial's figures from its completion until the next
// trial's first key; and what a screen reader is told of it.
void MenuTest::cornerTellsTheSpeed_data() {
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("completed");
  QTest::newRow("point") << '.' << QStringLiteral("lessons.txt, line 1 of 6 · 22.5 WPM, 75 %");
  QTest::newRow("comma") << ',' << QStringLiteral("lessons.txt, line 1 of 6 · 22,5 WPM, 75 %");
}

void MenuTest::cornerTellsTheSpeed() {
  QFETCH(char, separator);
  QFETCH(QString, completed);
  window_ = std::make_unique<WriteWindow>(separator, clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  window_->loadSample(lessonsPath().toStdString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  const auto* speed = window_->findChild<ui::FigureLabel*>(QStringLiteral("speed"));
  QVERIFY(speed);
  const QString place = QStringLiteral("lessons.txt, line 1 of 6");
  QTRY_COMPARE(shownCorner(), place);
  // A screen reader reads the corner in the label's description.
  const auto told = [this] { return controls_->sample->accessibleDescription(); };

  QTest::keyClicks(controls_->input, QStringLiteral("o"));
  QCOMPARE(shownCorner(), place);  // nothing timed yet
  clock_.advance(500ms);
  QTest::keyClicks(controls_->input, QStringLiteral("n"));
  QCOMPARE(shownCorner(), place + QStringLiteral(" · 48 WPM"));  // 2 in 0.5 s: 4 cps
  QCOMPARE(told(), shownCorner());
  QCOMPARE(speed->accessibleName(), QStringLiteral(" · 48 WPM"));
  clock_.advance(250ms);
  QTest::keyClicks(controls_->input, QStringLiteral("x"));  // still 2, in 0.75 s
  QCOMPARE(shownCorner(), place + QStringLiteral(" · 32 WPM"));
  clock_.advance(250ms);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  clock_.advance(600ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));  // 3 in 1.6 s, 3 of 4 right
  QCOMPARE(controls_->results->value(0),
           separator == '.' ? QStringLiteral("1.6 ( 1.875 )") : QStringLiteral("1,6 ( 1,875 )"));
  QCOMPARE(shownCorner(), completed);
  // The figures of the row's tooltip.
  QCOMPARE(controls_->results->rowToolTip(0).left(8), completed.mid(place.size() + 3, 8));
  QCOMPARE(told(), completed);
  QCOMPARE(corner(), place);  // the file and line's own label as it was
  QCOMPARE(window_->findChild<QLabel*>(QStringLiteral("corner"))->accessibleName(), place);

  // A move to another line keeps them; the next trial's first key ends them.
  press(Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(shownCorner(), completed.replace(QStringLiteral("line 1"), QStringLiteral("line 4")));
  clock_.advance(5000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("t"));
  QCOMPARE(shownCorner(), QStringLiteral("lessons.txt, line 4 of 6"));
  clock_.advance(100ms);
  QTest::keyClicks(controls_->input, QStringLiteral("w"));
  QCOMPARE(shownCorner(), QStringLiteral("lessons.txt, line 4 of 6 · 240 WPM"));
  QCOMPARE(told(), shownCorner());
  // Abandoned: no speed.
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QCOMPARE(shownCorner(), QStringLiteral("lessons.txt, line 4 of 6"));
  QCOMPARE(told(), shownCorner());
}

// The longest lesson file's name with the widest figures fits; the speed
// is drawn on the menu bar's own colour.
void MenuTest::cornerMakesRoomForTheSpeed() {
  const QString longest = work_.filePath(QStringLiteral("c-m-comma-period.txt"));
  QFile::remove(longest);
  QVERIFY(QFile::copy(lessonsPath(), longest));
  startOn(longest);
  const auto* label = window_->findChild<QLabel*>(QStringLiteral("corner"));
  const auto* speed = window_->findChild<ui::FigureLabel*>(QStringLiteral("speed"));
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(50ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QVERIFY(speed->isVisible());
  QTRY_VERIFY(speed->width() >=
              speed->fontMetrics().horizontalAdvance(QStringLiteral(" · 100.0 WPM, 100 %")));
  QVERIFY(label->fontMetrics().horizontalAdvance(QStringLiteral(
              "c-m-comma-period.txt, line 10 of 10")) <= label->contentsRect().width());
  // The speed follows the file and line, as one text.
  QCOMPARE(label->geometry().right() + 1, speed->geometry().left());
  const QImage bar = controls_->menuBar->grab().toImage();
  const QPoint end = speed->mapTo(controls_->menuBar, QPoint(speed->width() - 1, 1));
  QCOMPARE(bar.pixelColor(end), bar.pixelColor(label->mapTo(controls_->menuBar, QPoint(1, 1))));
}

void MenuTest::keepHistoryIsRemembered() {
  QAction* keep = action(QStringLiteral("history"), QStringLiteral("&Keep History"));
  QVERIFY(keep->isCheckable() && keep->isChecked());
  QVERIFY(window_->keepsHistory());
  keep->trigger();
  QVERIFY(!window_->keepsHistory());
  const QSettings remembered;
  QVERIFY(remembered.fileName().startsWith(config_.path()));
  QCOMPARE(remembered.value("history/keep"), QVariant(false));

  startOn(lessonsPath());
  QVERIFY(!window_->keepsHistory());
  QVERIFY(!action(QStringLiteral("history"), QStringLiteral("&Keep History"))->isChecked());
}

void MenuTest::noHistoryForTheRunOnly() {
  window_->setHistoryOffForRun();
  const QAction* keep = action(QStringLiteral("history"), QStringLiteral("&Keep History"));
  QVERIFY(!keep->isChecked() && !keep->isEnabled());
  QVERIFY(!window_->keepsHistory());
  QVERIFY(!QSettings().contains(QStringLiteral("history/keep")));
  startOn(lessonsPath());
  QVERIFY(window_->keepsHistory());
}

// Non-modal, and one of it: asked again, the open one comes forward.
void MenuTest::historyItem() {
  const auto historyWindows = [] {
    QWidgetList found;
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->windowTitle() == QStringLiteral("History")) found << top;
    }
    return found;
  };
  press(Qt::CTRL | Qt::Key_H);
  QTRY_COMPARE(historyWindows().size(), 1);
  QPointer<QWidget> shown = historyWindows().constFirst();
  QVERIFY(!shown->isModal());
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
  backToWindow();
  press(Qt::CTRL | Qt::Key_H);
  QCOMPARE(historyWindows(), QWidgetList{shown});
  QVERIFY(answerer_->shown.isEmpty());

  // A trial recorded is shown in the open window, which stays the one.
  const auto trialsShown = [&shown] {
    return shown->findChild<QTableView*>(QStringLiteral("trials"))->model()->rowCount();
  };
  const int before = trialsShown();
  backToWindow();
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(1000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->rowCount(), 1);
  QTRY_COMPARE(trialsShown(), before + 1);
  press(Qt::CTRL | Qt::Key_H);
  QCOMPARE(historyWindows(), QWidgetList{shown});
  shown->close();
  QTRY_VERIFY(shown.isNull());  // deleted when closed
}

void MenuTest::keysAndAboutBoxes() {
  // Each box is one: asked for again, the one that shows comes forward.
  const auto boxes = [this] {
    QList<QMessageBox*> shown;
    for (QMessageBox* box : window_->findChildren<QMessageBox*>()) {
      if (box->isVisible()) shown << box;
    }
    return shown;
  };
  press(Qt::Key_F1);
  QTRY_COMPARE(boxes().size(), 1);
  QMessageBox* keys = boxes().constFirst();
  QCOMPARE(keys->windowTitle(), QStringLiteral("Keys"));
  for (const char* key : {"Ctrl+Page Down", "Ctrl+Q", "Ctrl+Delete", "Ctrl+H", "F10"}) {
    QVERIFY2(keys->text().contains(QLatin1String(key)), key);
  }
  backToWindow();
  press(Qt::Key_F1);
  QCOMPARE(boxes(), QList<QMessageBox*>{keys});
  action(QStringLiteral("help"), QStringLiteral("&About Typetrial"))->trigger();
  QTRY_COMPARE(boxes().size(), 2);
  QMessageBox* about = boxes().value(0) == keys ? boxes().value(1) : boxes().value(0);
  QVERIFY(about->text().contains(QStringLiteral(TYPETRIAL_VERSION)));
  QVERIFY(answerer_->shown.isEmpty());  // neither blocks the window
  for (QMessageBox* box : {keys, about}) box->button(QMessageBox::Ok)->click();
  QTRY_COMPARE(boxes().size(), 0);
  backToWindow();
  QTRY_COMPARE(QApplication::focusWidget(), controls_->input);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
