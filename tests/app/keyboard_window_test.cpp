// The window "Keyboard" beside Write: made only when F2 first asks for it,
// placed without covering Write and remembered, the next key lit with Shift
// or AltGr on the layouts us, de and ru, told to a screen reader, no work for
// it while it is closed and a key's repaint of the keys that change, and the
// heat map of the history's weak keys.

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPaintEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <memory>

#include "app/keyboard_window.h"
#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "ui/keyboard_view.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

// XKB keycodes of the keys the cases name.
constexpr std::uint32_t kAE02 = 11, kAD01 = 24, kAD06 = 29, kAC01 = 38, kAC10 = 47, kAB10 = 61,
                        kSpace = 65, kLeftShift = 50, kRightShift = 62, kAltGr = 108;

// Counts the paints of a widget and the area they were asked for.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      region += static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
  int paints = 0;
  QRegion region;
};

}  // namespace

class KeyboardWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void madeOnlyWhenAskedFor();
  void placedBesideWriteAndRemembered();
  void nextKeyOnEachLayout_data();
  void nextKeyOnEachLayout();
  void noWorkWhileClosedAndTwoKeysAKey();
  void heatMapOfTheWeakKeys();

 private:
  void startOn(const QByteArray& sample);
  KeyboardWindow* keyboard() const { return window_->findChild<KeyboardWindow*>(); }
  ui::KeyboardView* view() const { return keyboard()->findChild<ui::KeyboardView*>(); }
  QAction* keyboardItem() const;
  void pressF2() { QTest::keyClick(controls_->input, Qt::Key_F2); }
  // Whether a key is drawn in the highlight colour, seen at a point of its
  // cap that no text covers.
  bool drawnLit(const QImage& drawn, std::uint32_t keycode) const;

  QTemporaryDir home_;
  QTemporaryDir data_;
  QTemporaryDir work_;
  FakeClock clock_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void KeyboardWindowTest::initTestCase() {
  QVERIFY(home_.isValid() && data_.isValid() && work_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
  prepareSettings();
}

void KeyboardWindowTest::init() {
  answerer_ = std::make_unique<ModalAnswerer>();
  qputenv("XKB_DEFAULT_LAYOUT", "us");
}

void KeyboardWindowTest::cleanup() {
  controls_.reset();
  window_.reset();
  answerer_.reset();
  QSettings().clear();
}

void KeyboardWindowTest::startOn(const QByteArray& sample) {
  controls_.reset();
  const QString path = work_.filePath(QStringLiteral("lesson.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(sample + "\n");
  file.close();
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  window_->loadSample(path.toStdString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

QAction* KeyboardWindowTest::keyboardItem() const {
  for (QAction* each : window_->findChild<QMenu*>(QStringLiteral("sample"))->actions()) {
    if (each->text() == QStringLiteral("&Keyboard")) return each;
  }
  return nullptr;
}

bool KeyboardWindowTest::drawnLit(const QImage& drawn, std::uint32_t keycode) const {
  const QRectF box = view()->keyRect(keycode);
  const QPoint inside =
      (box.topRight() + QPointF(-box.height() * 0.3, box.height() * 0.2)).toPoint();
  return drawn.pixelColor(inside * drawn.devicePixelRatio()) ==
         view()->palette().color(QPalette::Highlight);
}

// Nothing of it until F2; then a window of its own that leaves the focus in
// the input, its item checked while it shows, F2 again hiding it.
void KeyboardWindowTest::madeOnlyWhenAskedFor() {
  startOn("abc");
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY(keyboard() == nullptr);
  QVERIFY(!keyboardItem()->isChecked());

  pressF2();
  QVERIFY(keyboard() != nullptr);
  QTRY_VERIFY(keyboard()->isVisible());
  QCOMPARE(keyboard()->windowTitle(), QStringLiteral("Keyboard"));
  QVERIFY(keyboard()->isWindow());
  QCOMPARE(keyboard()->windowModality(), Qt::NonModal);
  QVERIFY(keyboard()->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
  QVERIFY(keyboardItem()->isChecked());
  QCOMPARE(QApplication::focusWidget(), controls_->input);
  QTest::keyClicks(controls_->input, QStringLiteral("a"));
  QCOMPARE(controls_->input->text(), QStringLiteral("a"));

  pressF2();
  QVERIFY(!keyboard()->isVisible());
  QVERIFY(!keyboardItem()->isChecked());
  keyboardItem()->trigger();
  QVERIFY(keyboard()->isVisible());
  // Closed by its own title bar: the item follows.
  keyboard()->close();
  QVERIFY(!keyboardItem()->isChecked());
}

// Below Write the first time, covering none of it; where it was left the
// next time, by a new window too.
void KeyboardWindowTest::placedBesideWriteAndRemembered() {
  startOn("abc");
  pressF2();
  QTRY_VERIFY(keyboard()->isVisible());
  const QRect write = window_->frameGeometry();
  const QRect placed = keyboard()->frameGeometry();
  QVERIFY(!placed.intersects(write));
  QCOMPARE(placed.left(), write.left());
  QVERIFY(placed.top() > write.bottom());

  keyboard()->move(placed.topLeft() + QPoint(40, 10));
  const QPoint moved = keyboard()->pos();
  pressF2();
  startOn("abc");
  pressF2();
  QTRY_VERIFY(keyboard()->isVisible());
  QCOMPARE(keyboard()->pos(), moved);
}

// The sample's second character after its first was typed: the key lit with
// Shift (the other hand's) or AltGr as the layout types it, as drawn and as
// a screen reader is told.
void KeyboardWindowTest::nextKeyOnEachLayout_data() {
  QTest::addColumn<QByteArray>("layout");
  QTest::addColumn<QString>("sample");
  QTest::addColumn<int>("key");  // 0: no key types it
  QTest::addColumn<int>("shift");
  QTest::addColumn<bool>("altGr");
  QTest::addColumn<QString>("told");

  QTest::newRow("us a") << QByteArray("us") << "ba" << int(kAC01) << 0 << false << "Next key: A";
  QTest::newRow("us A") << QByteArray("us") << "bA" << int(kAC01) << int(kRightShift) << false
                        << "Next key: Shift+A";
  QTest::newRow("us @") << QByteArray("us") << "b@" << int(kAE02) << int(kRightShift) << false
                        << "Next key: Shift+2 (@)";
  QTest::newRow("us space") << QByteArray("us") << "b " << int(kSpace) << 0 << false
                            << "Next key: Space";
  QTest::newRow("us Ж") << QByteArray("us") << "bЖ" << 0 << 0 << false
                        << "Next character: Ж, which this layout has no key for";
  // German: Z where us has Y, @ on AltGr+Q, Ö on the right pinky's key.
  QTest::newRow("de z") << QByteArray("de") << "bz" << int(kAD06) << 0 << false << "Next key: Z";
  QTest::newRow("de @") << QByteArray("de") << "b@" << int(kAD01) << 0 << true
                        << "Next key: AltGr+Q (@)";
  QTest::newRow("de Ö") << QByteArray("de") << "bÖ" << int(kAC10) << int(kLeftShift) << false
                        << "Next key: Shift+Ö";
  // Russian: the letters on the same keys, the comma on Shift and us's slash.
  QTest::newRow("ru ф") << QByteArray("ru") << "bф" << int(kAC01) << 0 << false << "Next key: Ф";
  QTest::newRow("ru Ж") << QByteArray("ru") << "bЖ" << int(kAC10) << int(kLeftShift) << false
                        << "Next key: Shift+Ж";
  QTest::newRow("ru ,") << QByteArray("ru") << "b," << int(kAB10) << int(kLeftShift) << false
                        << "Next key: Shift+. (,)";
}

void KeyboardWindowTest::nextKeyOnEachLayout() {
  QFETCH(QByteArray, layout);
  QFETCH(QString, sample);
  QFETCH(int, key);
  QFETCH(int, shift);
  QFETCH(bool, altGr);
  QFETCH(QString, told);
  qputenv("XKB_DEFAULT_LAYOUT", layout);
  startOn(sample.toUtf8());
  pressF2();
  QVERIFY(QTest::qWaitForWindowExposed(keyboard()));
  QVERIFY(keyboard()->layout().has_value());
  QTest::sendKeyEvent(QTest::Click, controls_->input, Qt::Key_unknown, QStringLiteral("b"),
                      Qt::NoModifier);
  QCOMPARE(controls_->input->text(), QStringLiteral("b"));

  const auto next = view()->next();
  QCOMPARE(next.has_value(), key != 0);
  QCOMPARE(view()->accessibleDescription(), told);
  const QImage drawn = view()->grab().toImage();
  for (const std::uint32_t each : {kAE02, kAD01, kAD06, kAC01, kAC10, kAB10, kSpace}) {
    QVERIFY2(drawnLit(drawn, each) == (int(each) == key), qPrintable(QString::number(each)));
  }
  if (!next) return;
  QCOMPARE(int(next->keycode), key);
  QCOMPARE(next->shift, shift != 0);
  QCOMPARE(next->altGr, altGr);
  QCOMPARE(drawnLit(drawn, kLeftShift), shift == int(kLeftShift));
  QCOMPARE(drawnLit(drawn, kRightShift), shift == int(kRightShift));
  QCOMPARE(drawnLit(drawn, kAltGr), altGr);
}

// Closed, it is told nothing as keys are typed, and opened it shows the key
// due then; open, a key repaints once, the keys it leaves and lights.
void KeyboardWindowTest::noWorkWhileClosedAndTwoKeysAKey() {
  startOn("abc");
  pressF2();
  QVERIFY(QTest::qWaitForWindowExposed(keyboard()));
  QCOMPARE(view()->next()->keycode, kAC01);
  pressF2();
  QTest::keyClicks(controls_->input, QStringLiteral("ab"));
  QCOMPARE(view()->next()->keycode, kAC01);  // as it was when it closed
  pressF2();
  QVERIFY(QTest::qWaitForWindowExposed(keyboard()));
  QCOMPARE(view()->next()->keycode, std::uint32_t{54});  // c

  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QTRY_COMPARE(view()->next()->keycode, std::uint32_t{56});  // b again
  // Whatever was still to be drawn of the window, drawn now.
  view()->repaint();
  QCoreApplication::processEvents();
  PaintWatch watch(view());
  QTest::keyClicks(controls_->input, QStringLiteral("b"));
  QTRY_VERIFY(watch.paints > 0);
  QCoreApplication::processEvents();
  QCOMPARE(watch.paints, 1);
  const QRegion twoKeys = QRegion(view()->keyRect(56).toAlignedRect().adjusted(-1, -1, 1, 1)) +
                          view()->keyRect(54).toAlignedRect().adjusted(-1, -1, 1, 1);
  QVERIFY((watch.region - twoKeys).isEmpty());
  QVERIFY(!watch.region.isEmpty());
}

// With trials in the history, the heat map draws the key of the character
// missed most in red where its finger's tint was; turned on, it is so the
// next time as well.
void KeyboardWindowTest::heatMapOfTheWeakKeys() {
  startOn("abc");
  QTest::keyClicks(controls_->input, QStringLiteral("ax"));
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  clock_.advance(1000ms);
  QTest::keyClicks(controls_->input, QStringLiteral("bc"));
  QCOMPARE(controls_->results->rowCount(), 1);

  pressF2();
  QVERIFY(QTest::qWaitForWindowExposed(keyboard()));
  auto* heatMap = keyboard()->findChild<QCheckBox*>(QStringLiteral("heatMap"));
  QVERIFY(heatMap && !heatMap->isChecked());
  const QRectF b = view()->keyRect(56);
  const QPoint inside = (b.topRight() + QPointF(-b.height() * 0.3, b.height() * 0.2)).toPoint();
  const QColor tinted = view()->grab().toImage().pixelColor(inside);
  heatMap->click();  // a click's focus is the window manager's: see window_e2e.sh
  QVERIFY(heatMap->isChecked() && view()->heatMapShown());
  const QColor hot = view()->grab().toImage().pixelColor(inside);
  QVERIFY2(hot != tinted && hot.red() > hot.green() && hot.red() > hot.blue(),
           qPrintable(hot.name()));

  startOn("abc");
  pressF2();
  QVERIFY(QTest::qWaitForWindowExposed(keyboard()));
  QVERIFY(view()->heatMapShown());
}

// A screen of 1280 x 1024, where the keyboard has room below Write; the
// offscreen platform's own is smaller than Write and its keyboard.
int main(int argc, char** argv) {
  QTemporaryDir config;
  const QString screens = config.filePath(QStringLiteral("screens.json"));
  QFile file(screens);
  if (!file.open(QIODevice::WriteOnly)) return 1;
  file.write(R"({"screens": [{"name": "desk", "x": 0, "y": 0, "width": 1280, "height": 1024,
      "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  file.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.toLocal8Bit());
  QApplication app(argc, argv);
  KeyboardWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "keyboard_window_test.moc"
