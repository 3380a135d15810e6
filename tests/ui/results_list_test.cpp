/*
 * Checks the list of results: where a new result lands, what each key, click and wheel turn does
 * to the rows, the exact sizes of cells, the highlight, and what tooltips and screen readers get.
 * Tests fill a fresh list from short "key=value" strings, act on it, and compare it with one line
 * of text that marks the current row in brackets. The rule behind most cases is that an empty list
 * still has one blank row, and that a result fills the current row if it is blank and otherwise
 * goes in above it. Sizes follow from the fixed width of the list, so changing a constant at the
 * top shifts the widths expected further down.
 */
#include "ui/results_list.h"

#include <QAccessible>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <initializer_list>
#include <memory>

using ui::ResultsList;

namespace {

const QString kKeyTitle = QStringLiteral("Character count");
const QString kValueTitle = QStringLiteral("Time  (chars per second)");

// The window's list: 553 x 193 with a 2 px border leaves 549 px inside it.
constexpr int kListWidth = 553;
constexpr int kListHeight = 193;
// The border takes 2 px on each side. With the key column at 165 and one grid line for each of the
// two columns, 549 - 165 - 2 leaves 382 px for the value.
constexpr int kInsideWidth = kListWidth - 4;
constexpr int kKeyWidth = 165;
constexpr int kRowHeight = 18;
// From the tenth row on the scroll bar is needed; several tests use 9 and 10 results to stand on
// either side of that limit.
constexpr int kRowsThatFit = 9;
// Qt counts a column's grid line in its section.
constexpr int kGridLine = 1;

// Fills the list top-down from "key=value" lines, as results arrive.
void fill(ResultsList& list, const QStringList& lines) {
  // Goes from the last line to the first because each row is inserted above the current one. For
  // "a=1" and "b=2", b fills the blank row, then a lands above it and becomes current. The index
  // is signed, so an empty list starts at -1 and nothing is inserted.
  for (qsizetype i = lines.size() - 1; i >= 0; --i) {
    // Splits at the first "=", so "=1" gives an empty key with the value "1", a row that is not
    // blank.
    const qsizetype separator = lines[i].indexOf(u'=');
    list.insertRow(lines[i].left(separator), lines[i].mid(separator + 1));
  }
}

QStringList numberedLines(int count) {
  QStringList lines;
  // One arg() call replaces both markers, so row 7 reads "7=7.0".
  for (int i = 1; i <= count; ++i) lines << QStringLiteral("%1=%1.0").arg(i);
  return lines;
}

// The rows as "key=value" with the current one in brackets: "a=1 [=] b=2".
QString snapshot(const ResultsList& list) {
  QStringList rows;
  for (int row = 0; row < list.rowCount(); ++row) {
    const QString line = list.key(row) + u'=' + list.value(row);
    // A blank row comes out as "=", and as "[=]" when it is current. An empty list therefore reads
    // "[=]", not as an empty string.
    rows << (row == list.currentRow() ? u'[' + line + u']' : line);
  }
  return rows.join(u' ');
}

QTestEventList clicks(std::initializer_list<QKeyCombination> combinations) {
  QTestEventList events;
  // Keeps the order given, so a row of a test table can hold a whole sequence that is played later
  // on a list that does not exist yet.
  for (const QKeyCombination combination : combinations) {
    events.addKeyClick(combination.key(), combination.keyboardModifiers());
  }
  return events;
}

QRect cell(const ResultsList& list, int row, int column) {
  // The rectangle is in viewport coordinates and leaves out the grid line. It fits mouse events
  // sent to the viewport but has to be mapped for anything placed on the list itself.
  return list.visualRect(list.model()->index(row, column));
}

// What a drag of the divider in the title row leaves behind.
void dragDivider(ResultsList& list, int keyWidth) {
  // The section is one pixel wider than the cell: a key width of 200 needs a section of 201.
  list.horizontalHeader()->resizeSection(0, keyWidth + kGridLine);
}

// The ways a user or a caller could try to open an editor; cellsAreReadOnly() runs once for each.
enum class EditAttempt { DoubleClick, F2, Typing, EditCall };

}  // namespace

// Makes the enum known to Qt's type system for use as a column of a test table. The macro
// specialises a Qt template, so it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(EditAttempt)

class ResultsListTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();

  void insertion_data();
  void insertion();
  void resultsLandNewestFirst();
  void blankRowSurvivesFocusLossAndTakesTheResult();

  void keys_data();
  void keys();
  void scrollingFollowsTheCurrentRow_data();
  void scrollingFollowsTheCurrentRow();
  void clicksAndWheelMoveTheCurrentCell();

  void geometry_data();
  void geometry();
  void valueColumnFollowsTheScrollBarBothWays();
  void scrollBoxDragScrollsAtOnce();
  void currentCellHighlightedWithoutFocus();

  void cellsAreReadOnly_data();
  void cellsAreReadOnly();
  void cellsShowTheStoredLineToScreenReaders();
  void rowToolTipsMoveWithTheirRows();

 private:
  // Owns the input and the list as its children. The two plain pointers below are valid only
  // between init() and cleanup().
  std::unique_ptr<QWidget> window_;
  QLineEdit* input_ = nullptr;
  ResultsList* list_ = nullptr;
};

// The list under an input box, placed as in the window.
void ResultsListTest::init() {
  window_ = std::make_unique<QWidget>();
  window_->resize(584, 418);
  input_ = new QLineEdit(window_.get());
  input_->setGeometry(16, 40, kListWidth, 161);
  list_ = new ResultsList(window_.get());
  list_->setGeometry(16, 216, kListWidth, kListHeight);
  list_->setTitles(kKeyTitle, kValueTitle);
  window_->show();
  // The list must be on screen before cells are measured or clicked, since their rectangles depend
  // on a finished layout.
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void ResultsListTest::cleanup() {
  // Destroys the input and the list as well, so no row, font or palette carries over into the next
  // test.
  window_.reset();
}

void ResultsListTest::insertion_data() {
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<int>("current");
  // These events are played after the current row is set and before the result is inserted, to
  // bring the list into the state the case needs.
  QTest::addColumn<QTestEventList>("before");
  QTest::addColumn<QString>("expected");

  // Nothing is filled in here, so row 0 is the blank row the list starts with. The result replaces
  // it and no blank row remains below.
  QTest::newRow("empty list: the first result fills the blank row")
      << QStringList() << 0 << QTestEventList() << "[n=new]";
  QTest::newRow("at the top") << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 0
                              << QTestEventList() << "[n=new] a=1 b=2";
  QTest::newRow("current moved to the third row: rows from there move down")
      << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3"),
                     QStringLiteral("d=4")}
      << 2 << QTestEventList() << "a=1 b=2 [n=new] c=3 d=4";
  // Even on the last row the result goes above the current one, not to the end.
  QTest::newRow("on the last row") << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1
                                   << QTestEventList() << QStringLiteral("a=1 [n=new] b=2");
  // Insert puts a blank row above b and makes it current. The result fills that row, so three rows
  // remain and not four.
  QTest::newRow("into the blank row of Insert")
      << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1 << clicks({Qt::Key_Insert})
      << QStringLiteral("a=1 [n=new] b=2");
  // Down on the last row appends a blank row, the way to get a result to the very end of the list.
  QTest::newRow("into the blank row appended by Down")
      << QStringList{QStringLiteral("a=1"), QStringLiteral("b=2")} << 1 << clicks({Qt::Key_Down})
      << QStringLiteral("a=1 b=2 [n=new]");
  // Not blank: only the key is empty.
  QTest::newRow("before a row with a value only")
      << QStringList{QStringLiteral("=1")} << 0 << QTestEventList() << QStringLiteral("[n=new] =1");
}

void ResultsListTest::insertion() {
  QFETCH(QStringList, lines);
  QFETCH(int, current);
  QFETCH(QTestEventList, before);
  QFETCH(QString, expected);

  // Leaves the first row current, so the row the case asks for is set only after filling.
  fill(*list_, lines);
  list_->setCurrentRow(current);
  before.simulate(list_);
  list_->insertRow(QStringLiteral("n"), QStringLiteral("new"));
  QCOMPARE(snapshot(*list_), expected);
}

void ResultsListTest::resultsLandNewestFirst() {
  QCOMPARE(snapshot(*list_), QStringLiteral("[=]"));
  // The key is the count of characters and the value holds seconds and speed: 25 / 4 = 6.25 and 3
  // / 0.5 = 6. Two results with the same count stay two rows.
  list_->insertRow(QStringLiteral("25"), QStringLiteral("5.23 ( 4.78011472275335 )"));
  list_->insertRow(QStringLiteral("25"), QStringLiteral("4 ( 6.25 )"));
  list_->insertRow(QStringLiteral("3"), QStringLiteral("0.5 ( 6 )"));
  QCOMPARE(snapshot(*list_),
           QStringLiteral("[3=0.5 ( 6 )] 25=4 ( 6.25 ) 25=5.23 ( 4.78011472275335 )"));
}

void ResultsListTest::blankRowSurvivesFocusLossAndTakesTheResult() {
  fill(*list_, {QStringLiteral("a=1"), QStringLiteral("b=2")});
  // A widget gets the keyboard focus only in an active window, and the steps below depend on the
  // list having it.
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  list_->setFocus();
  QTRY_VERIFY(list_->hasFocus());

  QTest::keyClick(list_, Qt::Key_Insert);
  // Tab must leave the list for the input and not step to the next cell. The blank row stays,
  // since typing the next trial in the input is what brings the result for it.
  QTest::keyClick(list_, Qt::Key_Tab);
  QVERIFY(input_->hasFocus());
  QCOMPARE(snapshot(*list_), QStringLiteral("[=] a=1 b=2"));

  list_->insertRow(QStringLiteral("n"), QStringLiteral("new"));
  QCOMPARE(snapshot(*list_), QStringLiteral("[n=new] a=1 b=2"));
}

void ResultsListTest::keys_data() {
  // Each case starts from "lines" with row "current" selected, plays "events" and compares the
  // snapshot. Cases that expect no change guard against a default of the table view as much as
  // against the list's own keys.
  QTest::addColumn<QStringList>("lines");
  QTest::addColumn<int>("current");
  QTest::addColumn<QTestEventList>("events");
  QTest::addColumn<QString>("expected");

  const QStringList two{QStringLiteral("a=1"), QStringLiteral("b=2")};
  const QStringList three{QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3")};
  const auto ctrl = Qt::ControlModifier;

  QTest::newRow("Insert on a result row adds a blank row there")
      << two << 1 << clicks({Qt::Key_Insert}) << "a=1 [=] b=2";
  // The empty key alone is enough to stop Insert, even though the row has a value and so is not
  // blank.
  QTest::newRow("Insert on a row with an empty key does nothing")
      << QStringList{QStringLiteral("=1"), QStringLiteral("b=2")} << 0 << clicks({Qt::Key_Insert})
      << QStringLiteral("[=1] b=2");
  QTest::newRow("Insert on the empty list does nothing")
      << QStringList() << 0 << clicks({Qt::Key_Insert}) << "[=]";
  // The second Insert meets the blank row of the first, whose key is empty, so blank rows cannot
  // pile up.
  QTest::newRow("Insert on its own blank row does nothing")
      << two << 0 << clicks({Qt::Key_Insert, Qt::Key_Insert}) << "[=] a=1 b=2";
  QTest::newRow("Shift+Insert is no Insert")
      << two << 0 << clicks({Qt::ShiftModifier | Qt::Key_Insert}) << "[a=1] b=2";

  QTest::newRow("Down moves to the next row") << two << 0 << clicks({Qt::Key_Down}) << "a=1 [b=2]";
  QTest::newRow("Down on the last row appends a blank row")
      << two << 1 << clicks({Qt::Key_Down}) << "a=1 b=2 [=]";
  // The same test on the key as for Insert: a last row without a key gets no row after it.
  QTest::newRow("Down on a last row with an empty key does nothing")
      << QStringList{QStringLiteral("a=1"), QStringLiteral("=2")} << 1 << clicks({Qt::Key_Down})
      << QStringLiteral("a=1 [=2]");
  QTest::newRow("Down on the appended blank row appends no more")
      << two << 1 << clicks({Qt::Key_Down, Qt::Key_Down}) << "a=1 b=2 [=]";
  QTest::newRow("Up on the first row stays") << two << 0 << clicks({Qt::Key_Up}) << "[a=1] b=2";
  QTest::newRow("Left and Right keep the value cell")
      << two << 1 << clicks({Qt::Key_Left, Qt::Key_Right}) << "a=1 [b=2]";

  // Insert moved b down to make room. Esc takes the blank row out again, and b returns to its
  // place as the current row.
  QTest::newRow("Esc removes the blank row of Insert")
      << two << 1 << clicks({Qt::Key_Insert, Qt::Key_Escape}) << "a=1 [b=2]";
  // Nothing lies below an appended row, so after Esc the row above it becomes current.
  QTest::newRow("Esc removes the appended blank row")
      << two << 1 << clicks({Qt::Key_Down, Qt::Key_Escape}) << "a=1 [b=2]";
  QTest::newRow("Esc on a result row does nothing")
      << two << 0 << clicks({Qt::Key_Escape}) << "[a=1] b=2";
  // Esc removes only a row with both cells empty; one with a value holds data and stays.
  QTest::newRow("Esc on a row with a value only does nothing")
      << QStringList{QStringLiteral("a=1"), QStringLiteral("=2")} << 1 << clicks({Qt::Key_Escape})
      << QStringLiteral("a=1 [=2]");
  QTest::newRow("Esc on the lone blank row keeps it")
      << QStringList() << 0 << clicks({Qt::Key_Escape}) << "[=]";

  // The row below moves up into the gap and becomes current. On the last row there is none, so the
  // next case expects the row above.
  QTest::newRow("Ctrl+Delete deletes the current row")
      << three << 1 << clicks({ctrl | Qt::Key_Delete}) << "a=1 [c=3]";
  QTest::newRow("Ctrl+Delete on the last row moves up")
      << two << 1 << clicks({ctrl | Qt::Key_Delete}) << "[a=1]";
  // The list never goes without a row: deleting the last result leaves the blank one, ready for
  // the next result.
  QTest::newRow("Ctrl+Delete on the only row leaves one blank row")
      << QStringList{QStringLiteral("a=1")} << 0 << clicks({ctrl | Qt::Key_Delete})
      << QStringLiteral("[=]");
  QTest::newRow("Delete alone does nothing") << two << 0 << clicks({Qt::Key_Delete}) << "[a=1] b=2";

  QTest::newRow("Ctrl+Down goes to the last row")
      << three << 0 << clicks({ctrl | Qt::Key_Down}) << "a=1 b=2 [c=3]";
  QTest::newRow("Ctrl+Up goes to the first row")
      << three << 2 << clicks({ctrl | Qt::Key_Up}) << "[a=1] b=2 c=3";
  QTest::newRow("End goes to the last row")
      << three << 0 << clicks({Qt::Key_End}) << "a=1 b=2 [c=3]";
  QTest::newRow("Home goes to the first row")
      << three << 2 << clicks({Qt::Key_Home}) << "[a=1] b=2 c=3";

  // Leaving a blank row removes it. Rows below it move up by one, so the row reached can end with
  // a lower number than it had when the key was pressed.
  QTest::newRow("a blank row vanishes on Up")
      << three << 1 << clicks({Qt::Key_Insert, Qt::Key_Up}) << "[a=1] b=2 c=3";
  // The row below the blank one moves up into its place and becomes current.
  QTest::newRow("a blank row vanishes on Down")
      << three << 1 << clicks({Qt::Key_Insert, Qt::Key_Down}) << "a=1 [b=2] c=3";
  // Before the key the rows are a, blank, b, c with c in row 3; once the blank row is gone, c is
  // current in row 2.
  QTest::newRow("a blank row vanishes on Ctrl+Down")
      << three << 1 << clicks({Qt::Key_Insert, ctrl | Qt::Key_Down}) << "a=1 b=2 [c=3]";
  QTest::newRow("an appended blank row vanishes on Up")
      << two << 1 << clicks({Qt::Key_Down, Qt::Key_Up}) << "a=1 [b=2]";

  // By default an item view jumps to the row whose text starts with the typed letters. Here "b2"
  // must neither do that nor open an editor.
  QTestEventList typing;
  typing.addKeyClicks(QStringLiteral("b2"));
  QTest::newRow("typing neither edits nor searches") << two << 0 << typing << "[a=1] b=2";
}

void ResultsListTest::keys() {
  QFETCH(QStringList, lines);
  QFETCH(int, current);
  QFETCH(QTestEventList, events);
  QFETCH(QString, expected);

  fill(*list_, lines);
  list_->setCurrentRow(current);
  list_->setFocus();
  events.simulate(list_);
  QCOMPARE(snapshot(*list_), expected);
  // The current cell is in the value column after every case, also after Left and Right, so the
  // current row is always marked there.
  QCOMPARE(list_->currentIndex().column(), 1);
}

void ResultsListTest::scrollingFollowsTheCurrentRow_data() {
  QTest::addColumn<int>("results");
  QTest::addColumn<int>("current");
  QTest::addColumn<QKeyCombination>("key");
  QTest::addColumn<int>("expected");

  // A page is the nine rows that fit: 0 + 9 = 9, and back from 19 to 10. Steps past an end stop
  // there, so 15 goes to 19 and 5 to 0.
  QTest::newRow("PageDown moves a page of nine rows")
      << 20 << 0 << QKeyCombination(Qt::Key_PageDown) << 9;
  QTest::newRow("PageDown stops at the last row")
      << 20 << 15 << QKeyCombination(Qt::Key_PageDown) << 19;
  QTest::newRow("PageUp moves a page back") << 20 << 19 << QKeyCombination(Qt::Key_PageUp) << 10;
  QTest::newRow("PageUp stops at the first row") << 20 << 5 << QKeyCombination(Qt::Key_PageUp) << 0;
  QTest::newRow("Ctrl+Down to the bottom") << 20 << 0 << (Qt::ControlModifier | Qt::Key_Down) << 19;
  // The row that Down appends is scrolled into view too.
  QTest::newRow("Down appends a tenth row") << 9 << 8 << QKeyCombination(Qt::Key_Down) << 9;
}

void ResultsListTest::scrollingFollowsTheCurrentRow() {
  QFETCH(int, results);
  QFETCH(int, current);
  QFETCH(QKeyCombination, key);
  QFETCH(int, expected);

  fill(*list_, numberedLines(results));
  list_->setCurrentRow(current);
  QTest::keyClick(list_, key.key(), key.keyboardModifiers());
  QCOMPARE(list_->currentRow(), expected);
  // The whole cell must be in view, not just a part of it, after each jump.
  QVERIFY(list_->viewport()->rect().contains(list_->visualRect(list_->currentIndex())));
}

void ResultsListTest::clicksAndWheelMoveTheCurrentCell() {
  fill(*list_, {QStringLiteral("a=1"), QStringLiteral("b=2"), QStringLiteral("c=3")});
  QWidget* area = list_->viewport();

  // A click on the key still selects the value cell of that row.
  QTest::mouseClick(area, Qt::LeftButton, {}, cell(*list_, 2, 0).center());
  QCOMPARE(snapshot(*list_), QStringLiteral("a=1 b=2 [c=3]"));
  QCOMPARE(list_->currentIndex().column(), 1);
  QVERIFY(list_->hasFocus());

  // Subtracting (-5, 5) gives a point 5 px right of and above the lower left corner. Three rows do
  // not reach that far down, so the click hits no row and must change nothing.
  QTest::mouseClick(area, Qt::LeftButton, {}, area->rect().bottomLeft() - QPoint(-5, 5));
  QCOMPARE(snapshot(*list_), QStringLiteral("a=1 b=2 [c=3]"));

  // The blank row goes, and the clicked row is the one now current.
  list_->setCurrentRow(1);
  QTest::keyClick(list_, Qt::Key_Insert);
  // With the blank row in place c is row 3. The click has to find c before the blank row is
  // removed, after which c is row 2.
  QTest::mouseClick(area, Qt::LeftButton, {}, cell(*list_, 3, 1).center());
  QCOMPARE(snapshot(*list_), QStringLiteral("a=1 b=2 [c=3]"));

  const auto turn = [&](int delta) {
    const QPointF at = cell(*list_, 0, 1).center();
    // Sent straight to the viewport with an angle only and no pixel distance, as an ordinary wheel
    // reports it. A positive delta turns upwards.
    QWheelEvent wheel(at, area->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(area, &wheel);
  };
  turn(QWheelEvent::DefaultDeltasPerStep);
  QCOMPARE(list_->currentRow(), 1);
  // Half a step must move nothing but be remembered: the second half completes the step and moves
  // one row down, from 1 to 2.
  turn(-QWheelEvent::DefaultDeltasPerStep / 2);
  QCOMPARE(list_->currentRow(), 1);
  turn(-QWheelEvent::DefaultDeltasPerStep / 2);
  QCOMPARE(list_->currentRow(), 2);
}

void ResultsListTest::geometry_data() {
  QTest::addColumn<int>("results");
  QTest::addColumn<int>("keyWidth");
  // Zero leaves the font as it is.
  QTest::addColumn<int>("fontPixels");

  QTest::newRow("one blank row") << 0 << kKeyWidth << 0;
  QTest::newRow("nine rows fit") << 9 << kKeyWidth << 0;
  QTest::newRow("the tenth row brings the scroll bar") << 10 << kKeyWidth << 0;
  QTest::newRow("divider dragged") << 3 << 200 << 0;
  QTest::newRow("divider dragged with the scroll bar") << 12 << 120 << 0;
  QTest::newRow("a large font changes no size") << 10 << kKeyWidth << 40;
}

void ResultsListTest::geometry() {
  QFETCH(int, results);
  QFETCH(int, keyWidth);
  QFETCH(int, fontPixels);

  if (fontPixels > 0) {
    QFont font = window_->font();
    font.setPixelSize(fontPixels);
    window_->setFont(font);
  }
  fill(*list_, numberedLines(results));
  // The default width is not set by dragging, so those cases show that the list starts with 165 by
  // itself.
  if (keyWidth != kKeyWidth) dragDivider(*list_, keyWidth);

  const bool scrolls = results > kRowsThatFit;
  QScrollBar* bar = list_->verticalScrollBar();
  // The scroll bar counts rows, not pixels: 10 results give a maximum of 1, 12 give 3.
  QCOMPARE(bar->maximum(), std::max(0, results - kRowsThatFit));
  QTRY_COMPARE(bar->isVisible(), scrolls);
  const int barWidth = scrolls ? bar->width() : 0;
  // The value column takes what is left, for example 549 - 200 - 2 = 347, less the scroll bar when
  // there is one. The wait allows for the column being fitted in a later turn of the event loop.
  QTRY_COMPARE(cell(*list_, 0, 1).width(), kInsideWidth - keyWidth - 2 - barWidth);
  // Neither the scroll bar nor the font may alter the key column or the row height; with 40 px
  // letters a row is still 18 px high.
  QCOMPARE(cell(*list_, 0, 0).width(), keyWidth);
  QCOMPARE(cell(*list_, 0, 0).height(), kRowHeight);
  QCOMPARE(cell(*list_, 0, 0).top(), 0);
  QCOMPARE(cell(*list_, 0, 0).left(), 0);
}

void ResultsListTest::valueColumnFollowsTheScrollBarBothWays() {
  const int keyWidth = 200;
  const int valueWidth = kInsideWidth - keyWidth - 2;
  // Uses a width other than the default, so a list that reset the divider when the scroll bar
  // comes or goes would be caught.
  dragDivider(*list_, keyWidth);
  QTRY_COMPARE(cell(*list_, 0, 1).width(), valueWidth);

  fill(*list_, numberedLines(kRowsThatFit + 1));
  QScrollBar* bar = list_->verticalScrollBar();
  QTRY_VERIFY(bar->isVisible());
  QTRY_COMPARE(cell(*list_, 0, 1).width(), valueWidth - bar->width());

  // Deletes one of the ten rows. Nine fit again, so the bar goes and the value column gets its
  // width back.
  QTest::keyClick(list_, Qt::Key_Delete, Qt::ControlModifier);
  QTRY_VERIFY(!bar->isVisible());
  QTRY_COMPARE(cell(*list_, 0, 1).width(), valueWidth);
  QCOMPARE(cell(*list_, 0, 0).width(), keyWidth);
}

void ResultsListTest::scrollBoxDragScrollsAtOnce() {
  fill(*list_, numberedLines(20));
  QScrollBar* bar = list_->verticalScrollBar();
  // Holds the scroll box as a mouse would. The rows must follow while it is still down, so the top
  // row is checked before the release.
  bar->setSliderDown(true);
  bar->setSliderPosition(5);
  QCOMPARE(list_->rowAt(0), 5);
  bar->setSliderDown(false);
}

void ResultsListTest::currentCellHighlightedWithoutFocus() {
  const QColor highlight(10, 20, 200);
  QPalette palette = list_->palette();
  // The active and inactive colours differ on purpose: a list painting with the inactive one when
  // it lacks the focus would show grey instead of the expected blue.
  palette.setColor(QPalette::Active, QPalette::Highlight, highlight);
  palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(200, 200, 200));
  list_->setPalette(palette);
  fill(*list_, {QStringLiteral("a=1"), QStringLiteral("b=2")});
  window_->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  input_->setFocus();
  QVERIFY(input_->hasFocus());

  const auto pixel = [&](int row, int column) {
    const QRect area = cell(*list_, row, column);
    // Takes a point 3 px in from the lower right corner, away from the start of the text. The cell
    // is in viewport coordinates while the picture covers the whole list with border and title
    // row, hence the mapping.
    const QPoint inside =
        list_->viewport()->mapTo(list_, QPoint(area.right() - 3, area.bottom() - 3));
    return list_->grab().toImage().pixelColor(inside);
  };
  QCOMPARE(pixel(0, 1), highlight);
  // Only the value cell of the current row is highlighted, not its key and not the row below.
  QVERIFY(pixel(0, 0) != highlight);
  QVERIFY(pixel(1, 1) != highlight);

  // With the window in the background too.
  QWidget other;
  other.show();
  // Activating a second window puts the list's window in the background, the other case in which
  // Qt would switch to the inactive colours.
  other.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&other));
  QVERIFY(!window_->isActiveWindow());
  QCOMPARE(pixel(0, 1), highlight);
}

void ResultsListTest::cellsAreReadOnly_data() {
  QTest::addColumn<EditAttempt>("attempt");
  QTest::newRow("double-click") << EditAttempt::DoubleClick;
  QTest::newRow("F2") << EditAttempt::F2;
  QTest::newRow("typing") << EditAttempt::Typing;
  QTest::newRow("asking the view to edit") << EditAttempt::EditCall;
}

void ResultsListTest::cellsAreReadOnly() {
  QFETCH(EditAttempt, attempt);
  fill(*list_, {QStringLiteral("a=1"), QStringLiteral("b=2")});
  list_->setFocus();
  const QModelIndex value = list_->currentIndex();

  switch (attempt) {
    case EditAttempt::DoubleClick:
      QTest::mouseDClick(list_->viewport(), Qt::LeftButton, {}, cell(*list_, 0, 1).center());
      break;
    case EditAttempt::F2:
      QTest::keyClick(list_, Qt::Key_F2);
      break;
    case EditAttempt::Typing:
      QTest::keyClicks(list_, QStringLiteral("9"));
      break;
    case EditAttempt::EditCall:
      // Qt warns when asked to edit a cell that cannot be edited. The warning is announced before
      // the call, and the test fails if it does not come, so it also proves the refusal.
      QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
      list_->edit(value);
      break;
  }
  // An open editor would be a child widget of the viewport, so having none shows that no edit
  // began, even one that had not yet changed the text.
  QVERIFY(list_->viewport()->findChildren<QWidget*>().isEmpty());
  QCOMPARE(snapshot(*list_), QStringLiteral("[a=1] b=2"));
}

void ResultsListTest::cellsShowTheStoredLineToScreenReaders() {
  // The stored line "k=x=v" splits at its first "=".
  list_->insertRow(QStringLiteral("k=x"), QStringLiteral("v"));
  QCOMPARE(list_->key(0), QStringLiteral("k"));
  QCOMPARE(list_->value(0), QStringLiteral("x=v"));

  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(list_);
  QVERIFY(view != nullptr);
  QAccessibleTableInterface* table = view->tableInterface();
  QVERIFY(table != nullptr);
  // The title row is not counted as a row; its texts are reached through the column descriptions.
  QCOMPARE(table->rowCount(), 1);
  QCOMPARE(table->columnCount(), 2);
  QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("k"));
  QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("x=v"));
  QCOMPARE(table->columnDescription(0), kKeyTitle);
  QCOMPARE(table->columnDescription(1), kValueTitle);
}

// Each row's tooltip stays with its row as rows are inserted above it and
// deleted, shows over either cell, and a blank row has none.
void ResultsListTest::rowToolTipsMoveWithTheirRows() {
  // The tips are plain text given by the caller and kept with the row. The second result gets
  // none, to show that it does not pick up that of a neighbour.
  list_->insertRow(QStringLiteral("25"), QStringLiteral("5 ( 5 )"),
                   QStringLiteral("60 WPM, 100% accurate"));
  list_->insertRow(QStringLiteral("3"), QStringLiteral("1 ( 3 )"));
  list_->insertRow(QStringLiteral("10"), QStringLiteral("2 ( 5 )"),
                   QStringLiteral("60 WPM, 90% accurate"));
  // Each insertion pushed the earlier rows down, so the order is 10, 3, 25 and the tip of the
  // first result is now in row 2.
  QCOMPARE(list_->rowToolTip(0), QStringLiteral("60 WPM, 90% accurate"));
  QCOMPARE(list_->rowToolTip(1), QString());
  QCOMPARE(list_->rowToolTip(2), QStringLiteral("60 WPM, 100% accurate"));

  list_->setFocus();
  QTRY_VERIFY(list_->hasFocus());
  // Removes row 0, the newest result. The other two move up, and their tips, one of them empty,
  // must move with them.
  QTest::keyClick(list_, Qt::Key_Delete, Qt::ControlModifier);
  QCOMPARE(list_->rowToolTip(0), QString());
  QCOMPARE(list_->rowToolTip(1), QStringLiteral("60 WPM, 100% accurate"));
  // A tip can also be set on a row already in the list, and is then found under Qt's tooltip role,
  // here asked for on the value cell.
  list_->setRowToolTip(0, QStringLiteral("36 WPM"));
  QCOMPARE(list_->model()->data(list_->model()->index(0, 1), Qt::ToolTipRole).toString(),
           QStringLiteral("36 WPM"));

  // Shown as Qt shows a tooltip: on the help event over the row.
  for (const int column : {0, 1}) {
    const QPoint over = list_->visualRect(list_->model()->index(1, column)).center();
    // Qt asks for a tooltip with this event on the viewport: the local position picks the row, the
    // global one places the tip.
    QHelpEvent help(QEvent::ToolTip, over, list_->viewport()->mapToGlobal(over));
    QApplication::sendEvent(list_->viewport(), &help);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("60 WPM, 100% accurate"));
    QToolTip::hideText();
  }
  QTest::keyClick(list_, Qt::Key_Insert);
  QCOMPARE(list_->rowToolTip(0), QString());
  // The role gives no value at all for a blank row, which is more than an empty text.
  QVERIFY(!list_->model()->data(list_->model()->index(0, 0), Qt::ToolTipRole).isValid());
}

// Supplies main() with a QApplication, which the widgets here need, and runs the private slots in
// the order they are declared.
QTEST_MAIN(ResultsListTest)
#include "results_list_test.moc"
