// The input box on its own: its text as local bytes, no length limit, the
// focus keys, tabs and Enter, and the one signal that tells each change.

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <functional>
#include <string>

#include "input/server_clock.h"
#include "input/typing_input.h"
#include "ui/local_text.h"

using namespace std::chrono_literals;

namespace {

using Time = std::chrono::steady_clock::time_point;
using Steps = std::function<void(input::TypingInput&)>;

// The test's clock stands still here, far from its epoch.
const Time kNow = Time() + 1000h;

// Presses and releases a letter stamped ago before now, as the display
// server hands it over.
void pressStamped(input::TypingInput& input, char letter, std::chrono::milliseconds ago) {
  const auto ms = std::chrono::floor<std::chrono::milliseconds>((kNow - ago).time_since_epoch());
  const auto key = Qt::Key(Qt::Key_A + (letter - 'a'));
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(QChar::fromLatin1(letter)));
    event.setTimestamp(quint64(ms.count()) & 0xFFFF'FFFFu);  // server time is 32 bits wide
    QApplication::sendEvent(&input, &event);
  }
}

}  // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(input::TypingInput::Change)

class TypingInputTest : public QObject {
  Q_OBJECT

 private slots:
  void reportsEachChangeWhole_data();
  void reportsEachChangeWhole();
  void aChangeOfTheProgramsOwnIsTimedNow();
  void inputTextIsLocalBytes();
  void inputHasNoLengthLimit();
  void inputSelectsAllOnKeyboardFocus_data();
  void inputSelectsAllOnKeyboardFocus();
  void inputTypesTabsWhenAsked();
  void inputIgnoresEnter();

 private:
  input::ServerClock clock_{[] { return kNow; }};
};

// After "ab" typed, the steps, and the last change they make as the box
// reports it: the edit in characters, whether it was typed, and how long
// before now it happened (the key's stamp; 0 for a change timed as it is
// handled).
void TypingInputTest::reportsEachChangeWhole_data() {
  QTest::addColumn<Steps>("steps");
  QTest::addColumn<int>("start");
  QTest::addColumn<int>("removed");
  QTest::addColumn<QString>("inserted");
  QTest::addColumn<bool>("typed");
  QTest::addColumn<int>("msAgo");
  QTest::newRow("a key at the end")
      << Steps([](input::TypingInput& in) { pressStamped(in, 'c', 30ms); }) << 2 << 0 << "c" << true
      << 30;
  QTest::newRow("BackSpace") << Steps([](input::TypingInput& in) {
    QTest::keyClick(&in, Qt::Key_Backspace);
  }) << 1 << 1 << "" << true << 0;
  QTest::newRow("a key over a selection") << Steps([](input::TypingInput& in) {
    in.setSelection(0, 1);
    pressStamped(in, 'x', 5ms);
  }) << 0 << 1 << "x" << true << 5;
  // Counted in code points: the emoji before it is one character.
  QTest::newRow("after a character of two UTF-16 units") << Steps([](input::TypingInput& in) {
    in.insert(QString::fromUtf8("\xF0\x9F\x98\x80"));
    pressStamped(in, 'z', 1ms);
  }) << 3 << 0 << "z" << true << 1;
  // An input method's commit without its key: timed by the latest key
  // press, of which there is none on this server.
  QTest::newRow("an input method's commit") << Steps([](input::TypingInput& in) {
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(&in, &commit);
  }) << 2 << 0 << QString::fromUtf8("\xC3\xA9")
                                            << true << 0;
  QTest::newRow("undo puts text back: not typed") << Steps([](input::TypingInput& in) {
    in.selectAll();
    QTest::keyClick(&in, Qt::Key_Delete);
    QTest::keyClick(&in, Qt::Key_Z, Qt::ControlModifier);
  }) << 0 << 0 << "ab" << false << 0;
  QTest::newRow("text set by another program: not typed")
      << Steps([](input::TypingInput& in) { in.setText(QStringLiteral("xy")); }) << 0 << 2 << "xy"
      << false << 0;
}

void TypingInputTest::reportsEachChangeWhole() {
  QFETCH(Steps, steps);
  QFETCH(int, start);
  QFETCH(int, removed);
  QFETCH(QString, inserted);
  QFETCH(bool, typed);
  QFETCH(int, msAgo);
  clock_.setSteady(true);  // as the check finds it on X11 and sway
  QWidget window;
  auto* input = new input::TypingInput(clock_, &window);
  QTest::keyClicks(input, QStringLiteral("ab"));
  QSignalSpy changes(input, &input::TypingInput::changed);
  steps(*input);
  QVERIFY(!changes.isEmpty());
  const auto last = changes.constLast().constFirst().value<input::TypingInput::Change>();
  QCOMPARE(last.edit.start, start);
  QCOMPARE(last.edit.removed, removed);
  QCOMPARE(last.edit.inserted, inserted);
  QCOMPARE(last.typed, typed);
  const auto expected =
      std::chrono::floor<std::chrono::milliseconds>(kNow - std::chrono::milliseconds(msAgo));
  QCOMPARE(std::chrono::floor<std::chrono::milliseconds>(last.time).time_since_epoch().count(),
           expected.time_since_epoch().count());
}

// The clear that follows a completion, made inside the key that completed
// the trial, belongs to no key: it is timed as it is handled.
void TypingInputTest::aChangeOfTheProgramsOwnIsTimedNow() {
  clock_.setSteady(true);
  QWidget window;
  auto* input = new input::TypingInput(clock_, &window);
  QList<input::TypingInput::Change> changes;
  connect(input, &input::TypingInput::changed, this,
          [&changes, input](const input::TypingInput::Change& change) {
            changes.append(change);
            if (change.edit.inserted == QStringLiteral("b")) input->clearByProgram();
          });
  QTest::keyClicks(input, QStringLiteral("a"));
  pressStamped(*input, 'b', 40ms);
  QCOMPARE(changes.size(), 3);
  QCOMPARE(changes[1].time, kNow - 40ms);
  QCOMPARE(changes[2].edit.start, 0);
  QCOMPARE(changes[2].edit.removed, 2);
  QCOMPARE(changes[2].edit.inserted, QString());
  QCOMPARE(changes[2].time, kNow);
  QVERIFY(input->text().isEmpty());
}

void TypingInputTest::inputTextIsLocalBytes() {
  input::TypingInput input(clock_);
  for (const QChar c : QString::fromUtf8("Привет & co")) {  // keyClicks knows only ASCII
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&input, &press);
  }
  QCOMPARE(ui::toLocalBytes(input.text()), std::string("Привет & co"));
  QCOMPARE(ui::fromLocalBytes("Ёж"), QString::fromUtf8("Ёж"));
}

void TypingInputTest::inputHasNoLengthLimit() {
  input::TypingInput input(clock_);
  const QString longText(100000, u'x');
  input.setText(longText);
  QCOMPARE(input.text().size(), longText.size());
  QTest::keyClick(&input, Qt::Key_End);
  QTest::keyClick(&input, Qt::Key_Y);
  QCOMPARE(input.text().size(), longText.size() + 1);
}

void TypingInputTest::inputSelectsAllOnKeyboardFocus_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
  QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
  QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false;
}

void TypingInputTest::inputSelectsAllOnKeyboardFocus() {
  QFETCH(int, reason);
  QFETCH(bool, selectsAll);
  QWidget window;
  auto* input = new input::TypingInput(clock_, &window);
  input->setText(QStringLiteral("some text"));
  input->setSelection(0, 2);  // a part selected: Qt alone would keep it
  QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
  QApplication::sendEvent(input, &focusIn);
  QCOMPARE(input->selectedText() == QStringLiteral("some text"), selectsAll);
}

void TypingInputTest::inputTypesTabsWhenAsked() {
  QWidget window;
  auto* input = new input::TypingInput(clock_, &window);
  auto* next = new QLineEdit(&window);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  input->setFocus();
  input->setTypesTabs(true);
  QTest::keyClicks(input, QStringLiteral("a"));
  QTest::keyClick(input, Qt::Key_Tab);
  QTest::keyClicks(input, QStringLiteral("b"));
  QCOMPARE(input->text(), QStringLiteral("a\tb"));
  QCOMPARE(QApplication::focusWidget(), input);
  QTest::keyClick(input, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), next);
  QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), input);
  QTest::keyClick(input, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), next);

  // Without a tab to type, Tab moves the focus as anywhere else.
  input->setFocus();
  input->setTypesTabs(false);
  QTest::keyClick(input, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), next);
  QCOMPARE(input->text(), QStringLiteral("a\tb"));
}

void TypingInputTest::inputIgnoresEnter() {
  QWidget window;
  auto* input = new input::TypingInput(clock_, &window);
  QTest::keyClicks(input, QStringLiteral("ab"));
  QSignalSpy changes(input, &QLineEdit::textChanged);
  QSignalSpy returns(input, &QLineEdit::returnPressed);
  QTest::keyClick(input, Qt::Key_Return);
  QTest::keyClick(input, Qt::Key_Enter);
  QCOMPARE(input->text(), QStringLiteral("ab"));
  QCOMPARE(changes.count(), 0);
  QCOMPARE(returns.count(), 0);
}

QTEST_MAIN(TypingInputTest)
#include "typing_input_test.moc"
