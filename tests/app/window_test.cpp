// The window "Write" as the user meets it: its layout and settings, trials
// typed into the real input box and timed on a clock the test moves.

#include <xcb/xcb.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "sample_file.h"
#include "samples.h"
#include "ui/application_title.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

constexpr Qt::WindowFlags kTitleBarButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
    Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

struct Setting {
  const char* name;
  std::function<QVariant(const WindowControls&)> actual;
  QVariant expected;
};

QFontInfo fontOf(const QWidget* widget) {
  return QFontInfo(widget->font());
}

// Every advance alike, Cyrillic included. Judged by the glyphs, not by the
// font's own flag, which some monospaced fonts do not set.
bool isMonospaced(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(u'W');
  for (const QChar c : QString::fromUtf8("il .,MmЖшщ&")) {
    if (metrics.horizontalAdvance(c) != width) return false;
  }
  return true;
}

// Each setting as the window shows it at 96 dpi.
const std::vector<Setting>& settings() {
  static const std::vector<Setting> table = {
      {"title", [](const WindowControls& w) { return QVariant(w.window->windowTitle()); },
       QStringLiteral("Write")},
      {"size under the menu bar",
       [](const WindowControls& w) { return QVariant(w.content->size()); }, QSize(584, 418)},
      {"content right under the menu bar",
       [](const WindowControls& w) {
         return QVariant(w.content->geometry().topLeft() ==
                         w.menuBar->geometry().bottomLeft() + QPoint(0, 1));
       },
       true},
      {"menu bar across the top",
       [](const WindowControls& w) {
         return QVariant(w.menuBar->geometry() == QRect(0, 0, 584, w.menuBar->sizeHint().height()));
       },
       true},
      {"window grows by the menu bar",
       [](const WindowControls& w) {
         return QVariant(w.window->size() - QSize(0, w.menuBar->height()));
       },
       QSize(584, 418)},
      {"smallest size",
       [](const WindowControls& w) {
         return QVariant(w.window->minimumSize() - QSize(0, w.menuBar->height()));
       },
       QSize(584, 418)},
      {"largest size",
       [](const WindowControls& w) {
         return QVariant(w.window->maximumSize() - QSize(0, w.menuBar->height()));
       },
       QSize(584, 418)},
      {"controls under the menu bar",
       [](const WindowControls& w) {
         return QVariant(w.sample->parentWidget() == w.content &&
                         w.input->parentWidget() == w.content &&
                         w.results->parentWidget() == w.content);
       },
       true},
      {"position", [](const WindowControls& w) { return QVariant(w.window->pos()); },
       QPoint(168, 205)},
      {"dialog frame",
       [](const WindowControls& w) { return QVariant(w.window->windowType() == Qt::Dialog); },
       true},
      {"close button and system menu only",
       [](const WindowControls& w) {
         return QVariant(int(w.window->windowFlags() & kTitleBarButtons));
       },
       int(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)},
      {"no title bar icon",
       [](const WindowControls& w) { return QVariant(w.window->windowIcon().isNull()); }, true},
      {"button-face background",
       [](const WindowControls& w) {
         return QVariant(w.window->palette().color(QPalette::Window) ==
                         w.window->palette().color(QPalette::Button));
       },
       true},
      {"window font pixels",
       [](const WindowControls& w) { return QVariant(fontOf(w.window).pixelSize()); }, 11},
      {"window font proportional",
       [](const WindowControls& w) { return QVariant(fontOf(w.window).fixedPitch()); }, false},

      {"label geometry", [](const WindowControls& w) { return QVariant(w.sample->geometry()); },
       QRect(16, 8, 553, 25)},
      {"label text", [](const WindowControls& w) { return QVariant(w.sample->shownText()); },
       QStringLiteral("Sample text")},
      {"label sunken", [](const WindowControls& w) { return QVariant(w.sample->frameStyle()); },
       QFrame::Panel | QFrame::Sunken},
      {"label not a tab stop",
       [](const WindowControls& w) { return QVariant(int(w.sample->focusPolicy())); },
       int(Qt::NoFocus)},
      {"label font pixels",
       [](const WindowControls& w) { return QVariant(fontOf(w.sample).pixelSize()); }, 19},
      {"label font monospaced",
       [](const WindowControls& w) { return QVariant(isMonospaced(w.sample->font())); }, true},
      {"label font has Cyrillic",
       [](const WindowControls& w) {
         return QVariant(QFontMetrics(w.sample->font()).inFontUcs4(U'Ж'));
       },
       true},

      {"input geometry", [](const WindowControls& w) { return QVariant(w.input->geometry()); },
       QRect(16, 40, 553, 161)},
      {"input font as the label's",
       [](const WindowControls& w) { return QVariant(w.input->font() == w.sample->font()); }, true},
      {"input text at the top left",
       [](const WindowControls& w) { return QVariant(int(w.input->alignment())); },
       int(Qt::AlignLeft | Qt::AlignTop)},
      {"input without length limit",
       [](const WindowControls& w) { return QVariant(w.input->maxLength()); },
       std::numeric_limits<int>::max()},
      {"input empty", [](const WindowControls& w) { return QVariant(w.input->text().isEmpty()); },
       true},

      {"list geometry", [](const WindowControls& w) { return QVariant(w.results->geometry()); },
       QRect(16, 216, 553, 193)},

      {"label name", [](const WindowControls& w) { return QVariant(w.sample->accessibleName()); },
       QStringLiteral("Sample text")},
      {"input name", [](const WindowControls& w) { return QVariant(w.input->accessibleName()); },
       QStringLiteral("Typing input")},
      {"list name", [](const WindowControls& w) { return QVariant(w.results->accessibleName()); },
       QStringLiteral("Results")},
  };
  return table;
}

// Counts the timer events that reach an object inside a window, whatever
// timer sent them: QTimer, QBasicTimer or startTimer().
class TimerEvents : public QObject {
  Q_OBJECT

 public:
  explicit TimerEvents(const QWidget& window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  TimerEvents(const TimerEvents&) = delete;
  TimerEvents& operator=(const TimerEvents&) = delete;

  QStringList receivers;  // the class of each one's receiver

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Timer) {
      for (const QObject* o = receiver; o; o = o->parent()) {
        if (o == &window_) {
          receivers << QString::fromUtf8(receiver->metaObject()->className());
          break;
        }
      }
    }
    return QObject::eventFilter(receiver, event);
  }

 private:
  const QWidget& window_;
};

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void settings_data();
  void settings();
  void focusAtStartAndTabOrder();
  void trialIsTimedByTicks();
  void keysAreTimedByTheirStamps_data();
  void keysAreTimedByTheirStamps();
  void programStoppedAfterTheLastKey_data();
  void programStoppedAfterTheLastKey();
  void newestResultOnTopAndBestAtClose();
  void closeCountsTheBestTrialsCharacters();
  void completionBeforeTheFirstTick();
  void abandonedTrialLeavesNoRow();
  void noTimerFiresIdleOrDuringATrial();
  void labelFollowsTheTyping();
  void pasteAndDropAreRefused_data();
  void pasteAndDropAreRefused();
  void untypedTextIsNoResult();
  void inputMethodCommitsAreTyping();
  void inputMethodCommitIsTimedByItsKey();
  void undoAfterACompletionBringsNothingBack();

 private:
  // Types text into the input, all but its last character, moves the clock on
  // by elapsed and types the last one.
  void typeTrial(const QString& text, std::chrono::milliseconds elapsed);
  // Presses and releases a letter key, as the display server would hand it
  // over: stamped pressedAgo before now on the test's clock, or without a
  // stamp.
  void pressStamped(char letter, std::optional<std::chrono::milliseconds> pressedAgo);
  QString key(int row) const { return controls_->results->key(row); }
  QString value(int row) const { return controls_->results->value(row); }

  QTemporaryDir home_;  // no log here unless a test makes one
  QTemporaryDir samples_;
  FakeClock clock_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void WindowTest::initTestCase() {
  prepareSettings();
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
}

void WindowTest::init() {
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  controls_->clock->setSteady(true);  // as the check finds it on X11 and sway
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::cleanup() {
  controls_.reset();
  window_.reset();
}

void WindowTest::typeTrial(const QString& text, std::chrono::milliseconds elapsed) {
  QTest::keyClicks(controls_->input, text.chopped(1));
  clock_.advance(elapsed);
  QTest::keyClicks(controls_->input, text.right(1));
}

void WindowTest::pressStamped(char letter, std::optional<std::chrono::milliseconds> pressedAgo) {
  quint64 stamp = 0;
  if (pressedAgo) {
    const auto pressed = clock_.now() - *pressedAgo;
    const auto ms = std::chrono::floor<std::chrono::milliseconds>(pressed.time_since_epoch());
    stamp = quint64(ms.count()) & 0xFFFF'FFFFu;  // server time is 32 bits wide
  }
  const auto key = Qt::Key(Qt::Key_A + (letter - 'a'));
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar::fromLatin1(letter)));
    event.setTimestamp(stamp);
    QApplication::sendEvent(controls_->input, &event);
  }
}

void WindowTest::settings_data() {
  QTest::addColumn<int>("index");
  for (std::size_t i = 0; i < ::settings().size(); ++i) {
    QTest::newRow(::settings()[i].name) << int(i);
  }
}

void WindowTest::settings() {
  QFETCH(int, index);
  const Setting& setting = ::settings()[std::size_t(index)];
  QCOMPARE(setting.actual(*controls_), setting.expected);
}

void WindowTest::focusAtStartAndTabOrder() {
  input::TypingInput* input = controls_->input;
  QCOMPARE(QApplication::focusWidget(), input);
  QTest::keyClicks(input, QStringLiteral("typed"));
  QTest::keyClick(input, Qt::Key_Tab);
  QWidget* focus = QApplication::focusWidget();
  QVERIFY(focus == controls_->results || controls_->results->isAncestorOf(focus));
  QTest::keyClick(focus, Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), input);
  QCOMPARE(input->selectedText(), QStringLiteral("typed"));  // came back by keyboard
}

void WindowTest::trialIsTimedByTicks() {
  loadLine(*window_, samples_, kSample25);
  typeTrial(QString::fromUtf8(kSample25), 5230ms);  // 523 ticks
  QCOMPARE(key(0), QStringLiteral("25"));
  QCOMPARE(value(0), QStringLiteral("5.23 ( 4.78011472275335 )"));
  QCOMPARE(controls_->results->rowCount(), 1);
  QVERIFY(controls_->input->text().isEmpty());
}

// The loop handles both keys late; the trial runs from the first key's stamp
// to the completing one's, however late, where the server's clock is ours.
void WindowTest::keysAreTimedByTheirStamps_data() {
  QTest::addColumn<int>("firstAgo");  // ms before it is handled; kNone: no stamp
  QTest::addColumn<int>("heldUp");    // ms between handling the two keys
  QTest::addColumn<int>("lastAgo");
  QTest::addColumn<bool>("steady");  // whether the server's clock is the steady clock
  QTest::addColumn<QString>("expected");
  constexpr int kNone = -1000'000;
  QTest::newRow("both stamped") << 40 << 100 << 70 << true << "0.07 ( 28.5714285714286 )";
  QTest::newRow("first without a stamp")
      << kNone << 100 << 70 << true << "0.03 ( 66.6666666666667 )";
  QTest::newRow("last without a stamp")
      << 40 << 100 << kNone << true << "0.14 ( 14.2857142857143 )";
  QTest::newRow("first held up 1.5 s") << 1500 << 100 << 70 << true << "1.53 ( 1.30718954248366 )";
  QTest::newRow("late stamp, no tick") << 40 << 100 << 95 << true << "0.04 ( 50 )";
  // Timed when handled: a stamp ahead of our clock is from another one, and
  // so is every stamp of a server whose clock is not ours.
  QTest::newRow("first ahead of our clock")
      << -5 << 100 << 70 << true << "0.03 ( 66.6666666666667 )";
  QTest::newRow("server on another clock") << 40 << 100 << 70 << false << "0.1 ( 20 )";
}

void WindowTest::keysAreTimedByTheirStamps() {
  QFETCH(int, firstAgo);
  QFETCH(int, heldUp);
  QFETCH(int, lastAgo);
  QFETCH(bool, steady);
  QFETCH(QString, expected);
  const auto ago = [](int ms) -> std::optional<std::chrono::milliseconds> {
    if (ms == -1000'000) return std::nullopt;
    return std::chrono::milliseconds(ms);
  };
  controls_->clock->setSteady(steady);
  loadLine(*window_, samples_, "ab");
  pressStamped('a', ago(firstAgo));
  clock_.advance(std::chrono::milliseconds(heldUp));
  pressStamped('b', ago(lastAgo));
  QCOMPARE(value(0), expected);
  QVERIFY(controls_->input->text().isEmpty());
}

// Stopped (SIGSTOP, a debugger, a suspended VM) after its last key, the
// program still reports the keys' own span, in whole ticks.
void WindowTest::programStoppedAfterTheLastKey_data() {
  QTest::addColumn<int>("stoppedSeconds");
  QTest::newRow("2 s") << 2;
  QTest::newRow("10 s") << 10;
  QTest::newRow("60 s") << 60;
}

void WindowTest::programStoppedAfterTheLastKey() {
  QFETCH(int, stoppedSeconds);
  const std::chrono::seconds stopped(stoppedSeconds);
  loadLine(*window_, samples_, "abc");
  pressStamped('a', 0ms);
  clock_.advance(604ms);
  pressStamped('b', 0ms);
  clock_.advance(627ms + stopped);  // c pressed 627 ms after b, then the stop
  pressStamped('c', stopped);
  QCOMPARE(value(0), QStringLiteral("1.23 ( 2.4390243902439 )"));
  QTRY_VERIFY(controls_->input->text().isEmpty());
}

void WindowTest::newestResultOnTopAndBestAtClose() {
  loadLine(*window_, samples_, "ab");
  typeTrial(QStringLiteral("ab"), 100ms);
  typeTrial(QStringLiteral("ab"), 50ms);
  typeTrial(QStringLiteral("ab"), 400ms);
  QCOMPARE(controls_->results->rowCount(), 3);
  const QStringList values = {value(0), value(1), value(2)};
  QCOMPARE(values, QStringList({QStringLiteral("0.4 ( 5 )"), QStringLiteral("0.05 ( 40 )"),
                                QStringLiteral("0.1 ( 20 )")}));
  QCOMPARE(key(2), QStringLiteral("2"));

  ModalAnswerer answerer;
  QVERIFY(window_->close());
  QCOMPARE(answerer.shown.size(), 1);
  QCOMPARE(answerer.shown[0].text, QStringLiteral("2 characters in 0.05 seconds(40 cps)"));
}

// The best keeps the length of its own sample when another one is shown by
// the time of the close.
void WindowTest::closeCountsTheBestTrialsCharacters() {
  loadLine(*window_, samples_, "ab");
  typeTrial(QStringLiteral("ab"), 50ms);
  loadLine(*window_, samples_, kSample25);
  typeTrial(QString::fromUtf8(kSample25), 5230ms);  // slower: not the best
  ModalAnswerer answerer;
  QVERIFY(window_->close());
  QCOMPARE(answerer.shown.value(0).text, QStringLiteral("2 characters in 0.05 seconds(40 cps)"));
}

void WindowTest::completionBeforeTheFirstTick() {
  ModalAnswerer boxes;
  loadLine(*window_, samples_, "x");
  QTest::keyClick(controls_->input, Qt::Key_X);
  QCOMPARE(boxes.shown.size(), 1);
  const ModalAnswerer::Shown& box = boxes.shown.front();
  QCOMPARE(box.kind, ModalAnswerer::Kind::error);
  QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
  QCOMPARE(box.title, ui::applicationTitle());
  QCOMPARE(box.icon, QMessageBox::Critical);
  // Halted: no row, and the input keeps its text.
  QCOMPARE(controls_->results->rowCount(), 1);
  QVERIFY(controls_->results->key(0).isEmpty());
  QCOMPARE(controls_->input->text(), QStringLiteral("x"));
  QVERIFY(window_->isVisible());  // the program goes on
}

void WindowTest::abandonedTrialLeavesNoRow() {
  loadLine(*window_, samples_, "abc");
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(200ms);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  typeTrial(QStringLiteral("abc"), 30ms);  // a fresh count
  QCOMPARE(value(0), QStringLiteral("0.03 ( 100 )"));
  QCOMPARE(controls_->results->rowCount(), 1);
}

// Time comes from the stamps: nothing ticks while the window waits for a
// key, nor while a trial runs. The caret's blink is switched off here; it is
// Qt's, and the only timer a QLineEdit runs on its own. The waits are fixed
// since what is shown is that nothing happens in them.
void WindowTest::noTimerFiresIdleOrDuringATrial() {
  const int flashTime = QApplication::cursorFlashTime();
  QApplication::setCursorFlashTime(0);
  loadLine(*window_, samples_, "ab");
  QTest::qWait(100);  // whatever the window's first show started
  const TimerEvents timerEvents(*window_);
  QTest::qWait(300);
  const QStringList idle = timerEvents.receivers;
  QTest::keyClick(controls_->input, Qt::Key_A);
  QTest::qWait(300);
  const QStringList trial = timerEvents.receivers;
  clock_.advance(300ms);
  QTest::keyClick(controls_->input, Qt::Key_B);
  QApplication::setCursorFlashTime(flashTime);
  QCOMPARE(value(0), QStringLiteral("0.3 ( 6.66666666666667 )"));
  QCOMPARE(idle, QStringList());
  QCOMPARE(trial, QStringList());
}

void WindowTest::labelFollowsTheTyping() {
  // The label is told of every change of the input, the clearing after a
  // completed trial included.
  const QString line = QStringLiteral(
      "Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.");
  ui::SampleLabel* label = controls_->sample;
  loadLine(*window_, samples_, line.toUtf8());
  QTest::keyClicks(controls_->input, line.left(60));
  QCOMPARE(label->nextIndex(), 60);
  QVERIFY(!label->wrongAtNext());
  QVERIFY(label->visibleRange().first > 0 && label->visibleRange().second > 60);
  QTest::keyClick(controls_->input, Qt::Key_Q);
  QCOMPARE(label->nextIndex(), 60);
  QVERIFY(label->wrongAtNext());
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QVERIFY(!label->wrongAtNext());
  clock_.advance(1s);
  QTest::keyClicks(controls_->input, line.mid(60));
  QCOMPARE(controls_->results->key(0), QStringLiteral("82"));
  QVERIFY(controls_->input->text().isEmpty());
  QCOMPARE(label->nextIndex(), 0);
  QCOMPARE(label->visibleRange().first, 0);
}

using Attempt = void (*)(input::TypingInput*);
Q_DECLARE_METATYPE(Attempt)

void WindowTest::pasteAndDropAreRefused_data() {
  QTest::addColumn<Attempt>("attempt");
  QTest::newRow("Ctrl+V") << Attempt(
      [](input::TypingInput* input) { QTest::keyClick(input, Qt::Key_V, Qt::ControlModifier); });
  QTest::newRow("Shift+Insert") << Attempt(
      [](input::TypingInput* input) { QTest::keyClick(input, Qt::Key_Insert, Qt::ShiftModifier); });
  QTest::newRow("middle button") << Attempt(
      [](input::TypingInput* input) { QTest::mouseClick(input, Qt::MiddleButton); });
  QTest::newRow("context menu Paste") << Attempt([](input::TypingInput* input) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            input->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(input, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    // Every entry chosen, greyed or not: none may bring the clipboard in.
    const auto entries = menu->actions();
    QVERIFY(entries.size() > 3);
    for (QAction* entry : entries) entry->trigger();
    menu->close();
  });
  QTest::newRow("drop") << Attempt([](input::TypingInput* input) {
    QMimeData data;
    data.setText(QString::fromUtf8(kSample25));
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &enter);
    QVERIFY(!enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(input, &drop);
  });
}

// The sample on the clipboard and in the selection: whatever way it is
// offered, the box stays empty and no trial starts; typing still works.
void WindowTest::pasteAndDropAreRefused() {
  QFETCH(Attempt, attempt);
  ModalAnswerer boxes;
  loadLine(*window_, samples_, kSample25);
  QGuiApplication::clipboard()->setText(QString::fromUtf8(kSample25));
  QGuiApplication::clipboard()->setText(QString::fromUtf8(kSample25), QClipboard::Selection);
  attempt(controls_->input);
  QVERIFY(controls_->input->text().isEmpty());
  QVERIFY(boxes.shown.isEmpty());
  typeTrial(QString::fromUtf8(kSample25), 5230ms);
  QCOMPARE(value(0), QStringLiteral("5.23 ( 4.78011472275335 )"));
}

// Text set by another way in (an accessibility tool, say), then finished by
// typed keys: the trial stops without a row, says why in the error box, and
// the best stays as it was.
void WindowTest::untypedTextIsNoResult() {
  ModalAnswerer boxes;
  loadLine(*window_, samples_, kSample25);
  typeTrial(QString::fromUtf8(kSample25), 5230ms);
  controls_->input->setText(QString::fromUtf8(kSample25));
  QTest::keyClick(controls_->input, Qt::Key_X);
  clock_.advance(100ms);
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  const QString untyped = QStringLiteral(
      "Text that was not typed came into the input, so this trial is no result; empty the "
      "input to start again.");
  QCOMPARE(boxes.shown.size(), 2);  // the text put in was the sample already
  for (const ModalAnswerer::Shown& box : boxes.shown) {
    QCOMPARE(box.kind, ModalAnswerer::Kind::error);
    QCOMPARE(box.text, untyped);
    QCOMPARE(box.icon, QMessageBox::Critical);
  }
  QCOMPARE(controls_->results->rowCount(), 1);
  QCOMPARE(controls_->input->text(), QString::fromUtf8(kSample25));
  // Halted: the next keys run a trial again, not yet a clean one.
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QTest::keyClick(controls_->input, Qt::Key_S);
  QCOMPARE(boxes.shown.size(), 3);
  QCOMPARE(controls_->results->rowCount(), 1);
  // Emptied, it starts clean.
  controls_->input->selectAll();
  QTest::keyClick(controls_->input, Qt::Key_Delete);
  typeTrial(QString::fromUtf8(kSample25), 6000ms);
  QCOMPARE(value(0), QStringLiteral("6 ( 4.16666666666667 )"));
  QCOMPARE(boxes.shown.size(), 3);
  QVERIFY(window_->close());
  QCOMPARE(boxes.shown.value(3).text,
           QStringLiteral("25 characters in 5.23 seconds(4.78011472275335 cps)"));
}

// Compose keys and input methods hand over their text in one commit.
void WindowTest::inputMethodCommitsAreTyping() {
  loadLine(*window_, samples_, "abé");
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(300ms);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(controls_->input, &commit);
  QCOMPARE(value(0), QStringLiteral("0.3 ( 10 )"));
}

// A dead key and the letter after it, as the X server reports them to the
// program before the input method takes them: the commit that follows, late,
// is timed by the letter's press.
void WindowTest::inputMethodCommitIsTimedByItsKey() {
  const auto serverTime = [this](std::chrono::milliseconds ago) {
    const auto ms =
        std::chrono::floor<std::chrono::milliseconds>((clock_.now() - ago).time_since_epoch());
    return xcb_timestamp_t(quint64(ms.count()) & 0xFFFF'FFFFu);
  };
  const auto keyPress = [this](xcb_timestamp_t time) {
    xcb_key_press_event_t press{};
    press.response_type = XCB_KEY_PRESS;
    press.time = time;
    QVERIFY(!controls_->clock->nativeEventFilter("xcb_generic_event_t", &press, nullptr));
  };
  loadLine(*window_, samples_, "abé");
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  clock_.advance(200ms);
  keyPress(serverTime(0ms));  // the dead key
  clock_.advance(100ms);
  keyPress(serverTime(0ms));  // e: 0.3 s after the first key
  clock_.advance(2s);         // the input method, or the program, held up
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("é"));
  QApplication::sendEvent(controls_->input, &commit);
  QCOMPARE(value(0), QStringLiteral("0.3 ( 10 )"));
}

// The cleared sample is not in the undo history for Ctrl+Z to bring back.
void WindowTest::undoAfterACompletionBringsNothingBack() {
  loadLine(*window_, samples_, kSample25);
  typeTrial(QString::fromUtf8(kSample25), 5230ms);
  QTest::keyClick(controls_->input, Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(controls_->input->text().isEmpty());
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
