// The window layer on its own: error box and title rules, dispatch, the
// counting timer, the label and the input box.

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "accessibility.h"
#include "application.h"
#include "dispatch.h"
#include "edit.h"
#include "error_box.h"
#include "fake_clock.h"
#include "fonts.h"
#include "form.h"
#include "layout_scale.h"
#include "message_box_catcher.h"
#include "static_text.h"
#include "timer.h"

using namespace std::chrono_literals;

namespace {

// Counts ticks and records, for each input change, the ticks seen by then.
class Recorder : public QObject {
 public:
  void tick() { ++ticks; }
  void change() { ticksAtChange.push_back(ticks); }
  void throwOnTick() {
    ++ticks;
    if (ticks == 2) throw std::runtime_error("tick failed");
  }

  int ticks = 0;
  std::vector<int> ticksAtChange;
};

// A 10 ms timer on a clock the test moves, its ticks going to a Recorder.
struct TimerRig {
  explicit TimerRig(void (Recorder::*onTick)() = &Recorder::tick) {
    timer.setClock(clock.clock());
    timer.setInterval(10ms);
    timer.OnTimer.connect(&recorder, onTick);
  }

  FakeClock clock;
  Recorder recorder;
  ui::Timer timer;
};

bool anyTimerRunning(const QObject& owner) {
  for (const QTimer* timer : owner.findChildren<QTimer*>()) {
    if (timer->isActive()) return true;
  }
  return false;
}

// The leftmost and rightmost columns that hold dark pixels.
std::pair<int, int> inkColumns(const QImage& image) {
  int left = image.width();
  int right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

// The label's drawn text inside its frame; above the baseline only, when
// glyphsOnly, so that no underline shows.
QImage labelInk(const std::string& caption, bool glyphsOnly = false) {
  ui::StaticText label;
  label.resize(300, 40);
  label.setCaption(caption);
  QRect text = label.contentsRect().adjusted(1, 1, -1, -1);
  if (glyphsOnly) text.setHeight(QFontMetrics(label.font()).ascent());
  return label.grab().toImage().copy(text);
}

}  // namespace

class LayerTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();

  void errorBoxText_data();
  void errorBoxText();
  void applicationTitle_data();
  void applicationTitle();
  void layoutScale_data();
  void layoutScale();
  void pixelsAtDpi_data();
  void pixelsAtDpi();

  void dispatchShowsErrorsInTheBox_data();
  void dispatchShowsErrorsInTheBox();

  void timerCatchesUpOnHeldUpPeriods();
  void timerPhaseStartsAtEachEnabling();
  void timerRunsNothingWhileDisabled();
  void timerKeepsCountingAfterAFailedTick();
  void timerThatCannotStartCountsAsEnabled();
  void ticksDueBeforeAChangeComeFirst();

  void labelCutsCaptionAtNul();
  void labelDrawsMnemonics();
  void labelShowsTheStartOfAHugeCaption();
  void editReportsEveryChange();
  void editTextIsLocaleBytes();
  void editHasNoLengthLimit();
  void editSelectsAllOnKeyboardFocus_data();
  void editSelectsAllOnKeyboardFocus();
  void editIgnoresEnter();

  void windowIsAWindowToScreenReaders();
  void labelReadsItsCaptionToScreenReaders();
};

void LayerTest::initTestCase() {
  ui::installAccessibleInterfaces();
}

void LayerTest::errorBoxText_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
  QTest::newRow("letter") << QByteArray("Disk full") << QByteArray("Disk full.");
  QTest::newRow("digit") << QByteArray("I/O error 32") << QByteArray("I/O error 32.");
  QTest::newRow("full stop itself") << QByteArray("Done.") << QByteArray("Done.");
  QTest::newRow("hyphen 0x2D") << QByteArray("x-") << QByteArray("x-");
  QTest::newRow("slash 0x2F") << QByteArray("x/") << QByteArray("x/.");
  QTest::newRow("question mark") << QByteArray("Why?") << QByteArray("Why?.");
  QTest::newRow("exclamation mark") << QByteArray("Stop!") << QByteArray("Stop!");
  QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
  QTest::newRow("control character") << QByteArray("a\t") << QByteArray("a\t");
  // Bytes above 0x7F must compare unsigned.
  QTest::newRow("UTF-8 letter") << QByteArray("Ошибка") << QByteArray("Ошибка.");
  QTest::newRow("single high byte") << QByteArray("caf\xE9") << QByteArray("caf\xE9.");
}

void LayerTest::errorBoxText() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, text);
  QCOMPARE(QByteArray::fromStdString(ui::errorBoxText(message.toStdString())), text);
}

void LayerTest::applicationTitle_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("the program") << "/usr/bin/typetrial"
                               << "typetrial";
  QTest::newRow("first kept, rest lowered") << "/opt/TypeTrial"
                                            << "Typetrial";
  QTest::newRow("cut at the first dot") << "/opt/PROG.tar.gz"
                                        << "Prog";
  QTest::newRow("dot in the folder ignored") << "/a.b/c.d/typetrial"
                                             << "typetrial";
  QTest::newRow("no folder") << "Tool.exe"
                             << "Tool";
  QTest::newRow("name starting with a dot") << "/x/.hidden"
                                            << "";
  QTest::newRow("non-ASCII") << "/x/ÉCOLE"
                             << "École";
}

void LayerTest::applicationTitle() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ui::applicationTitle(path), title);
}

void LayerTest::layoutScale_data() {
  QTest::addColumn<int>("heightAt96");
  QTest::addColumn<int>("heightNow");
  QTest::addColumn<int>("design");
  QTest::addColumn<int>("scaled");
  QTest::newRow("designed font at 96 dpi") << 13 << 13 << 584 << 584;
  // A substitute font taller than the design must not stretch the window.
  QTest::newRow("substitute font at 96 dpi") << 15 << 15 << 584 << 584;
  QTest::newRow("denser screen, rounded up") << 13 << 16 << 584 << 719;
  QTest::newRow("denser screen, rounded down") << 13 << 16 << 418 << 514;
  QTest::newRow("double density") << 13 << 26 << 418 << 836;
  QTest::newRow("substitute on a denser screen") << 15 << 17 << 13 << 17;
}

void LayerTest::layoutScale() {
  QFETCH(int, heightAt96);
  QFETCH(int, heightNow);
  QFETCH(int, design);
  QFETCH(int, scaled);
  QCOMPARE(ui::LayoutScale(heightAt96, heightNow)(design), scaled);
}

void LayerTest::pixelsAtDpi_data() {
  QTest::addColumn<int>("pixels");
  QTest::addColumn<qreal>("dpi");
  QTest::addColumn<int>("scaled");
  QTest::newRow("96 dpi") << 11 << qreal(96) << 11;
  QTest::newRow("120 dpi") << 11 << qreal(120) << 14;
  QTest::newRow("144 dpi, half rounds up") << 11 << qreal(144) << 17;
  QTest::newRow("192 dpi") << 19 << qreal(192) << 38;
}

void LayerTest::pixelsAtDpi() {
  QFETCH(int, pixels);
  QFETCH(qreal, dpi);
  QFETCH(int, scaled);
  QCOMPARE(ui::pixelsAtDpi(pixels, dpi), scaled);
}

void LayerTest::dispatchShowsErrorsInTheBox_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QString>("shown");
  QTest::newRow("no error, no box") << 0 << "";
  QTest::newRow("std::exception") << 1 << "Not enough timers available.";
  QTest::newRow("anything else") << 2 << "Unknown error.";
}

void LayerTest::dispatchShowsErrorsInTheBox() {
  QFETCH(int, kind);
  QFETCH(QString, shown);
  MessageBoxCatcher boxes;
  ui::dispatch([&] {
    if (kind == 1) throw std::runtime_error("Not enough timers available");
    if (kind == 2) throw 42;
  });
  if (shown.isEmpty()) {
    QVERIFY(boxes.shown.isEmpty());
    return;
  }
  QCOMPARE(boxes.shown.size(), 1);
  const MessageBoxCatcher::Shown& box = boxes.shown.front();
  QCOMPARE(box.text, shown);
  QCOMPARE(box.title, ui::applicationTitle());
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void LayerTest::timerCatchesUpOnHeldUpPeriods() {
  TimerRig rig;
  auto& [clock, recorder, timer] = rig;
  timer.setEnabled(true);

  clock.advance(55ms);  // the loop was held up for five and a half periods
  QTRY_COMPARE(recorder.ticks, 5);
  clock.advance(4ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 5);  // 59 ms: the sixth is not due yet
  clock.advance(1ms);
  QTRY_COMPARE(recorder.ticks, 6);
}

void LayerTest::timerPhaseStartsAtEachEnabling() {
  TimerRig rig;
  auto& [clock, recorder, timer] = rig;

  timer.setEnabled(true);
  clock.advance(7ms);
  timer.setEnabled(true);  // already enabled: the phase stays
  clock.advance(3ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 1);

  timer.setEnabled(false);
  clock.advance(25ms);
  timer.setEnabled(true);  // a fresh phase from here
  clock.advance(9ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 1);
  clock.advance(1ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 2);
}

void LayerTest::timerRunsNothingWhileDisabled() {
  TimerRig rig;
  auto& [clock, recorder, timer] = rig;
  QVERIFY(!anyTimerRunning(timer));  // disabled from the start

  timer.setEnabled(true);
  QVERIFY(anyTimerRunning(timer));
  timer.setEnabled(false);
  QVERIFY(!anyTimerRunning(timer));
  clock.advance(100ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 0);
}

void LayerTest::timerKeepsCountingAfterAFailedTick() {
  MessageBoxCatcher boxes;
  TimerRig rig(&Recorder::throwOnTick);
  auto& [clock, recorder, timer] = rig;
  timer.setEnabled(true);

  clock.advance(30ms);
  timer.deliverDueTicks();
  QCOMPARE(recorder.ticks, 3);
  QCOMPARE(boxes.shown.size(), 1);
  QCOMPARE(boxes.shown.front().text, QString("tick failed."));
}

void LayerTest::timerThatCannotStartCountsAsEnabled() {
  // A thread without an event loop has no timers to give.
  QString error;
  bool enabled = false;
  std::thread([&] {
    ui::Timer timer;
    timer.setInterval(10ms);
    try {
      timer.setEnabled(true);
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    enabled = timer.enabled();
  }).join();
  QCOMPARE(error, QString("Not enough timers available"));
  QVERIFY(enabled);
}

void LayerTest::ticksDueBeforeAChangeComeFirst() {
  TimerRig rig;
  auto& [clock, recorder, timer] = rig;
  ui::Edit edit;
  edit.OnChange.connect(&recorder, &Recorder::change);

  timer.setEnabled(true);
  clock.advance(30ms);  // three ticks due, none delivered by the loop yet
  QTest::keyClick(&edit, Qt::Key_A);
  QCOMPARE(recorder.ticksAtChange, std::vector<int>{3});
}

void LayerTest::labelCutsCaptionAtNul() {
  ui::StaticText label;
  label.setCaption(std::string("ab\0cd", 5));
  QCOMPARE(label.caption(), std::string("ab"));
  label.setCaption("x&&y&z");
  QCOMPARE(label.caption(), std::string("x&&y&z"));  // every "&" kept
}

void LayerTest::labelDrawsMnemonics() {
  // A single "&" is not drawn, so the text takes the width of the plain one;
  // "&&" draws one "&", which widens it.
  const auto plain = inkColumns(labelInk("Sample", true));
  const auto mnemonic = inkColumns(labelInk("&Sample", true));
  const auto ampersand = inkColumns(labelInk("&&Sample", true));
  QVERIFY(plain.second > plain.first);
  QCOMPARE(mnemonic, plain);
  QVERIFY(ampersand.second - ampersand.first > plain.second - plain.first);
  QVERIFY(labelInk("&Sample") != labelInk("Sample"));  // the underline
}

void LayerTest::labelShowsTheStartOfAHugeCaption() {
  // Only the wrapped lines at the top are in sight, and those come from the
  // start of the caption, however long the rest.
  std::string words;
  for (int i = 0; words.size() < 2'000'000; ++i) words += (i % 3 == 0 ? "kappa " : "beta ");
  const std::string start = words.substr(0, 2000);
  QCOMPARE(labelInk(words), labelInk(start));
}

void LayerTest::editReportsEveryChange() {
  Recorder recorder;
  ui::Edit edit;
  edit.OnChange.connect(&recorder, &Recorder::change);

  edit.clear();  // already empty: still a change
  QCOMPARE(recorder.ticksAtChange.size(), size_t(1));
  QTest::keyClicks(&edit, "ab");
  QCOMPARE(recorder.ticksAtChange.size(), size_t(3));
  edit.setText(std::string("ab"));  // the same text
  QCOMPARE(recorder.ticksAtChange.size(), size_t(4));
  QTest::keyClick(&edit, Qt::Key_Backspace);
  edit.clear();
  QCOMPARE(recorder.ticksAtChange.size(), size_t(6));
  QCOMPARE(edit.text(), std::string());
}

void LayerTest::editTextIsLocaleBytes() {
  ui::Edit edit;
  for (const QChar c : QString::fromUtf8("Привет & co")) {  // keyClicks knows only ASCII
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&edit, &press);
  }
  QCOMPARE(edit.text(), std::string("Привет & co"));
  edit.setText(std::string("Ёж"));
  QCOMPARE(edit.QLineEdit::text(), QString::fromUtf8("Ёж"));
}

void LayerTest::editHasNoLengthLimit() {
  ui::Edit edit;
  const std::string longText(100000, 'x');
  edit.setText(longText);
  QCOMPARE(edit.text().size(), longText.size());
  QTest::keyClick(&edit, Qt::Key_End);
  QTest::keyClick(&edit, Qt::Key_Y);
  QCOMPARE(edit.text().size(), longText.size() + 1);
}

void LayerTest::editSelectsAllOnKeyboardFocus_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
  QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
  QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false;
}

void LayerTest::editSelectsAllOnKeyboardFocus() {
  QFETCH(int, reason);
  QFETCH(bool, selectsAll);
  QWidget window;
  auto* edit = new ui::Edit(&window);
  edit->setText(std::string("some text"));
  edit->setSelection(0, 2);  // a part selected: Qt alone would keep it
  QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
  QApplication::sendEvent(edit, &focusIn);
  QCOMPARE(edit->selectedText() == "some text", selectsAll);
}

void LayerTest::editIgnoresEnter() {
  QWidget window;
  auto* edit = new ui::Edit(&window);
  Recorder recorder;
  edit->OnChange.connect(&recorder, &Recorder::change);
  QTest::keyClicks(edit, "ab");
  QSignalSpy returns(edit, &QLineEdit::returnPressed);
  QTest::keyClick(edit, Qt::Key_Return);
  QTest::keyClick(edit, Qt::Key_Enter);
  QCOMPARE(edit->text(), std::string("ab"));
  QCOMPARE(recorder.ticksAtChange.size(), size_t(2));
  QCOMPARE(returns.count(), 0);
}

void LayerTest::windowIsAWindowToScreenReaders() {
  ui::Form form(ui::sansSerifFont("MS Sans Serif", 11));
  form.setWindowTitle("Write");
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
  QVERIFY(window != nullptr);
  QCOMPARE(window->role(), QAccessible::Window);
  QCOMPARE(window->text(QAccessible::Name), "Write");
}

void LayerTest::labelReadsItsCaptionToScreenReaders() {
  QWidget window;
  auto* label = new ui::StaticText(&window);
  // Mnemonics are only drawn: the text to type keeps every "&". Cyrillic
  // takes two bytes a letter but one offset, as in every Qt text interface.
  label->setCaption("Жук && ж&ук");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::StaticText);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), 11);
  QCOMPARE(text->text(0, text->characterCount()), QString("Жук && ж&ук"));
  QCOMPARE(text->text(4, 6), QString("&&"));
  QCOMPARE(accessible->text(QAccessible::Value), QString("Жук && ж&ук"));
  // A new sample is what a screen reader reads from then on.
  label->setCaption("next");
  QCOMPARE(text->text(0, text->characterCount()), QString("next"));
}

QTEST_MAIN(LayerTest)
#include "layer_test.moc"
