// Where the window "History" opens beside the window "Write", and the
// colours of its chart.
#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>
#include <cmath>
#include <memory>

#include "history/history_look.h"

namespace {

// The size asked for when there is room, and the least that is still accepted; the rows below are
// worked out from these two.
constexpr QSize kWanted{1000, 680};
constexpr QSize kLeast{640, 460};

// CIE L*a*b* of an sRGB colour (D65), written out long-hand.
struct Lab {
  double l, a, b;
};
// Goes from sRGB to linear light, to XYZ, to Lab. White comes out near l 100 with a and b near 0,
// black at 0, 0, 0.
Lab labOf(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  const double r = linear(colour.redF()), g = linear(colour.greenF()), b = linear(colour.blueF());
  // Divided by the white of D65, so that white gives about 1 on each axis; y needs no divisor, as
  // its weights add up to 1.
  const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
  const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
  const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
  // Near black a straight line stands in for the cube root, whose slope has no bound at 0; the two
  // meet at 216/24389.
  const auto f = [](double t) {
    return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
  };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
// CIE76: about 2.3 is the least difference people see; 25 is plain at a
// glance, even between thin lines.
double difference(const QColor& one, const QColor& other) {
  const Lab p = labOf(one), q = labOf(other);
  return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}
constexpr double kPlain = 25;

}  // namespace

// Qt Test runs the slot ending in _data first, then the test of that name once for each row it
// added.
class HistoryLookTest : public QObject {
  Q_OBJECT

 private slots:
  void opensBesideWrite_data();
  void opensBesideWrite();
  void coloursDifferInBothPalettes_data();
  void coloursDifferInBothPalettes();
};

void HistoryLookTest::opensBesideWrite_data() {
  QTest::addColumn<QRect>("write");
  QTest::addColumn<QRect>("screen");
  QTest::addColumn<QRect>("place");
  const QRect hd(0, 0, 1920, 1080);
  QTest::newRow("room to the right")
      << QRect(100, 100, 600, 400) << hd << QRect(700, 100, 1000, 680);
  // 1920 - 1200 leaves 720, under the 1000 wanted but over the least, 640.
  QTest::newRow("less room to the right: narrower")
      << QRect(0, 0, 1200, 700) << hd << QRect(1200, 0, 720, 680);
  // The right has 1920 - 1800 = 120, under the least. The left has 1100, and the window ends where
  // Write begins: 1100 - 1000 = 100.
  QTest::newRow("room to the left only")
      << QRect(1100, 50, 700, 500) << hd << QRect(100, 50, 1000, 680);
  // Kept on the screen, level with Write where it can be.
  QTest::newRow("Write low on the screen")
      << QRect(0, 700, 600, 300) << hd << QRect(600, 400, 1000, 680);
  // The sides have 200 and 220, both under 640; below, 1080 - 400 is just the 680 wanted.
  QTest::newRow("below, neither side having room")
      << QRect(200, 0, 1500, 400) << hd << QRect(200, 400, 1000, 680);
  // 1024 - 500 leaves 524, between the least height, 460, and the 680 wanted.
  QTest::newRow("below, shorter") << QRect(0, 0, 1280, 500) << QRect(0, 0, 1280, 1024)
                                  << QRect(0, 500, 1000, 524);
  QTest::newRow("clear of a panel at the top")
      << QRect(100, 0, 600, 400) << QRect(0, 32, 1920, 1048) << QRect(700, 32, 1000, 680);
  QTest::newRow("a short screen") << QRect(0, 0, 600, 400) << QRect(0, 0, 1920, 600)
                                  << QRect(600, 0, 1000, 600);
  QTest::newRow("no room anywhere: the window manager's choice")
      << QRect(0, 0, 1280, 1024) << QRect(0, 0, 1280, 1024) << QRect();
}

void HistoryLookTest::opensBesideWrite() {
  QFETCH(QRect, write);
  QFETCH(QRect, screen);
  QFETCH(QRect, place);
  const QRect placed = history::placeBeside(write, screen, kWanted, kLeast);
  QCOMPARE(placed, place);
  // A null rectangle means no place was found. QRect::contains() is false for it, so the checks
  // below apply to real places only.
  if (placed.isNull()) return;
  QVERIFY(!placed.intersects(write));
  QVERIFY(screen.contains(placed));
}

void HistoryLookTest::coloursDifferInBothPalettes_data() {
  QTest::addColumn<QPalette>("palette");
  // The factory leaves the style to its caller to delete; the row holds its own copy of the
  // palette.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  QTest::newRow("light (Fusion's own)") << fusion->standardPalette();
  // The dark palette of scripts/history_screenshot.sh --dark.
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, Qt::white);
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0x8e, 0xe6));
  QTest::newRow("dark") << dark;
}

// The best's mark and the accuracy's line were once of nearly one colour.
void HistoryLookTest::coloursDifferInBothPalettes() {
  QFETCH(QPalette, palette);
  const history::ChartColours colours = history::chartColours(palette);
  const QList<QPair<const char*, QColor>> all = {{"WPM", colours.wpm},
                                                 {"accuracy", colours.accuracy},
                                                 {"best", colours.best},
                                                 {"background", palette.color(QPalette::Base)}};
  for (qsizetype i = 0; i < all.size(); ++i) {
    // The difference is the same both ways, so starting at i + 1 tests each of the six pairs once.
    for (qsizetype j = i + 1; j < all.size(); ++j) {
      const double apart = difference(all[i].second, all[j].second);
      QVERIFY2(apart >= kPlain,
               qPrintable(QStringLiteral("%1 and %2: %3")
                              .arg(QLatin1String(all[i].first), QLatin1String(all[j].first))
                              .arg(apart)));
    }
  }
}

// Styles need a QApplication, which this main makes.
QTEST_MAIN(HistoryLookTest)
#include "history_look_test.moc"
