// The input box on its own: its text as local bytes, no length limit, the
// focus keys, tabs and Enter.

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <string>

#include "input/typing_input.h"
#include "ui/local_text.h"

class TypingInputTest : public QObject {
  Q_OBJECT

 private slots:
  void inputTextIsLocalBytes();
  void inputHasNoLengthLimit();
  void inputSelectsAllOnKeyboardFocus_data();
  void inputSelectsAllOnKeyboardFocus();
  void inputTypesTabsWhenAsked();
  void inputIgnoresEnter();
};

void TypingInputTest::inputTextIsLocalBytes() {
  input::TypingInput input;
  for (const QChar c : QString::fromUtf8("Привет & co")) {  // keyClicks knows only ASCII
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(&input, &press);
  }
  QCOMPARE(ui::toLocalBytes(input.text()), std::string("Привет & co"));
  QCOMPARE(ui::fromLocalBytes("Ёж"), QString::fromUtf8("Ёж"));
}

void TypingInputTest::inputHasNoLengthLimit() {
  input::TypingInput input;
  const QString longText(100000, u'x');
  input.setText(longText);
  QCOMPARE(input.text().size(), longText.size());
  QTest::keyClick(&input, Qt::Key_End);
  QTest::keyClick(&input, Qt::Key_Y);
  QCOMPARE(input.text().size(), longText.size() + 1);
}

void TypingInputTest::inputSelectsAllOnKeyboardFocus_data() {
  QTest::addColumn<int>("reason");
  QTest::addColumn<bool>("selectsAll");
  QTest::newRow("Tab") << int(Qt::TabFocusReason) << true;
  QTest::newRow("Backtab") << int(Qt::BacktabFocusReason) << true;
  QTest::newRow("mouse") << int(Qt::MouseFocusReason) << false;
  QTest::newRow("window activation") << int(Qt::ActiveWindowFocusReason) << false;
}

void TypingInputTest::inputSelectsAllOnKeyboardFocus() {
  QFETCH(int, reason);
  QFETCH(bool, selectsAll);
  QWidget window;
  auto* input = new input::TypingInput(&window);
  input->setText(QStringLiteral("some text"));
  input->setSelection(0, 2);  // a part selected: Qt alone would keep it
  QFocusEvent focusIn(QEvent::FocusIn, Qt::FocusReason(reason));
  QApplication::sendEvent(input, &focusIn);
  QCOMPARE(input->selectedText() == QStringLiteral("some text"), selectsAll);
}

void TypingInputTest::inputTypesTabsWhenAsked() {
  QWidget window;
  auto* input = new input::TypingInput(&window);
  auto* next = new QLineEdit(&window);
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  input->setFocus();
  input->setTypesTabs(true);
  QTest::keyClicks(input, QStringLiteral("a"));
  QTest::keyClick(input, Qt::Key_Tab);
  QTest::keyClicks(input, QStringLiteral("b"));
  QCOMPARE(input->text(), QStringLiteral("a\tb"));
  QCOMPARE(QApplication::focusWidget(), input);
  QTest::keyClick(input, Qt::Key_Tab, Qt::ControlModifier);
  QCOMPARE(QApplication::focusWidget(), next);
  QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), input);
  QTest::keyClick(input, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(QApplication::focusWidget(), next);

  // Without a tab to type, Tab moves the focus as anywhere else.
  input->setFocus();
  input->setTypesTabs(false);
  QTest::keyClick(input, Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), next);
  QCOMPARE(input->text(), QStringLiteral("a\tb"));
}

void TypingInputTest::inputIgnoresEnter() {
  QWidget window;
  auto* input = new input::TypingInput(&window);
  QTest::keyClicks(input, QStringLiteral("ab"));
  QSignalSpy changes(input, &QLineEdit::textChanged);
  QSignalSpy returns(input, &QLineEdit::returnPressed);
  QTest::keyClick(input, Qt::Key_Return);
  QTest::keyClick(input, Qt::Key_Enter);
  QCOMPARE(input->text(), QStringLiteral("ab"));
  QCOMPARE(changes.count(), 0);
  QCOMPARE(returns.count(), 0);
}

QTEST_MAIN(TypingInputTest)
#include "typing_input_test.moc"
