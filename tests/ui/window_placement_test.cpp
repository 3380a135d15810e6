// The window at its place when that is on the screen, else moved into sight.

#include <QTest>

#include "ui/window_placement.h"

class WindowPlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void windowStaysOnTheScreen_data();
  void windowStaysOnTheScreen();
  void windowGoesNextToItsOwner_data();
  void windowGoesNextToItsOwner();
  void windowShrinksToGoNextToItsOwner_data();
  void windowShrinksToGoNextToItsOwner();
};

void WindowPlacementTest::windowStaysOnTheScreen_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("frame");
  QTest::addColumn<QPoint>("placed");
  // Its right edge is at 168 + 584 = 752 and its bottom at 205 + 418 = 623, the smallest area from
  // (0, 0) that holds it unmoved.
  const QRect ownPlace(168, 205, 584, 418);
  QTest::newRow("fits: at its own place")
      << QRect(0, 0, 1280, 1024) << ownPlace << QPoint(168, 205);
  QTest::newRow("fits exactly at the bottom right")
      << QRect(0, 0, 752, 623) << ownPlace << QPoint(168, 205);
  QTest::newRow("one pixel short each way")
      << QRect(0, 0, 751, 622) << ownPlace << QPoint(167, 204);
  // 1280 x 1024 at a scale factor of 2, less a 24-pixel panel at the bottom.
  QTest::newRow("scaled screen") << QRect(0, 0, 640, 500) << ownPlace << QPoint(56, 82);
  QTest::newRow("panel on the left pushes right")
      << QRect(200, 0, 1080, 1024) << ownPlace << QPoint(200, 205);
  QTest::newRow("panel at the top pushes down")
      << QRect(0, 240, 1280, 784) << ownPlace << QPoint(168, 240);
  // Lining up the far edges would give 500 - 584 = -84 and 300 - 418 = -118; the area's own corner
  // wins.
  QTest::newRow("too small: the top left stays in sight")
      << QRect(0, 0, 500, 300) << ownPlace << QPoint(0, 0);
  // Each axis moves by itself: x rises from 168 to the screen's left edge, y drops to 480 - 418 =
  // 62.
  QTest::newRow("a second screen to the right")
      << QRect(1280, 0, 640, 480) << QRect(168, 205, 584, 418) << QPoint(1280, 62);
}

void WindowPlacementTest::windowStaysOnTheScreen() {
  QFETCH(QRect, available);
  QFETCH(QRect, frame);
  QFETCH(QPoint, placed);
  QCOMPARE(ui::placedOnScreen(available, frame), placed);
}

// Write at its place on a 1280 x 1024 screen; a keyboard of 600 x 220.
void WindowPlacementTest::windowGoesNextToItsOwner_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<int>("first");
  QTest::addColumn<QPoint>("placed");
  const QRect write(168, 205, 584, 450);
  const int below = static_cast<int>(ui::Side::below);
  const int right = static_cast<int>(ui::Side::right);
  QTest::newRow("room below") << QRect(0, 0, 1280, 1024) << write << below << QPoint(168, 663);
  QTest::newRow("room right") << QRect(0, 0, 1400, 1024) << write << right << QPoint(760, 205);
  QTest::newRow("no room right: below")
      << QRect(0, 0, 1280, 1024) << write << right << QPoint(168, 663);
  QTest::newRow("no room below: right, slid up to stay on the screen")
      << QRect(0, 0, 1400, 800) << QRect(168, 400, 584, 390) << below << QPoint(760, 400);
  QTest::newRow("a small screen: below, over the owner as little as it can")
      << QRect(0, 0, 800, 600) << write << below << QPoint(168, 380);
}

void WindowPlacementTest::windowGoesNextToItsOwner() {
  QFETCH(QRect, available);
  QFETCH(QRect, owner);
  QFETCH(int, first);
  QFETCH(QPoint, placed);
  const QSize keyboard(600, 220);
  QCOMPARE(ui::placedNextTo(available, owner, keyboard, static_cast<ui::Side>(first)), placed);
}

// Write at its place with its frame; a keyboard of 600 x 255 that may
// shrink to half of that.
void WindowPlacementTest::windowShrinksToGoNextToItsOwner_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QRect>("placed");
  QTest::newRow("room below: as it is") << QRect(0, 0, 1280, 1024) << QRect(168, 663, 600, 255);
  // Above has 197 pixels, below 110, right 264 wide, left 160.
  QTest::newRow("1024 x 768: smaller, above") << QRect(0, 0, 1024, 768) << QRect(168, 0, 463, 197);
  // Below has 217 pixels, right 520 wide: right's size is larger, and it
  // fits below as well, closer to Write.
  QTest::newRow("a shorter screen: smaller, below")
      << QRect(0, 0, 1280, 880) << QRect(168, 659, 520, 221);
  QTest::newRow("too small even at half: as it is, over Write as little as it can")
      << QRect(0, 0, 640, 480) << QRect(40, 225, 600, 255);
}

void WindowPlacementTest::windowShrinksToGoNextToItsOwner() {
  QFETCH(QRect, available);
  QFETCH(QRect, placed);
  const QRect write =
      ui::placedOnScreen(available, QRect(168, 205, 584, 450)).isNull()
          ? QRect()
          : QRect(ui::placedOnScreen(available, QRect(168, 205, 584, 450)), QSize(584, 450));
  const QRect fitted =
      ui::fittedNextTo(available, write, QSize(600, 255), QSize(300, 128), ui::Side::below);
  QCOMPARE(fitted, placed);
  QVERIFY(available.contains(fitted));
  if (fitted.size() != QSize(600, 255)) QVERIFY(!fitted.intersects(write));
}

QTEST_MAIN(WindowPlacementTest)
#include "window_placement_test.moc"
