// The error box: its text, the title it carries, and the one
// dispatch point that shows every error of a handler in it.

#include <QMessageBox>
#include <QTest>
#include <memory>
#include <stdexcept>

#include "app/modal_answerer.h"
#include "ui/application_title.h"
#include "ui/dispatch.h"
#include "ui/error_box.h"

namespace {

// What dispatch is given to run.
using Handler = void (*)();
void returnsNormally() {}
void throwsAStdException() {
  throw std::runtime_error("Invalid filename");
}
// An int does not derive from std::exception, so a handler for that type alone would let this one
// through.
void throwsSomethingElse() {
  throw 42;
}

}  // namespace

// Lets addColumn and QFETCH carry the function pointer in a QVariant. The macro specializes a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Handler)

class ErrorBoxTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test pairs a slot with its _data slot by name and runs it once per row, so the two must be
  // renamed together.
  void errorBoxText_data();
  void errorBoxText();
  void applicationTitle_data();
  void applicationTitle();
  void dispatchShowsErrorsInTheBox_data();
  void dispatchShowsErrorsInTheBox();
  void dispatchCallsTheHandlerInPlace();
};

// The rows pin a rule on the last byte alone: above "." (0x2E) a full stop is added, otherwise the
// text stays as it is. So "?" (0x3F) gains one, while "!" (0x21) and a tab (0x09) do not.
void ErrorBoxTest::errorBoxText_data() {
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QByteArray>("text");
  QTest::newRow("empty stays empty") << QByteArray("") << QByteArray("");
  QTest::newRow("letter") << QByteArray("Disk full") << QByteArray("Disk full.");
  QTest::newRow("digit") << QByteArray("I/O error 32") << QByteArray("I/O error 32.");
  QTest::newRow("full stop itself") << QByteArray("Done.") << QByteArray("Done.");
  QTest::newRow("hyphen 0x2D") << QByteArray("x-") << QByteArray("x-");
  QTest::newRow("slash 0x2F") << QByteArray("x/") << QByteArray("x/.");
  QTest::newRow("question mark") << QByteArray("Why?") << QByteArray("Why?.");
  QTest::newRow("exclamation mark") << QByteArray("Stop!") << QByteArray("Stop!");
  QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
  QTest::newRow("control character") << QByteArray("a\t") << QByteArray("a\t");
  // Bytes above 0x7F must compare unsigned.
  QTest::newRow("UTF-8 letter") << QByteArray("Ошибка") << QByteArray("Ошибка.");
  // Read as a signed char, 0xE9 is -23, below 0x2E, and the full stop would be lost.
  QTest::newRow("single high byte") << QByteArray("caf\xE9") << QByteArray("caf\xE9.");
}

void ErrorBoxTest::errorBoxText() {
  QFETCH(QByteArray, message);
  QFETCH(QByteArray, text);
  // Compared as bytes, since a lone 0xE9 is not valid UTF-8 and would not survive decoding to a
  // QString.
  QCOMPARE(QByteArray::fromStdString(ui::errorBoxText(message.toStdString())), text);
}

// The title is the part after the last slash, cut at its first dot, with every letter but the
// first lowered: "/opt/PROG.tar.gz" gives "PROG", then "Prog".
void ErrorBoxTest::applicationTitle_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  QTest::newRow("the program") << "/usr/bin/typetrial"
                               << "typetrial";
  QTest::newRow("first kept, rest lowered") << "/opt/TypeTrial"
                                            << "Typetrial";
  QTest::newRow("cut at the first dot") << "/opt/PROG.tar.gz"
                                        << "Prog";
  // Cutting at the dot before dropping the folder would leave "/a" here.
  QTest::newRow("dot in the folder ignored") << "/a.b/c.d/typetrial"
                                             << "typetrial";
  QTest::newRow("no folder") << "Tool.exe"
                             << "Tool";
  // The first dot is also the first character, so nothing remains.
  QTest::newRow("name starting with a dot") << "/x/.hidden"
                                            << "";
  QTest::newRow("non-ASCII") << "/x/ÉCOLE"
                             << "École";
}

void ErrorBoxTest::applicationTitle() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(ui::applicationTitle(path), title);
}

void ErrorBoxTest::dispatchShowsErrorsInTheBox_data() {
  QTest::addColumn<Handler>("handler");
  QTest::addColumn<QString>("shown");
  // An empty text stands for no box at all, and the test branches on it.
  QTest::newRow("no error, no box") << &returnsNormally << "";
  QTest::newRow("std::exception") << &throwsAStdException << "Invalid filename.";
  QTest::newRow("anything else") << &throwsSomethingElse << "Unknown error.";
}

void ErrorBoxTest::dispatchShowsErrorsInTheBox() {
  QFETCH(Handler, handler);
  QFETCH(QString, shown);
  // Must exist before dispatch runs, as the checks read the boxes it recorded.
  ModalAnswerer boxes;
  // dispatch returns true only for a handler that ended without an error.
  QCOMPARE(ui::dispatch(handler), shown.isEmpty());
  if (shown.isEmpty()) {
    QVERIFY(boxes.shown.isEmpty());
    return;
  }
  // A failed QCOMPARE leaves the function, so front() is not reached on an empty list.
  QCOMPARE(boxes.shown.size(), 1);
  const ModalAnswerer::Shown& box = boxes.shown.front();
  QCOMPARE(box.kind, ModalAnswerer::Kind::error);
  QCOMPARE(box.text, shown);
  QCOMPARE(box.title, ui::applicationTitle());
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// The handler is run where it is, never copied: a move-only one is taken,
// and what a mutable one changes stays changed.
void ErrorBoxTest::dispatchCallsTheHandlerInPlace() {
  auto calls = std::make_unique<int>(0);
  // Taken before the move; the int keeps its address and lives as long as the handler that then
  // owns it.
  int* const counted = calls.get();
  auto handler = [calls = std::move(calls), seen = 0]() mutable { *calls = ++seen; };
  QVERIFY(ui::dispatch(handler));
  QVERIFY(ui::dispatch(handler));
  QCOMPARE(*counted, 2);  // a copy each time would have counted 1 twice
}

QTEST_MAIN(ErrorBoxTest)
#include "error_box_test.moc"
