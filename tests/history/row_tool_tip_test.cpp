#include <QtTest>

#include "history/row_tool_tip.h"

// The tooltip of a result row: its words per minute and its accuracy.
class RowToolTipTest : public QObject {
  Q_OBJECT

 private slots:
  void readsAsTheHistoryWrites_data();
  void readsAsTheHistoryWrites();
};

void RowToolTipTest::readsAsTheHistoryWrites_data() {
  QTest::addColumn<double>("cps");
  QTest::addColumn<double>("accuracy");
  QTest::addColumn<char>("separator");
  QTest::addColumn<QString>("toolTip");

  QTest::newRow("no miss") << 4.78 << 1.0 << '.' << QStringLiteral("57.4 WPM, 100 % accuracy");
  // Rounded down: 92.59 % is not yet 93 %.
  QTest::newRow("rounded down") << 4.78 << 25.0 / 27 << '.'
                                << QStringLiteral("57.4 WPM, 92 % accuracy");
  // 0.29 * 100 is just under 29 in binary; it is still 29 %.
  QTest::newRow("binary error") << 5.0 << 0.29 << '.' << QStringLiteral("60.0 WPM, 29 % accuracy");
  QTest::newRow("locale's separator")
      << 4.78 << 0.5 << ',' << QStringLiteral("57,4 WPM, 50 % accuracy");
  QTest::newRow("all missed") << 0.0 << 0.0 << '.' << QStringLiteral("0.0 WPM, 0 % accuracy");
}

void RowToolTipTest::readsAsTheHistoryWrites() {
  QFETCH(double, cps);
  QFETCH(double, accuracy);
  QFETCH(char, separator);
  QFETCH(QString, toolTip);
  QCOMPARE(history::rowToolTip(cps, accuracy, separator), toolTip);
}

QTEST_GUILESS_MAIN(RowToolTipTest)
#include "row_tool_tip_test.moc"
