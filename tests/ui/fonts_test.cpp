// The window's fonts, asked for by names that may not be installed.

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>

#include "ui/fonts.h"

class FontsTest : public QObject {
  Q_OBJECT

 private slots:
  void fontsMatchAsTheirWholeListWould_data();
  void fontsMatchAsTheirWholeListWould();
};

void FontsTest::fontsMatchAsTheirWholeListWould_data() {
  QTest::addColumn<bool>("monospace");
  QTest::addColumn<QString>("family");
  QTest::addColumn<QString>("fallback");
  QTest::newRow("window font, not installed")
      << false << QStringLiteral("MS Sans Serif") << QStringLiteral("DejaVu Sans");
  QTest::newRow("text font, not installed")
      << true << QStringLiteral("Lucida Console") << QStringLiteral("DejaVu Sans Mono");
  QTest::newRow("installed") << false << QStringLiteral("DejaVu Serif")
                             << QStringLiteral("DejaVu Sans");
}

void FontsTest::fontsMatchAsTheirWholeListWould() {
  // A name that is not installed is not asked for; the font chosen must be
  // the one Qt picks from the name and its fallback, for every script.
  QFETCH(bool, monospace);
  QFETCH(QString, family);
  QFETCH(QString, fallback);
  const QFont font = monospace ? ui::monospaceFont(family, 19) : ui::sansSerifFont(family, 19);
  QFont asked = font;
  asked.setFamilies({family, fallback});
  const QFontInfo chosen(font);
  const QFontInfo expected(asked);
  QCOMPARE(chosen.family(), expected.family());
  QCOMPARE(chosen.styleName(), expected.styleName());
  QCOMPARE(chosen.pixelSize(), expected.pixelSize());
  QCOMPARE(chosen.fixedPitch(), expected.fixedPitch());
  for (const char32_t c : {U'Ж', U'\u05E9', U'\u4E2D'}) {
    const QString text = QString::fromUcs4(&c, 1);
    QCOMPARE(QFontMetrics(font).inFontUcs4(c), QFontMetrics(asked).inFontUcs4(c));
    QCOMPARE(QFontMetrics(font).horizontalAdvance(text),
             QFontMetrics(asked).horizontalAdvance(text));
  }
}

QTEST_MAIN(FontsTest)
#include "fonts_test.moc"
