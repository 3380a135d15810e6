// What a screen reader is told of the window and of the sample label.

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include "ui/accessibility.h"
#include "ui/sample_label.h"

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void windowIsAWindowToScreenReaders();
  void labelReadsItsSampleToScreenReaders();
};

void AccessibilityTest::initTestCase() {
  ui::installAccessibleInterfaces();
}

void AccessibilityTest::windowIsAWindowToScreenReaders() {
  QWidget window(nullptr, Qt::Dialog);
  window.setWindowTitle(QStringLiteral("Write"));
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&window);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::Window);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Write"));
  // Qt's own widgets keep what Qt says of them, also while still without a
  // parent, as a dialog's label is when it is made.
  QLabel orphan(QStringLiteral("text"));
  QCOMPARE(QAccessible::queryAccessibleInterface(&orphan)->role(), QAccessible::StaticText);
}

void AccessibilityTest::labelReadsItsSampleToScreenReaders() {
  QWidget window;
  auto* label = new ui::SampleLabel(&window);
  // Mnemonics are only drawn: the text to type keeps every "&". Cyrillic
  // takes two bytes a letter but one offset, as in every Qt text interface.
  label->setText("Жук && ж&ук");
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::StaticText);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  QCOMPARE(text->characterCount(), 11);
  QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("Жук && ж&ук"));
  QCOMPARE(text->text(4, 6), QStringLiteral("&&"));
  QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("Жук && ж&ук"));
  // A new sample is what a screen reader reads from then on.
  label->setText("next");
  QCOMPARE(text->text(0, text->characterCount()), QStringLiteral("next"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
