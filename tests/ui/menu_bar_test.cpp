// The menu bar made without Qt's image-format plugins, which must still be
// there for whatever asks for them after it.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "ui/menu_bar.h"

namespace {

// Whether an image-format plugin is mapped into this process.
bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("/imageformats/");
}

bool jpegPluginInstalled() {
  for (const QString& folder : QCoreApplication::libraryPaths()) {
    if (!QDir(folder + QStringLiteral("/imageformats"))
             .entryList({QStringLiteral("*jpeg*")}, QDir::Files)
             .isEmpty()) {
      return true;
    }
  }
  return false;
}

}  // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

 private slots:
  void madeWithoutImagePlugins();
};

void MenuBarTest::madeWithoutImagePlugins() {
  const QStringList folders = QCoreApplication::libraryPaths();
  QVERIFY(!imagePluginLoaded());
  auto window = std::make_unique<QWidget>();
  QMenuBar* bar = ui::newMenuBar(window.get());

  QCOMPARE(bar->parentWidget(), window.get());
  QVERIFY(!imagePluginLoaded());
  // The overflow button's icon was read all the same, by Qt's own reader.
  const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(overflow != nullptr);
  QVERIFY(!overflow->icon().availableSizes().isEmpty());
  // The plugin folders are back, and their plugins found again.
  QCOMPARE(QCoreApplication::libraryPaths(), folders);
  if (!jpegPluginInstalled()) QSKIP("no JPEG plugin installed to be found again");
  QVERIFY(QImageReader::supportedImageFormats().contains("jpeg"));
}

QTEST_MAIN(MenuBarTest)
#include "menu_bar_test.moc"
