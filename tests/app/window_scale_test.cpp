// The window "Write" on a denser screen: at the logical dpi that
// TYPETRIAL_TEST_DPI names, the window font is sized by dpi / 96, and the
// controls' places, sizes and fonts and the size under the menu bar follow
// that font's text height / 13; the list's columns and rows keep their
// pixels.

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/remembered_settings.h"
#include "app/write_window.h"
#include "input/typing_input.h"
#include "ui/fonts.h"
#include "ui/results_list.h"
#include "ui/sample_label.h"
#include "window_controls.h"

namespace {

int testDpi() {
  const char* dpi = std::getenv("TYPETRIAL_TEST_DPI");
  return dpi != nullptr ? std::atoi(dpi) : 96;
}

// Worked out in floating point, apart from the code's integer rounding.
int scaled(int pixels, int textHeight) {
  return textHeight == 13 ? pixels : int(std::floor(pixels * textHeight / 13.0 + 0.5));
}

QRect scaled(const QRect& rect, int textHeight) {
  return {scaled(rect.x(), textHeight), scaled(rect.y(), textHeight),
          scaled(rect.width(), textHeight), scaled(rect.height(), textHeight)};
}

}  // namespace

class WindowScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void layoutFollowsTheFontsHeight();
  void listKeepsItsPixels();

 private:
  QTemporaryDir home_;
};

void WindowScaleTest::initTestCase() {
  prepareSettings();
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  QCOMPARE(WriteWindow('.').logicalDpiY(), testDpi());
}

void WindowScaleTest::layoutFollowsTheFontsHeight() {
  WriteWindow window('.');
  const WindowControls controls(window);
  QVERIFY(controls.complete());

  // 11 px at 96 dpi: 13.75 rounds to 14 at 120 dpi, 16.5 to 17 at 144.
  const QMap<int, int> windowFontPixels{{96, 11}, {120, 14}, {144, 17}};
  QCOMPARE(window.font().pixelSize(), windowFontPixels.value(testDpi()));
  const int height =
      QFontMetrics(ui::sansSerifFont(QStringLiteral("MS Sans Serif"), window.font().pixelSize()))
          .height();
  qInfo("window font %d px, text %d px high", window.font().pixelSize(), height);
  if (testDpi() != 96) QVERIFY(height != 13);  // else this run would show nothing

  const int menu = controls.menuBar->height();
  QCOMPARE(controls.content->size(), QSize(scaled(584, height), scaled(418, height)));
  QCOMPARE(window.size(), controls.content->size() + QSize(0, menu));
  QCOMPARE(controls.sample->geometry(), scaled(QRect(16, 8, 553, 25), height));
  QCOMPARE(controls.input->geometry(), scaled(QRect(16, 40, 553, 161), height));
  QCOMPARE(controls.results->geometry(), scaled(QRect(16, 216, 553, 193), height));
  QCOMPARE(controls.sample->font().pixelSize(), scaled(19, height));
  QCOMPARE(controls.input->font().pixelSize(), scaled(19, height));
}

void WindowScaleTest::listKeepsItsPixels() {
  WriteWindow window('.');
  const WindowControls controls(window);
  // Each with the grid line that follows it, as at 96 dpi.
  QCOMPARE(controls.results->columnWidth(0), 165 + 1);
  QCOMPARE(controls.results->verticalHeader()->defaultSectionSize(), 18 + 1);
}

// The offscreen platform is given a screen of the dpi to test, and Qt's own
// scaling is off, so the dpi reaches the window as its logical dpi.
int main(int argc, char** argv) {
  QTemporaryDir config;
  const QString screens = config.filePath(QStringLiteral("screens.json"));
  QFile file(screens);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(QStringLiteral(R"({"screens": [{"name": "denser", "x": 0, "y": 0, "width": 1920,
      "height": 1200, "logicalDpi": %1, "logicalBaseDpi": 96, "dpr": 1}]})")
                 .arg(testDpi())
                 .toUtf8());
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  QApplication app(argc, argv);
  WindowScaleTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_scale_test.moc"
