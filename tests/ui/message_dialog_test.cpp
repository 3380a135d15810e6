// The closing message's box: no wider than half the screen, centred on it,
// titled with the application title, one "OK" that Enter and Esc both press,
// tabs every eight columns.

#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "ui/application_title.h"
#include "ui/message_dialog.h"

class MessageDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void messageDialogShape();
};

void MessageDialogTest::messageDialogShape() {
  const QString longText = QStringLiteral("word ").repeated(400);
  for (const int key : {Qt::Key_Return, Qt::Key_Escape}) {
    ui::MessageDialog dialog(longText);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect screen = dialog.screen()->availableGeometry();
    QVERIFY(dialog.width() <= screen.width() / 2);
    QVERIFY((dialog.geometry().center() - screen.center()).manhattanLength() <= 2);
    QCOMPARE(dialog.windowTitle(), ui::applicationTitle());
    const auto buttons = dialog.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
    QVERIFY(buttons[0]->isDefault());
    QTest::keyClick(&dialog, Qt::Key(key));
    QVERIFY(!dialog.isVisible());
  }
  QCOMPARE(ui::expandTabs(QStringLiteral("a\tb\n\tc")), QStringLiteral("a       b\n        c"));
}

QTEST_MAIN(MessageDialogTest)
#include "message_dialog_test.moc"
