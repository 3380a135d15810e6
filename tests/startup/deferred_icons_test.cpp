// The application's style with the overflow icon of a menu bar read only
// when it is drawn: a window painted reads no icon file, and the icon is
// Qt's own once it is asked for.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "startup/deferred_icons.h"

namespace {

// The resident kilobytes of the mappings whose file name holds `name`.
qint64 residentKilobytes(const QByteArray& name) {
  QFile smaps(QStringLiteral("/proc/self/smaps"));
  if (!smaps.open(QIODevice::ReadOnly)) return -1;
  qint64 total = 0;
  bool inside = false;
  for (const QByteArray& line : smaps.readAll().split('\n')) {
    const QByteArray first = line.left(line.indexOf(' '));
    if (!first.endsWith(':')) {
      inside = line.contains(name);  // a mapping's first line, with its file
    } else if (inside && first == "Rss:") {
      total += line.simplified().split(' ').value(1).toLongLong();
    }
  }
  return total;
}

bool imagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QToolButton* overflowButton(const QMenuBar& bar) {
  return bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
}

// A window with a menu bar of three menus and a line edit, `width` wide.
std::unique_ptr<QWidget> windowWithMenus(int width) {
  auto window = std::make_unique<QWidget>();
  auto* bar = new QMenuBar(window.get());
  bar->setNativeMenuBar(false);
  for (const QString& title :
       {QStringLiteral("File"), QStringLiteral("Options"), QStringLiteral("Help")}) {
    bar->addMenu(title)->addAction(title);
  }
  auto* input = new QLineEdit(window.get());
  bar->setGeometry(0, 0, width, bar->sizeHint().height());
  input->setGeometry(0, bar->height(), width, 30);
  window->setFixedSize(width, bar->height() + 30);
  return window;
}

}  // namespace

class DeferredIconsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void paintedWithoutReadingTheIcon();
  void iconIsQtsOwnWhenAsked();
  void overflowShowsItsIcon();

 private:
  QString pickedStyle_;
};

void DeferredIconsTest::initTestCase() {
  pickedStyle_ = QApplication::style()->name();
  startup::deferStandardIcons();
}

void DeferredIconsTest::paintedWithoutReadingTheIcon() {
  const qint64 pngBefore = residentKilobytes("libpng");
  auto window = windowWithMenus(600);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  (void)window->grab();

  const QToolButton* overflow = overflowButton(*window->findChild<QMenuBar*>());
  QVERIFY(overflow != nullptr);
  QVERIFY(!overflow->isVisible());
  QVERIFY(!imagePluginLoaded());
  QCOMPARE(residentKilobytes("libpng"), pngBefore);
}

void DeferredIconsTest::iconIsQtsOwnWhenAsked() {
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  QVERIFY(style != nullptr);
  QCOMPARE(style->baseStyle()->name(), pickedStyle_);

  const QIcon deferred = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  const QIcon own = style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  QVERIFY(!own.isNull());
  QCOMPARE(deferred.availableSizes(), own.availableSizes());
  for (const int side : {8, 16, 32}) {
    QCOMPARE(deferred.actualSize(QSize(side, side)), own.actualSize(QSize(side, side)));
    QCOMPARE(deferred.pixmap(side).toImage(), own.pixmap(side).toImage());
    QCOMPARE(deferred.pixmap(QSize(side, side), 2.0, QIcon::Disabled).toImage(),
             own.pixmap(QSize(side, side), 2.0, QIcon::Disabled).toImage());
  }
  // Copies made before the first read read it too.
  const QIcon copy = style->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
  QIcon other = copy;
  QCOMPARE(other.pixmap(16).toImage(), own.pixmap(16).toImage());
  QVERIFY(!copy.isNull());
}

void DeferredIconsTest::overflowShowsItsIcon() {
  auto window = windowWithMenus(60);
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  QToolButton* overflow = overflowButton(*window->findChild<QMenuBar*>());
  QVERIFY(overflow != nullptr);
  QTRY_VERIFY(overflow->isVisible());

  // The button drawn with the icon read then, against the same button
  // given Qt's icon as it is.
  const QImage drawn = overflow->grab().toImage();
  const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
  QVERIFY(style != nullptr);
  overflow->setIcon(style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton,
                                                     nullptr, overflow));
  QCOMPARE(drawn, overflow->grab().toImage());
  overflow->setIcon(QIcon());
  QVERIFY(drawn != overflow->grab().toImage());
}

QTEST_MAIN(DeferredIconsTest)
#include "deferred_icons_test.moc"
