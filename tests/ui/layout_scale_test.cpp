// The layout's pixels for 96 dpi fitted to another density.

#include <QTest>

#include "ui/layout_scale.h"

// Checks the two conversions from layout pixels to screen pixels: LayoutScale goes by a font's
// height at 96 dpi and now, pixelsAtDpi by the density itself. Each _data slot fills a table, and
// Qt Test runs the slot of the same name once for every row.
class LayoutScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void layoutScale_data();
  void layoutScale();
  void pixelsAtDpi_data();
  void pixelsAtDpi();
};

void LayoutScaleTest::layoutScale_data() {
  QTest::addColumn<int>("heightAt96");
  QTest::addColumn<int>("heightNow");
  QTest::addColumn<int>("at96");
  QTest::addColumn<int>("scaled");
  QTest::newRow("the window font at 96 dpi") << 13 << 13 << 584 << 584;
  // A substitute font taller than 13 px at 96 dpi must not stretch the window.
  QTest::newRow("substitute font at 96 dpi") << 15 << 15 << 584 << 584;
  QTest::newRow("denser screen, rounded up") << 13 << 16 << 584 << 719;
  // 418 * 16 / 13 is 514.46, so rounding always up would give 515.
  QTest::newRow("denser screen, rounded down") << 13 << 16 << 418 << 514;
  QTest::newRow("double density") << 13 << 26 << 418 << 836;
  QTest::newRow("substitute on a denser screen") << 15 << 17 << 13 << 17;
}

void LayoutScaleTest::layoutScale() {
  QFETCH(int, heightAt96);
  QFETCH(int, heightNow);
  QFETCH(int, at96);
  QFETCH(int, scaled);
  QCOMPARE(ui::LayoutScale(heightAt96, heightNow)(at96), scaled);
}

void LayoutScaleTest::pixelsAtDpi_data() {
  QTest::addColumn<int>("pixels");
  QTest::addColumn<qreal>("dpi");
  QTest::addColumn<int>("scaled");
  QTest::newRow("96 dpi") << 11 << qreal(96) << 11;
  // 11 * 120 / 96 is 13.75, so cutting off the fraction would give 13.
  QTest::newRow("120 dpi") << 11 << qreal(120) << 14;
  // Exactly 16.5, the one row here that settles which way a half goes.
  QTest::newRow("144 dpi, half rounds up") << 11 << qreal(144) << 17;
  QTest::newRow("192 dpi") << 19 << qreal(192) << 38;
}

void LayoutScaleTest::pixelsAtDpi() {
  QFETCH(int, pixels);
  QFETCH(qreal, dpi);
  QFETCH(int, scaled);
  QCOMPARE(ui::pixelsAtDpi(pixels, dpi), scaled);
}

QTEST_MAIN(LayoutScaleTest)
#include "layout_scale_test.moc"
