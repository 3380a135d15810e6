// The window layer on its own: error box and title rules, dispatch, the
// counting timer, the label and the input box.

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "modal_answerer.h"
#include "ui/accessibility.h"
#include "ui/application.h"
#include "ui/dispatch.h"
#include "ui/error_box.h"
#include "ui/event_time.h"
#include "ui/layout_scale.h"
#include "ui/local_text.h"
#include "ui/sample_label.h"
#include "ui/server_clock.h"
#include "ui/typing_input.h"
#include "ui/window_placement.h"

using namespace std::chrono_literals;

namespace {

// What dispatch is given to run.
using Handler = void (*)();
// These three give dispatch each ending a handler can have: a plain return, an exception derived
// from std::exception, and a thrown value with no message. Being plain functions, they fit Handler
// and can stand in a data row.
void returnsNormally() {}
void throwsAStdException() {
  throw std::runtime_error("Not enough timers available");
}
void throwsSomethingElse() {
  throw 42;
}

// The leftmost and rightmost columns that hold dark pixels.
std::pair<int, int> inkColumns(const QImage& image) {
  // Both start outside the image, so the first dark pixel sets both ends. With none, the result
  // stays {width, -1}, and labelDrawsEveryAmpersand reads that -1 as no ink.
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
QImage labelInk(const std::string& sample, bool glyphsOnly = false) {
  ui::SampleLabel label;
  label.resize(300, 40);
  label.setText(sample);
  // The frame has to go, with one pixel more on each side, or its lines could be taken for text.
  QRect text = label.contentsRect().adjusted(1, 1, -1, -1);
  // The ascent reaches from the top of the line down to the baseline, so this cuts away an
  // underline, which lies lower. It relies on the text starting at the top of the rectangle.
  if (glyphsOnly) text.setHeight(QFontMetrics(label.font()).ascent());
  return label.grab().toImage().copy(text);
}

}  // namespace

// Lets a Handler travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Handler)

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
  void windowStaysOnTheScreen_data();
  void windowStaysOnTheScreen();

  void dispatchShowsErrorsInTheBox_data();
  void dispatchShowsErrorsInTheBox();

  void eventStampOnTheSteadyClock_data();
  void eventStampOnTheSteadyClock();
  void serverClockIsTheSteadyClock_data();
  void serverClockIsTheSteadyClock();

  void labelCutsTextAtNul();
  void labelDrawsEveryAmpersand();
  void labelShowsTheStartOfAHugeText();
  void inputTextIsLocalBytes();
  void inputHasNoLengthLimit();
  void inputSelectsAllOnKeyboardFocus_data();
  void inputSelectsAllOnKeyboardFocus();
  void inputTypesTabsWhenAsked();
  void inputIgnoresEnter();

  void windowIsAWindowToScreenReaders();
  void labelReadsItsSampleToScreenReaders();
};

void LayerTest::initTestCase() {
  ui::installAccessibleInterfaces();
}

// The rows pin a rule on the last byte: above 0x2E, the full stop, a stop is added; at 0x2E or
// below, none is. Hence "?" (0x3F) gains one while "!" (0x21), space and tab do not.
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
  // As a signed char 0xE9 is -23, below the full stop, and would gain none. The lone byte is not
  // valid UTF-8 either, so the rule has to work without decoding.
  QTest::newRow("single high byte") << QByteArray("caf\xE9") << QByteArray("caf\xE9.");
}

void LayerTest::errorBoxText() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, text);
  QCOMPARE(QByteArray::fromStdString(ui::errorBoxText(message.toStdString())), text);
}

// The rule the rows pin: drop the folder, cut at the first dot, keep the first character as it is
// and lower the others. "/opt/PROG.tar.gz" gives "PROG", then "Prog".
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
  // The first dot is the first character, so nothing is left before it.
  QTest::newRow("name starting with a dot") << "/x/.hidden"
                                            << "";
  // Lowering must go by characters, not bytes: É is kept as the first one and "COLE" becomes
  // "cole".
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
  // 584 * 16 / 13 is 718.77; cutting off the fraction would give 718.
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
  // 11 * 144 / 96 is exactly 16.5; rounding half to even would give 16.
  QTest::newRow("144 dpi, half rounds up") << 11 << qreal(144) << 17;
  QTest::newRow("192 dpi") << 19 << qreal(192) << 38;
}

void LayerTest::pixelsAtDpi() {
  QFETCH(int, pixels);
  QFETCH(qreal, dpi);
  QFETCH(int, scaled);
  QCOMPARE(ui::pixelsAtDpi(pixels, dpi), scaled);
}

void LayerTest::windowStaysOnTheScreen_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("placed");
  // Its far edges are at 168 + 584 = 752 and 205 + 418 = 623. QRect's own right() and bottom() are
  // one less, so the next two rows catch a slip by one.
  const QRect designed(168, 205, 584, 418);
  QTest::newRow("fits: where designed") << QRect(0, 0, 1280, 1024) << designed << QPoint(168, 205);
  QTest::newRow("fits exactly at the bottom right")
      << QRect(0, 0, 752, 623) << designed << QPoint(168, 205);
  // 751 - 584 = 167 and 622 - 418 = 204: the frame moves only as far as it must.
  QTest::newRow("one pixel short each way")
      << QRect(0, 0, 751, 622) << designed << QPoint(167, 204);
  // 1280 x 1024 at a scale factor of 2, less a 24-pixel panel at the bottom.
  QTest::newRow("scaled screen") << QRect(0, 0, 640, 500) << designed << QPoint(56, 82);
  QTest::newRow("panel on the left pushes right")
      << QRect(200, 0, 1080, 1024) << designed << QPoint(200, 205);
  QTest::newRow("panel at the top pushes down")
      << QRect(0, 240, 1280, 784) << designed << QPoint(168, 240);
  // 500 - 584 would put the left edge at -84, so the left and top limits have to win over the
  // right and bottom ones.
  QTest::newRow("too small: the top left stays in sight")
      << QRect(0, 0, 500, 300) << designed << QPoint(0, 0);
  // The frame lies wholly to the left of this area: x goes to its left edge, 1280, and y to 480 -
  // 418 = 62.
  QTest::newRow("a second screen to the right")
      << QRect(1280, 0, 640, 480) << QRect(168, 205, 584, 418) << QPoint(1280, 62);
}

void LayerTest::windowStaysOnTheScreen() {
  QFETCH(QRect, available);
  QFETCH(QRect, frame);
  QFETCH(QPoint, placed);
  QCOMPARE(ui::placedOnScreen(available, frame), placed);
}

void LayerTest::dispatchShowsErrorsInTheBox_data() {
  QTest::addColumn<Handler>("handler");
  QTest::addColumn<QString>("shown");
  QTest::newRow("no error, no box") << &returnsNormally << "";
  QTest::newRow("std::exception") << &throwsAStdException << "Not enough timers available.";
  QTest::newRow("anything else") << &throwsSomethingElse << "Unknown error.";
}

void LayerTest::dispatchShowsErrorsInTheBox() {
  QFETCH(Handler, handler);
  QFETCH(QString, shown);
  ModalAnswerer boxes;
  // dispatch returns true only when the handler came back without throwing. It must also hold the
  // exception in, or the checks below would not be reached.
  QCOMPARE(ui::dispatch(handler), shown.isEmpty());
  if (shown.isEmpty()) {
    QVERIFY(boxes.shown.isEmpty());
    return;
  }
  // QCOMPARE leaves the function on a failure, so front() is not called on an empty list.
  QCOMPARE(boxes.shown.size(), 1);
  const ModalAnswerer::Shown& box = boxes.shown.front();
  QCOMPARE(box.kind, ModalAnswerer::Kind::error);
  QCOMPARE(box.text, shown);
  QCOMPARE(box.title, ui::applicationTitle());
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

void LayerTest::eventStampOnTheSteadyClock_data() {
  QTest::addColumn<qint64>("nowUs");
  QTest::addColumn<quint64>("stamp");
  QTest::addColumn<qint64>("expectedMs");  // -1: not believed
  constexpr qint64 k32 = qint64(1) << 32;  // the 32-bit stamp wraps here, after 49.7 days
  constexpr qint64 noTime = -1;
  // On the same clock, however long ago: the server's clock was checked at
  // start, so a key that waited for a stopped program keeps its moment.
  QTest::newRow("same clock, 10 ms ago") << qint64(5'000'000) << quint64(4990) << qint64(4990);
  // Now is 5000.7 ms; in whole milliseconds the stamp is level with it, not ahead.
  QTest::newRow("same clock, this millisecond")
      << qint64(5'000'700) << quint64(5000) << qint64(5000);
  QTest::newRow("a second ago") << qint64(5'000'000) << quint64(4000) << qint64(4000);
  QTest::newRow("a minute ago") << qint64(65'000'000) << quint64(5000) << qint64(5000);
  // The stamp is above 2^31 = 2,147,483,648, so it would turn negative in a signed 32-bit number.
  QTest::newRow("an hour ago") << qint64(3'600'000'000'000) << quint64(3'596'400'000)
                               << qint64(3'596'400'000);
  // The stamp holds the low 32 bits only; the high ones are now's.
  QTest::newRow("wrapped, now past the wrap") << (k32 + 5) * 1000 << quint64(k32 - 3) << k32 - 3;
  // Now's low bits are 100 and the stamp's 90, so now's high part fits as it is: 10 ms ago.
  QTest::newRow("wrapped twice") << (2 * k32 + 100) * 1000 << quint64(90) << 2 * k32 + 90;
  // With now's high part the stamp would be 3 * k32 - 50, ahead of now, so one wrap comes off: 2 *
  // k32 - 50, which is 150 ms ago.
  QTest::newRow("wrapped twice, stamp before the wrap")
      << (2 * k32 + 100) * 1000 << quint64(k32 - 50) << 2 * k32 - 50;
  // Ahead of now is read as almost 49.7 days back: before the clock's zero
  // on a machine up less long.
  QTest::newRow("a millisecond ahead") << qint64(5'000'000) << quint64(5001) << noTime;
  QTest::newRow("wall clock ms") << qint64(3'600'000'000'000) << quint64(1'766'430'000'000)
                                 << noTime;
  // Now is 100 ms. The stamp is ahead of it, and one wrap less is -6.
  QTest::newRow("before the clock's zero") << qint64(100'000) << quint64(k32 - 6) << noTime;
  // Zero means no stamp, though as a number it would be the clock's zero, a believable 5 seconds
  // ago.
  QTest::newRow("missing") << qint64(5'000'000) << quint64(0) << noTime;
  // A stamp wider than 32 bits is taken as it stands.
  QTest::newRow("64-bit stamp") << (2 * k32 + 10) * 1000 << quint64(2 * k32) << 2 * k32;
  QTest::newRow("64-bit stamp ahead") << (2 * k32 + 10) * 1000 << quint64(2 * k32 + 11) << noTime;
}

void LayerTest::eventStampOnTheSteadyClock() {
  QFETCH(qint64, nowUs);
  QFETCH(quint64, stamp);
  QFETCH(qint64, expectedMs);
  const std::chrono::steady_clock::time_point now{std::chrono::microseconds(nowUs)};
  const auto time = ui::eventTime(stamp, now);
  if (expectedMs < 0) {
    QVERIFY(!time);
  } else {
    // The next check dereferences time, so an empty one has to stop the test here.
    QVERIFY(time);
    QCOMPARE(qint64(std::chrono::duration_cast<std::chrono::milliseconds>(time->time_since_epoch())
                        .count()),
             expectedMs);
  }
}

// The start-up check: the server's time of a property change, sent at 5000.2
// ms and answered 3 ms later on the steady clock.
void LayerTest::serverClockIsTheSteadyClock_data() {
  // The stamp may lie a little outside the time between sending and answer: the rows accept about
  // 50 ms on either side and refuse about a second. Where the limit lies between the two is left
  // open.
  QTest::addColumn<quint64>("stamp");
  QTest::addColumn<bool>("steady");
  constexpr quint64 k32 = quint64(1) << 32;
  // Whole milliseconds drop the 0.2, so even an exact stamp falls slightly before the sending.
  QTest::newRow("as sent") << quint64(5000) << true;
  QTest::newRow("as answered") << quint64(5003) << true;
  QTest::newRow("a coarse reading behind") << quint64(4950) << true;
  QTest::newRow("a coarse reading ahead") << quint64(5050) << true;
  QTest::newRow("a second before") << quint64(4000) << false;
  QTest::newRow("a second after") << quint64(6003) << false;
  QTest::newRow("since the server started") << quint64(120) << false;
  // The low 32 bits are 1,198,441,344, nowhere near 5000.
  QTest::newRow("wall clock, 32 bits") << 1'766'430'000'000 % k32 << false;
  QTest::newRow("missing") << quint64(0) << false;
}

void LayerTest::serverClockIsTheSteadyClock() {
  QFETCH(quint64, stamp);
  QFETCH(bool, steady);
  const std::chrono::steady_clock::time_point sent{5'000'200us};
  QCOMPARE(ui::isSteadyClockStamp(stamp, sent, sent + 3ms), steady);
}

void LayerTest::labelCutsTextAtNul() {
  ui::SampleLabel label;
  // The length of 5 brings the NUL and the bytes after it into the string. Without it std::string
  // itself would stop at the NUL, and the label would have nothing to cut.
  label.setText(std::string("ab\0cd", 5));
  QCOMPARE(label.text(), std::string("ab"));
  label.setText("x&&y&z");
  QCOMPARE(label.text(), std::string("x&&y&z"));  // every "&" kept
}

void LayerTest::labelDrawsEveryAmpersand() {
  // Regression: the label drew "&" as a mnemonic, hiding it and underlining
  // the next character, so "&Sample" looked like "Sample" and "&&" like "&".
  // Each "&" now takes a character's room, and nothing is underlined.
  const auto width = [](const std::pair<int, int>& ink) { return ink.second - ink.first; };
  const auto plain = inkColumns(labelInk("Sample", true));
  const auto one = inkColumns(labelInk("&Sample", true));
  const auto two = inkColumns(labelInk("&&Sample", true));
  // With no ink the width would be negative, so this proves that text was drawn before any widths
  // are compared.
  QVERIFY(width(plain) > 0);
  QVERIFY(width(one) > width(plain));
  QVERIFY(width(two) > width(one));
  const QImage whole = labelInk("&x");
  const int baseline = QFontMetrics(QFont()).ascent();
  // Neither "&" nor "x" has a tail below the baseline, so ink down here could only be an
  // underline.
  const QImage below = whole.copy(0, baseline + 1, whole.width(), whole.height() - baseline - 1);
  QCOMPARE(inkColumns(below).second, -1);  // no underline under the x
}

void LayerTest::labelShowsTheStartOfAHugeText() {
  // Only the wrapped lines at the top are in sight, and those come from the
  // start of the text, however long the rest.
  std::string words;
  // Three words take 16 bytes, so 125,000 rounds of them give exactly 2,000,000. The spaces let
  // the label wrap.
  for (int i = 0; words.size() < 2'000'000; ++i) words += (i % 3 == 0 ? "kappa " : "beta ");
  // 2000 bytes are 125 such rounds, ending on a whole word, and far more than a 300 by 40 label
  // can show.
  const std::string start = words.substr(0, 2000);
  QCOMPARE(labelInk(words), labelInk(start));
}

void LayerTest::inputTextIsLocalBytes() {
  ui::TypingInput input;
  for (const QChar c : QString::fromUtf8("Привет & co")) {  // keyClicks knows only ASCII
    // The box must go by the event's text, as the key is unknown. One QChar is one whole character
    // here, since none of these needs a surrogate pair.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&input, &press);
  }
  QCOMPARE(ui::toLocalBytes(input.text()), std::string("Привет & co"));
  QCOMPARE(ui::fromLocalBytes("Ёж"), QString::fromUtf8("Ёж"));
}

void LayerTest::inputHasNoLengthLimit() {
  ui::TypingInput input;
  // QLineEdit stops at 32,767 characters unless told otherwise.
  const QString longText(100000, u'x');
  input.setText(longText);
  QCOMPARE(input.text().size(), longText.size());
  QTest::keyClick(&input, Qt::Key_End);
  QTest::keyClick(&input, Qt::Key_Y);
  QCOMPARE(input.text().size(), longText.size() + 1);
}

void LayerTest::inputSelectsAllOnKeyboardFocus_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
  QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
  QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false;
}

void LayerTest::inputSelectsAllOnKeyboardFocus() {
  QFETCH(int, reason);
  QFETCH(bool, selectsAll);
  QWidget window;
  auto* input = new ui::TypingInput(&window);
  input->setText("some text");
  input->setSelection(0, 2);  // a part selected: Qt alone would keep it
  QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
  // Sent straight to the box, so the window need not be shown nor the focus be real.
  QApplication::sendEvent(input, &focusIn);
  QCOMPARE(input->selectedText() == "some text", selectsAll);
}

void LayerTest::inputTypesTabsWhenAsked() {
  QWidget window;
  auto* input = new ui::TypingInput(&window);
  // Made after input, so it follows in the tab order. With just these two, moving forward or back
  // from input leads here.
  auto* next = new QLineEdit(&window);
  window.show();
  // Qt reports no focus widget until a window is active.
  QVERIFY(QTest::qWaitForWindowActive(&window));
  input->setFocus();
  input->setTypesTabs(true);
  QTest::keyClicks(input, "a");
  QTest::keyClick(input, Qt::Key_Tab);
  QTest::keyClicks(input, "b");
  QCOMPARE(input->text(), QString("a\tb"));
  QCOMPARE(QApplication::focusWidget(), input);
  // While Tab is typed as text, the Ctrl combinations have to move the focus, or the keyboard
  // would have no such way out of the box.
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
  QCOMPARE(input->text(), QString("a\tb"));
}

void LayerTest::inputIgnoresEnter() {
  QWidget window;
  auto* input = new ui::TypingInput(&window);
  QTest::keyClicks(input, "ab");
  // Connected after the typing, so only the Enter keys can be counted.
  QSignalSpy changes(input, &QLineEdit::textChanged);
  QSignalSpy returns(input, &QLineEdit::returnPressed);
  QTest::keyClick(input, Qt::Key_Return);
  // Qt tells the main key, Return, from the one on the keypad, Enter; both must be ignored.
  QTest::keyClick(input, Qt::Key_Enter);
  QCOMPARE(input->text(), QString("ab"));
  QCOMPARE(changes.count(), 0);
  QCOMPARE(returns.count(), 0);
}

void LayerTest::windowIsAWindowToScreenReaders() {
  QWidget window(nullptr, Qt::Dialog);
  window.setWindowTitle("Write");
  // Qt keeps the interface and deletes it along with its widget, so it is not deleted here.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::Window);
  QCOMPARE(accessible->text(QAccessible::Name), "Write");
  // Qt's own widgets keep what Qt says of them, also while still without a
  // parent, as a dialog's label is when it is made.
  QLabel orphan("text");
  // A label without a parent counts as a window in Qt, so going by isWindow() alone would give it
  // the wrong role.
  QCOMPARE(QAccessible::queryAccessibleInterface(&orphan)->role(), QAccessible::StaticText);
}

void LayerTest::labelReadsItsSampleToScreenReaders() {
  QWidget window;
  auto* label = new ui::SampleLabel(&window);
  // Mnemonics are only drawn: the text to type keeps every "&". Cyrillic
  // takes two bytes a letter but one offset, as in every Qt text interface.
  label->setText("Жук && ж&ук");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::StaticText);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  // 3 + 1 + 2 + 1 + 4 characters; in UTF-8 the same text is 17 bytes.
  QCOMPARE(text->characterCount(), 11);
  QCOMPARE(text->text(0, text->characterCount()), QString("Жук && ж&ук"));
  QCOMPARE(text->text(4, 6), QString("&&"));
  QCOMPARE(accessible->text(QAccessible::Value), QString("Жук && ж&ук"));
  // A new sample is what a screen reader reads from then on.
  label->setText("next");
  // The interface fetched before the change is asked again, so it must read the label anew and not
  // keep a copy.
  QCOMPARE(text->text(0, text->characterCount()), QString("next"));
}

QTEST_MAIN(LayerTest)
#include "layer_test.moc"
