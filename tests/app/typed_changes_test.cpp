// Which changes of the input make a result: text that keys put in, and any
// change that only takes text away; never text that undo or redo put back.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <functional>
#include <memory>

#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "sample_file.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

constexpr char kSample[] = "hello world";
constexpr char kWrongLine[] = "hello worlx";

// Chooses the entry of the input's context menu whose text, without its
// mnemonic and shortcut, is entry.
void chooseFromMenu(input::TypingInput* input, const QString& entry) {
  QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), input->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(input, &event);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  QVERIFY(menu != nullptr);
  QAction* chosen = nullptr;
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == entry) {
      chosen = action;
    }
  }
  QVERIFY2(chosen != nullptr, qPrintable(entry));
  QVERIFY(chosen->isEnabled());
  chosen->trigger();
  menu->close();
}

using Steps = std::function<void(input::TypingInput*)>;

}  // namespace

Q_DECLARE_METATYPE(Steps)

class TypedChangesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void textPutBackIsNoResult_data();
  void textPutBackIsNoResult();
  void removalsKeepTheTrial_data();
  void removalsKeepTheTrial();

 private:
  QTemporaryDir home_;
  FakeClock clock_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void TypedChangesTest::initTestCase() {
  prepareSettings();
  QVERIFY(home_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
}

void TypedChangesTest::init() {
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  loadLine(*window_, home_, kSample);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void TypedChangesTest::cleanup() {
  controls_.reset();
  window_.reset();
}

// Each row brings the wrong line back into the emptied input; End,
// BackSpace and the last character then make it equal to the sample.
void TypedChangesTest::textPutBackIsNoResult_data() {
  QTest::addColumn<Steps>("putBack");
  const auto emptied = [](input::TypingInput* input) {
    QTest::keyClicks(input, QString::fromUtf8(kWrongLine));
    QTest::keyClick(input, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(input, Qt::Key_Delete);
  };
  QTest::newRow("Ctrl+Z after select all and Delete") << Steps([=](input::TypingInput* input) {
    emptied(input);
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
  });
  QTest::newRow("menu Undo after select all and Delete") << Steps([=](input::TypingInput* input) {
    emptied(input);
    chooseFromMenu(input, QStringLiteral("Undo"));
  });
  // Undoing the typing empties the input; redo brings the line back.
  QTest::newRow("Ctrl+Shift+Z after Ctrl+Z") << Steps([](input::TypingInput* input) {
    QTest::keyClicks(input, QString::fromUtf8(kWrongLine));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(input->text().isEmpty());
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  });
  QTest::newRow("Ctrl+Y after Ctrl+Z") << Steps([](input::TypingInput* input) {
    QTest::keyClicks(input, QString::fromUtf8(kWrongLine));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(input->text().isEmpty());
    QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
  });
  QTest::newRow("menu Redo after Ctrl+Z") << Steps([](input::TypingInput* input) {
    QTest::keyClicks(input, QString::fromUtf8(kWrongLine));
    QTest::keyClick(input, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(input->text().isEmpty());
    chooseFromMenu(input, QStringLiteral("Redo"));
  });
}

void TypedChangesTest::textPutBackIsNoResult() {
  QFETCH(Steps, putBack);
  ModalAnswerer boxes;
  input::TypingInput* input = controls_->input;
  putBack(input);
  QCOMPARE(input->text(), QString::fromUtf8(kWrongLine));  // the history did bring it back
  clock_.advance(70ms);
  QTest::keyClick(input, Qt::Key_End);
  QTest::keyClick(input, Qt::Key_Backspace);
  QTest::keyClick(input, Qt::Key_D);
  // Halted and told: no row, the text left in place.
  QCOMPARE(controls_->results->rowCount(), 1);
  QVERIFY(controls_->results->key(0).isEmpty());
  QCOMPARE(input->text(), QString::fromUtf8(kSample));
  QCOMPARE(boxes.shown.size(), 1);
  QCOMPARE(boxes.shown.value(0).text,
           QStringLiteral("Text that was not typed came into the input, so this trial is no "
                          "result; empty the input to start again."));
  // The best is untouched, so the log gets no record of the line either.
  boxes.shown.clear();
  QVERIFY(window_->close());
  QCOMPARE(boxes.shown.value(0).text, QStringLiteral("11 characters in 0 seconds(0 cps)"));
}

// A wrong last character taken out some way, then the right one typed: the
// trial counts, timed from its first key.
void TypedChangesTest::removalsKeepTheTrial_data() {
  QTest::addColumn<Steps>("removeLast");
  const auto selectLast = [](input::TypingInput* input) {
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_Left, Qt::ShiftModifier);
  };
  QTest::newRow("BackSpace") << Steps(
      [](input::TypingInput* input) { QTest::keyClick(input, Qt::Key_Backspace); });
  QTest::newRow("menu Delete") << Steps([=](input::TypingInput* input) {
    selectLast(input);
    chooseFromMenu(input, QStringLiteral("Delete"));
  });
  QTest::newRow("menu Cut") << Steps([=](input::TypingInput* input) {
    selectLast(input);
    chooseFromMenu(input, QStringLiteral("Cut"));
  });
  QTest::newRow("Ctrl+X") << Steps([=](input::TypingInput* input) {
    selectLast(input);
    QTest::keyClick(input, Qt::Key_X, Qt::ControlModifier);
  });
  // The wrong key typed on its own after a move, so undo takes out only it.
  QTest::newRow("menu Undo of the wrong key") << Steps([](input::TypingInput* input) {
    QTest::keyClick(input, Qt::Key_Backspace);
    QTest::keyClick(input, Qt::Key_Left);
    QTest::keyClick(input, Qt::Key_End);
    QTest::keyClick(input, Qt::Key_X);
    chooseFromMenu(input, QStringLiteral("Undo"));
  });
}

void TypedChangesTest::removalsKeepTheTrial() {
  QFETCH(Steps, removeLast);
  ModalAnswerer boxes;
  input::TypingInput* input = controls_->input;
  QTest::keyClicks(input, QString::fromUtf8(kWrongLine));
  removeLast(input);
  QCOMPARE(input->text(), QString::fromUtf8(kSample).chopped(1));
  clock_.advance(110ms);
  QTest::keyClick(input, Qt::Key_D);
  QCOMPARE(controls_->results->key(0), QStringLiteral("11"));
  QCOMPARE(controls_->results->value(0), QStringLiteral("0.11 ( 100 )"));
  QVERIFY(input->text().isEmpty());
  QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(TypedChangesTest)
#include "typed_changes_test.moc"
