// Fontconfig loaded on a thread of its own before QApplication, as main()
// does: Qt then finds its configuration and fonts there and matches the
// window's fonts from them.

#include <fontconfig/fontconfig.h>
#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <memory>

#include "startup/fontconfig_start.h"
#include "ui/fonts.h"

namespace {
std::unique_ptr<startup::FontconfigStart> started;
}  // namespace

class FontconfigStartTest : public QObject {
  Q_OBJECT

 private slots:
  void loadedBeforeQtAsksForIt();
  void windowFontsMatchFromIt();
};

void FontconfigStartTest::loadedBeforeQtAsksForIt() {
  started->wait();
  started->wait();  // a second wait returns at once
  FcConfig* config = FcConfigGetCurrent();
  QVERIFY(config != nullptr);
  const FcFontSet* fonts = FcConfigGetFonts(config, FcSetSystem);
  QVERIFY(fonts != nullptr);
  QVERIFY(fonts->nfont > 0);
}

void FontconfigStartTest::windowFontsMatchFromIt() {
  const QFontInfo text(ui::monospaceFont(QStringLiteral("Lucida Console"), 19));
  QCOMPARE(text.family(), QStringLiteral("DejaVu Sans Mono"));
  QVERIFY(text.fixedPitch());
  const QFontInfo window(ui::sansSerifFont(QStringLiteral("MS Sans Serif"), 11));
  QCOMPARE(window.family(), QStringLiteral("DejaVu Sans"));
}

int main(int argc, char* argv[]) {
  // Before the application, as in main(); it runs beside the connection.
  started = std::make_unique<startup::FontconfigStart>();
  QApplication app(argc, argv);
  FontconfigStartTest test;
  const int failed = QTest::qExec(&test, argc, argv);
  started.reset();
  return failed;
}

#include "fontconfig_start_test.moc"
