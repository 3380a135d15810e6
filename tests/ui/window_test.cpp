// The window "Write" as the user meets it: its layout and settings, trials
// typed into the real input box and timed by ticks of a clock the test moves.

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "application.h"
#include "fake_clock.h"
#include "main.h"
#include "message_box_catcher.h"
#include "trial.h"

using namespace std::chrono_literals;

namespace {

// Drives a real TForm1 with simulated key events and reads the outcome back from its widgets and
// from the counters in trial. One data-driven test checks the look of a fresh window against a
// table of settings. The other tests set the label's caption as the text to copy, type it, and
// inspect the result list, the input and the timer. Each test gets a new form whose timer reads a
// fake clock, so measured time moves when a test advances it and the expected figures are exact.
const std::string kSample25 = "The quick brown fox jumps";  // 25 characters

// Mask for the title-bar hints. ANDing the window flags with it drops the window type and
// unrelated bits, so an unwanted minimize button would show as a difference but other flags would
// not.
constexpr Qt::WindowFlags kTitleBarButtons =
    Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint |
    Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint;

// One row of the settings table. The name becomes the tag of the test row, and actual is run
// against the live form at test time. Enums and flags are cast to int so that both sides hold
// plain comparable values.
struct Setting {
  const char* name;
  std::function<QVariant(const TForm1&)> actual;
  QVariant expected;
};

// QFontInfo describes the font the system really matched, not the one requested, so a pixel size
// is available even if the font was set in points.
QFontInfo fontOf(const QWidget* widget) {
  return QFontInfo(widget->font());
}

// Every advance alike, Cyrillic included. Judged by the glyphs, not by the
// font's own flag, which some monospaced fonts do not set.
bool isMonospaced(const QFont& font) {
  const QFontMetrics metrics(font);
  const int width = metrics.horizontalAdvance(u'W');
  // Mixes narrow, wide and Cyrillic characters, since a proportional font gives at least some of
  // them an advance different from that of W.
  for (const QChar c : QString::fromUtf8("il .,MmЖшщ&")) {
    if (metrics.horizontalAdvance(c) != width) return false;
  }
  return true;
}

// Each setting as the window shows it at 96 dpi.
const std::vector<Setting>& settings() {
  // Built once on the first call and shared after that, so an index handed out by settings_data
  // still means the same row when the test runs.
  static const std::vector<Setting> table = {
      {"caption", [](const TForm1& f) { return QVariant(f.windowTitle()); }, QString("Write")},
      {"client size", [](const TForm1& f) { return QVariant(f.size()); }, QSize(584, 418)},
      {"smallest size", [](const TForm1& f) { return QVariant(f.minimumSize()); }, QSize(584, 418)},
      {"largest size", [](const TForm1& f) { return QVariant(f.maximumSize()); }, QSize(584, 418)},
      {"position", [](const TForm1& f) { return QVariant(f.pos()); }, QPoint(168, 205)},
      {"dialog frame", [](const TForm1& f) { return QVariant(f.windowType() == Qt::Dialog); },
       true},
      {"close button and system menu only",
       [](const TForm1& f) { return QVariant(int(f.windowFlags() & kTitleBarButtons)); },
       int(Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint)},
      {"no caption icon", [](const TForm1& f) { return QVariant(f.windowIcon().isNull()); }, true},
      {"button-face background",
       [](const TForm1& f) {
         // Compares two palette roles with each other instead of with a fixed colour, so the check
         // does not depend on the desktop theme.
         return QVariant(f.palette().color(QPalette::Window) ==
                         f.palette().color(QPalette::Button));
       },
       true},
      {"window font pixels", [](const TForm1& f) { return QVariant(fontOf(&f).pixelSize()); }, 11},
      {"window font proportional",
       [](const TForm1& f) { return QVariant(fontOf(&f).fixedPitch()); }, false},

      {"label geometry", [](const TForm1& f) { return QVariant(f.StaticText1->geometry()); },
       QRect(16, 8, 553, 25)},
      {"label caption",
       [](const TForm1& f) { return QVariant(QString::fromStdString(f.StaticText1->caption())); },
       QString("Sample text")},
      {"label sunken", [](const TForm1& f) { return QVariant(f.StaticText1->frameStyle()); },
       int(QFrame::Panel | QFrame::Sunken)},
      {"label not a tab stop",
       [](const TForm1& f) { return QVariant(int(f.StaticText1->focusPolicy())); },
       int(Qt::NoFocus)},
      {"label font pixels",
       [](const TForm1& f) { return QVariant(fontOf(f.StaticText1).pixelSize()); }, 19},
      {"label font monospaced",
       [](const TForm1& f) { return QVariant(isMonospaced(f.StaticText1->font())); }, true},
      {"label font has Cyrillic",
       [](const TForm1& f) {
         // Equal advances do not prove that the font itself has the glyph, so this is asked
         // separately.
         return QVariant(QFontMetrics(f.StaticText1->font()).inFontUcs4(U'Ж'));
       },
       true},

      {"input geometry", [](const TForm1& f) { return QVariant(f.Edit1->geometry()); },
       QRect(16, 40, 553, 161)},
      {"input font as the label's",
       [](const TForm1& f) { return QVariant(f.Edit1->font() == f.StaticText1->font()); }, true},
      {"input text at the top left",
       [](const TForm1& f) { return QVariant(int(f.Edit1->alignment())); },
       int(Qt::AlignLeft | Qt::AlignTop)},
      {"input without length limit", [](const TForm1& f) { return QVariant(f.Edit1->maxLength()); },
       std::numeric_limits<int>::max()},
      {"input empty", [](const TForm1& f) { return QVariant(f.Edit1->text().empty()); }, true},

      {"list geometry", [](const TForm1& f) { return QVariant(f.ValueListEditor1->geometry()); },
       QRect(16, 216, 553, 193)},

      {"timer interval",
       [](const TForm1& f) { return QVariant(qint64(f.Timer1->interval().count())); }, qint64(10)},
      {"timer disabled", [](const TForm1& f) { return QVariant(f.Timer1->enabled()); }, false},

      {"label name", [](const TForm1& f) { return QVariant(f.StaticText1->accessibleName()); },
       QString("Sample text")},
      {"input name", [](const TForm1& f) { return QVariant(f.Edit1->accessibleName()); },
       QString("Typing input")},
      {"list name", [](const TForm1& f) { return QVariant(f.ValueListEditor1->accessibleName()); },
       QString("Results")},
  };
  return table;
}

// Searches the whole tree of children for QTimer objects. Timers started through
// QObject::startTimer are not counted.
bool anyTimerRunning(const QObject& owner) {
  for (const QTimer* timer : owner.findChildren<QTimer*>()) {
    if (timer->isActive()) return true;
  }
  return false;
}

}  // namespace

class WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init and cleanup around each test function, and around each data row of settings,
  // so no row sees a form used by another.
  void init();
  void cleanup();

  void settings_data();
  void settings();
  void focusAtStartAndTabOrder();
  void trialIsTimedByTicks();
  void heldUpLoopStillCountsEveryTick();
  void newestResultOnTop();
  void completionBeforeTheFirstTick();
  void abandonedTrialLeavesNoRow();
  void idleWindowRunsNoTimer();

 private:
  // Types text into the input, all but its last character, moves the clock on
  // by elapsed and types the last one.
  void typeTrial(const std::string& text, std::chrono::milliseconds elapsed);
  QString key(int row) const { return form_->ValueListEditor1->key(row); }
  QString value(int row) const { return form_->ValueListEditor1->value(row); }

  // Declared before form_ so that it is destroyed after it: the form's timer is given a clock
  // taken from this object.
  FakeClock clock_;
  std::unique_ptr<TForm1> form_;
};

void WindowTest::init() {
  // These counters live outside the form and would carry over from one test to the next, for
  // example a best speed that later trials could not beat.
  trial::Ticks = 0;
  trial::BestCps = 0;
  trial::BestTime = 0;
  form_ = std::make_unique<TForm1>();
  // Must come before the first key, which starts the timing.
  form_->Timer1->setClock(clock_.clock());
  form_->show();
  // Focus checks need an active window, as QApplication::focusWidget() is null without one. If
  // this fails, Qt Test skips the test function.
  QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::cleanup() {
  // Without this, the assignment in init would build the next form before destroying the old one.
  form_.reset();
}

// The text needs at least two characters: for "ab", "a" starts the trial, the clock moves, and "b"
// completes it. The event loop is not run in between, so the elapsed ticks have to be counted by
// the time the last key is handled.
void WindowTest::typeTrial(const std::string& text, std::chrono::milliseconds elapsed) {
  const QString typed = QString::fromStdString(text);
  QTest::keyClicks(form_->Edit1, typed.chopped(1));
  clock_.advance(elapsed);
  QTest::keyClicks(form_->Edit1, typed.right(1));
}

void WindowTest::settings_data() {
  QTest::addColumn<int>("index");
  // The leading :: selects the free function, because the test slot of the same name hides it
  // inside the class.
  for (std::size_t i = 0; i < ::settings().size(); ++i) {
    QTest::newRow(::settings()[i].name) << int(i);
  }
}

void WindowTest::settings() {
  QFETCH(int, index);
  const Setting& setting = ::settings()[std::size_t(index)];
  QCOMPARE(setting.actual(*form_), setting.expected);
}

void WindowTest::focusAtStartAndTabOrder() {
  QCOMPARE(QApplication::focusWidget(), form_->Edit1);
  QTest::keyClicks(form_->Edit1, "typed");
  QTest::keyClick(form_->Edit1, Qt::Key_Tab);
  QWidget* focus = QApplication::focusWidget();
  // Focus may land on the list or on a widget inside it, and both count. The Backtab is then sent
  // to whichever widget really has it.
  QVERIFY(focus == form_->ValueListEditor1 || form_->ValueListEditor1->isAncestorOf(focus));
  QTest::keyClick(focus, Qt::Key_Backtab);
  QCOMPARE(QApplication::focusWidget(), form_->Edit1);
  QCOMPARE(form_->Edit1->selectedText(), QString("typed"));  // came back by keyboard
}

void WindowTest::trialIsTimedByTicks() {
  form_->StaticText1->setCaption(kSample25);
  typeTrial(kSample25, 5230ms);  // 523 ticks
  QCOMPARE(key(0), QString("25"));
  // 523 ticks of 10 ms make 5.23 s, and 25 / 5.23 = 4.78011472275335 characters per second.
  QCOMPARE(value(0), QString("5.23 ( 4.78011472275335 )"));
  // A list without results also reports one row, with an empty key, so the first result takes the
  // place of that blank row.
  QCOMPARE(form_->ValueListEditor1->rowCount(), 1);
  QVERIFY(form_->Edit1->text().empty());
  QVERIFY(!form_->Timer1->enabled());
  QCOMPARE(trial::Ticks, 0.0);
}

void WindowTest::heldUpLoopStillCountsEveryTick() {
  form_->StaticText1->setCaption("abc");
  QTest::keyClicks(form_->Edit1, "ab");
  clock_.advance(55ms);  // the loop is held up over five and a half periods
  // Runs the event loop until the timer has caught up. Only whole periods count: 55 ms gives 5
  // ticks, with 5 ms left over.
  QTRY_COMPARE(trial::Ticks, 5.0);
  clock_.advance(5ms);
  QTest::keyClick(form_->Edit1, Qt::Key_C);
  // The leftover 5 ms and the new 5 ms make the sixth tick, so 3 characters in 0.06 s give 50.
  // Dropping the remainder would show 0.05 and 60.
  QCOMPARE(value(0), QString("0.06 ( 50 )"));
}

void WindowTest::newestResultOnTop() {
  form_->StaticText1->setCaption("ab");
  typeTrial("ab", 100ms);
  typeTrial("ab", 50ms);
  typeTrial("ab", 400ms);
  QCOMPARE(form_->ValueListEditor1->rowCount(), 3);
  const QStringList values = {value(0), value(1), value(2)};
  // Newest first: 2 / 0.4 = 5, 2 / 0.05 = 40, 2 / 0.1 = 20.
  QCOMPARE(values, QStringList({"0.4 ( 5 )", "0.05 ( 40 )", "0.1 ( 20 )"}));
  QCOMPARE(key(2), QString("2"));
  // The fastest trial is the middle one, so the best speed must rise after the first trial and
  // survive the slower third.
  QCOMPARE(trial::BestCps, 40.0);
}

// With a one-character sample the same key starts and completes the trial, so no tick has passed
// and the speed would be 1 / 0. The catcher has to exist before that key is pressed.
void WindowTest::completionBeforeTheFirstTick() {
  MessageBoxCatcher boxes;
  form_->StaticText1->setCaption("x");
  QTest::keyClick(form_->Edit1, Qt::Key_X);
  // QCOMPARE leaves the test on failure, so front() below is not reached with an empty list.
  QCOMPARE(boxes.shown.size(), 1);
  QCOMPARE(boxes.shown.front().text, QString("Floating point division by zero."));
  QCOMPARE(boxes.shown.front().title, ui::applicationTitle());
  QCOMPARE(boxes.shown.front().icon, QMessageBox::Critical);
  // Halted: no row, the input keeps its text, the timer is off.
  QCOMPARE(form_->ValueListEditor1->rowCount(), 1);
  QVERIFY(form_->ValueListEditor1->key(0).isEmpty());
  QCOMPARE(form_->Edit1->text(), std::string("x"));
  QVERIFY(!form_->Timer1->enabled());
  QVERIFY(form_->isVisible());  // the program goes on
}

void WindowTest::abandonedTrialLeavesNoRow() {
  form_->StaticText1->setCaption("abc");
  QTest::keyClicks(form_->Edit1, "ab");
  clock_.advance(200ms);
  QTest::keyClick(form_->Edit1, Qt::Key_Backspace);
  QTest::keyClick(form_->Edit1, Qt::Key_Backspace);
  // Deleting back to an empty input ends the trial: the timer stops and the 200 ms are discarded.
  QVERIFY(!form_->Timer1->enabled());
  QCOMPARE(trial::Ticks, 0.0);
  typeTrial("abc", 30ms);  // a fresh count
  // 3 ticks give 3 / 0.03 = 100. Had the 20 abandoned ticks been kept, the time would read 0.23.
  QCOMPARE(value(0), QString("0.03 ( 100 )"));
  QCOMPARE(form_->ValueListEditor1->rowCount(), 1);
}

void WindowTest::idleWindowRunsNoTimer() {
  QVERIFY(!anyTimerRunning(*form_));
  form_->StaticText1->setCaption("ab");
  QTest::keyClick(form_->Edit1, Qt::Key_A);
  QVERIFY(anyTimerRunning(*form_));
  // One full period, so that the trial completes normally and not with a division by zero.
  clock_.advance(10ms);
  QTest::keyClick(form_->Edit1, Qt::Key_B);
  QVERIFY(!anyTimerRunning(*form_));  // completed: idle again
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
