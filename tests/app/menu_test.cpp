// The window "Write" under its menu bar: the lines of a file, opening and
// quitting from the menus, the keys the menus take and leave to the input,
// the history settings, and the file and line in the menu bar's corner.

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "ui/figure_label.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

// Blank lines between and after the lessons, CR LF ends, as an editor on
// another system leaves them.
constexpr char kLessons[] = "one\r\n\r\n\r\ntwo\r\nthree\r\n\r\n";
constexpr int kLessonLines = 6;

// Answers the next modal dialog of type Dialog with answer, once it is up.
template <typename Dialog>
void answerNext(std::function<void(Dialog*)> answer) {
  auto* poll = new QTimer;
  poll->setInterval(1);
  QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->deleteLater();
    poll->stop();
    answer(dialog);
  });
  poll->start();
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
  void layoutStaysUnderTheMenuBar();
  void nextAndPreviousSkipEmptyLines();
  void moveAbandonsTheTrial();
  void startOnALine();
  void goToLine();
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
  void startOn(const QString& path, std::size_t line = 1);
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
  QFile lessons(lessonsPath());
  QVERIFY(lessons.open(QIODevice::WriteOnly));
  lessons.write(kLessons);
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
                                QStringLiteral("Hi&story"), QStringLiteral("&Help")}));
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

  // A file that cannot be read is told as without a line.
  startOn(work_.filePath(QStringLiteral("missing.txt")), 2);
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text, QStringLiteral("File not found."));
  QCOMPARE(sample(), QStringLiteral("Sample text"));
  QCOMPARE(corner(), QStringLiteral("No file open"));
}

void MenuTest::goToLine() {
  answerNext<QInputDialog>([](QInputDialog* dialog) {
    QCOMPARE(dialog->intMaximum(), kLessonLines);
    dialog->setIntValue(5);
    dialog->accept();
  });
  press(Qt::CTRL | Qt::Key_G);
  backToWindow();
  QCOMPARE(sample(), QStringLiteral("three"));
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 5 of 6"));

  answerNext<QInputDialog>([](QInputDialog* dialog) { dialog->reject(); });
  press(Qt::CTRL | Qt::Key_G);
  QCOMPARE(sample(), QStringLiteral("three"));
}

void MenuTest::openKeepsTheResults() {
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(200ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->key(0), QStringLiteral("3"));

  const QString other = work_.filePath(QStringLiteral("other.txt"));
  QFile file(other);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("\r\nfirst of other\r\nsecond\r\n");
  file.close();
  answerNext<QFileDialog>([other](QFileDialog* dialog) {
    dialog->selectFile(other);
    QMetaObject::invokeMethod(dialog, "accept");
  });
  press(Qt::CTRL | Qt::Key_O);
  backToWindow();
  // The first line, empty or not, as at start, and told as at start.
  QCOMPARE(sample(), QString());
  QCOMPARE(answerer_->shown.size(), 1);
  QVERIFY(answerer_->shown.value(0).text.startsWith(QStringLiteral("This sample is empty")));
  answerer_->shown.clear();
  // The last trial's figures stay until the next trial starts.
  QCOMPARE(shownCorner(), QStringLiteral("other.txt, line 1 of 3 · 180.0 WPM, 100 %"));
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
  QCOMPARE(corner(), QStringLiteral("lessons.txt, line 1 of 6"));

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

  // After a trial it would show an old history: a fresh one takes its place.
  const auto trialsShown = [&shown] {
    return shown->findChild<QTableView*>(QStringLiteral("trials"))->model()->rowCount();
  };
  const int before = trialsShown();
  backToWindow();
  QTest::keyClicks(controls_->input, QStringLiteral("on"));
  clock_.advance(1000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("e"));
  QCOMPARE(controls_->results->rowCount(), 1);
  press(Qt::CTRL | Qt::Key_H);
  QTRY_VERIFY(shown.isNull());
  QTRY_COMPARE(historyWindows().size(), 1);
  shown = historyWindows().constFirst();
  QCOMPARE(trialsShown(), before + 1);
  shown->close();
  QTRY_VERIFY(shown.isNull());  // deleted when closed
}

void MenuTest::keysAndAboutBoxes() {
  press(Qt::Key_F1);
  QTRY_COMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].title, QStringLiteral("Keys"));
  for (const char* key : {"Ctrl+Page Down", "Ctrl+Q", "Ctrl+Delete", "Ctrl+H"}) {
    QVERIFY2(answerer_->shown[0].text.contains(QLatin1String(key)), key);
  }
  action(QStringLiteral("help"), QStringLiteral("&About Typetrial"))->trigger();
  QTRY_COMPARE(answerer_->shown.size(), 2);
  QVERIFY(answerer_->shown[1].text.contains(QStringLiteral("Typetrial")));
  backToWindow();
  QTRY_COMPARE(QApplication::focusWidget(), controls_->input);
}

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
