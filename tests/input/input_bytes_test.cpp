// The input box's text as local bytes, kept from one change to the next.

#include <QTest>
#include <string>

#include "input/input_bytes.h"
#include "ui/local_text.h"

class InputBytesTest : public QObject {
  Q_OBJECT

 private slots:
  void bytesFollowEveryEdit();
};

void InputBytesTest::bytesFollowEveryEdit() {
  // Kept key by key, the bytes must be those of the whole text converted
  // afresh, whatever the edit.
  const QString pair = QString::fromUtf8("\U0001F600");
  const QList<QString> edits = {
      QStringLiteral("П"),
      QStringLiteral("Пр"),
      QStringLiteral("При"),                // typed
      QStringLiteral("Пр"),                 // BackSpace
      QStringLiteral("Пр") + pair,          // a pair at once
      QStringLiteral("Пр") + pair.front(),  // half of it, as an odd edit could leave
      QStringLiteral("Пр") + pair,          // and the rest
      QStringLiteral("Пр") + pair.front(),  // its second half taken
      QStringLiteral("Пр"),
      QStringLiteral("Пxр"),  // typed in the middle
      QStringLiteral("Пxрy"),
      QStringLiteral("z"),  // all selected and replaced
      QString(),
      QStringLiteral("a & b"),  // cleared, then typed again
  };
  input::InputBytes bytes;
  for (const QString& text : edits) {
    QCOMPARE(bytes.update(text), ui::toLocalBytes(text));
  }
}

QTEST_MAIN(InputBytesTest)
#include "input_bytes_test.moc"
