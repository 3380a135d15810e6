// The settings file's form against Qt's own IniFormat, which reads and
// writes it too: each reads what the other writes, and a value reads the
// same whoever wrote it. Then the values of a damaged or hand-edited file
// that it reads as none where Qt would read them through QDataStream.

#include <QBuffer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/settings_file.h"

namespace {

// Hands back whatever the map holds even when readSettingsFile reports failure. The flag reaches
// the caller only through read, so a call without it cannot tell a refused file from an empty one.
QSettings::SettingsMap readBytes(const QByteArray& bytes, bool* read = nullptr) {
  QBuffer buffer;
  // setData does nothing on an open QBuffer, so it comes before open.
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QSettings::SettingsMap map;
  const bool ok = readSettingsFile(buffer, map);
  if (read != nullptr) *read = ok;
  return map;
}

// An empty array stands for a failed write; sameAsQtsOwnForm checks for it before it compares
// anything.
QByteArray writtenBytes(const QSettings::SettingsMap& map) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!writeSettingsFile(buffer, map)) return {};
  return buffer.data();
}

}  // namespace

class SettingsFileTest : public QObject {
  Q_OBJECT

 private slots:
  void sameAsQtsOwnForm_data();
  void sameAsQtsOwnForm();
  void valuesQtReadsAsBinaryReadAsNone_data();
  void valuesQtReadsAsBinaryReadAsNone();
  void fileTooBigIsNotRead();

 private:
  // A path Qt has not seen in this process, so that it reads the file
  // afresh and not from what it holds of it.
  QString freshPath() { return dir_.filePath(QString::number(++files_) + QStringLiteral(".ini")); }
  QByteArray writtenByQt(const QString& key, const QVariant& value);
  QVariant readByQt(const QByteArray& bytes, const QString& key);

  QTemporaryDir dir_;
  // Counted up before use, so the names start at 1.ini. One test object runs all rows and the
  // count goes on: each row of sameAsQtsOwnForm takes three names, one for writtenByQt and two for
  // readByQt.
  int files_ = 0;
};

QByteArray SettingsFileTest::writtenByQt(const QString& key, const QVariant& value) {
  const QString path = freshPath();
  {
    // The inner scope matters: QSettings writes pending changes when it is destroyed, and the file
    // is read right after.
    QSettings qt(path, QSettings::IniFormat);
    qt.setValue(key, value);
  }
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QVariant SettingsFileTest::readByQt(const QByteArray& bytes, const QString& key) {
  const QString path = freshPath();
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  // Closing flushes what QFile still buffers, so that QSettings finds the whole text.
  file.close();
  return QSettings(path, QSettings::IniFormat).value(key);
}

void SettingsFileTest::sameAsQtsOwnForm_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QVariant>("value");
  const auto row = [](const char* name, const char* key, const QVariant& value) {
    QTest::newRow(name) << QString::fromUtf8(key) << value;
  };
  row("true", "history/keep", true);
  row("false", "history/keep", false);
  // The form stores no type for a number: Qt reads 42 back as the text "42". Hence the test
  // compares with Qt's reading, not with the value given here.
  row("a number", "a/n", 42);
  row("plain text", "files/recent", QStringLiteral("/home/me/lessons.txt"));
  row("blanks at the ends", "a/b", QStringLiteral("  two  "));
  // Bare in the file, a comma would part list items and a semicolon would start a comment.
  row("marks the form cuts at", "a/b", QStringLiteral("a,b;c=d"));
  row("quotes and backslashes", "a/b", QStringLiteral("say \"hi\" \\ \\\\ there\\"));
  row("control characters", "a/b", QStringLiteral("tab\there\nnew\r\x01\x1f\x7f end"));
  // \0 then "1b" must not read back as one escape \01b.
  row("NUL, then hex digits", "a/b",
      QString(QStringLiteral("a") + QChar(0) + QStringLiteral("1b")));
  row("a leading @", "a/b", QStringLiteral("@home"));
  row("a form, as text", "a/b", QStringLiteral("@Variant(x)"));
  row("text beyond ASCII", "a/b", QString::fromUtf8("Привет, мир \xF0\x9F\x98\x80 café"));
  row("an empty text", "a/b", QString());
  row("bytes that are not UTF-8", "files/recent", QByteArray("/tmp/caf\xE9 \xFF\x80.txt"));
  // An octal escape takes at most three digits, so this is a, NUL, 9, z. The length is given
  // because the NUL would otherwise end the array after a.
  row("bytes: NUL, then digits", "a/b", QByteArray("a\0009z", 4));
  row("bytes with a comma", "a/b", QByteArray("/a,b"));
  row("a list", "a/b",
      QStringList{QStringLiteral("a"), QStringLiteral("b, c"), QStringLiteral(" d "),
                  QStringLiteral("@e"), QString()});
  // One item leaves no comma in the file, so nothing there tells it from a single text.
  row("a list of one", "a/b", QStringList{QStringLiteral("only")});
  row("an empty list", "a/b", QStringList());
  row("a list of bytes", "files/recent",
      QVariantList{QByteArray("/a\xFF"), QByteArray("/b, c"), QByteArray("/d")});
  // Qt files such a key under [General], yet it must read back as plain top.
  row("a key without a group", "top", QStringLiteral("v"));
  // Qt writes such characters in keys as percent escapes, so the % itself needs one too.
  row("a key of odd characters", "my group/ä key%/x", QStringLiteral("v"));
}

void SettingsFileTest::sameAsQtsOwnForm() {
  QFETCH(QString, key);
  QFETCH(QVariant, value);
  const QByteArray ours = writtenBytes({{key, value}});
  const QByteArray qts = writtenByQt(key, value);
  QVERIFY(!ours.isEmpty() && !qts.isEmpty());
  // What the value is once on disk, by Qt's reading of its own writing.
  const QVariant reference = readByQt(qts, key);
  QVERIFY(reference.isValid() || value.toList().isEmpty());
  QCOMPARE(readBytes(qts).value(key), reference);
  QCOMPARE(readBytes(ours).value(key), reference);
  QCOMPARE(readByQt(ours, key), reference);
  // The key must survive its escaping as well, and no second entry may appear beside it.
  QCOMPARE(readBytes(ours).keys(), QStringList{key});
}

void SettingsFileTest::valuesQtReadsAsBinaryReadAsNone_data() {
  QTest::addColumn<QByteArray>("file");
  QTest::addColumn<QVariant>("read");
  // The damage that made QSettings reserve 51 GB: a string list claiming
  // 2^31 - 1 strings.
  QTest::newRow("a list claiming 2^31 strings")
      << QByteArray("[files]\nrecent=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n") << QVariant();
  // The file holds the four characters \x40, so the @ shows only once escapes are decoded.
  QTest::newRow("its @ escaped")
      << QByteArray(
             "[files]\nrecent=\\x40Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)"
             "\n")
      << QVariant();
  QTest::newRow("a date") << QByteArray("[files]\nrecent=@DateTime(\\0\\0\\0\\x10)\n")
                          << QVariant();
  QTest::newRow("a rectangle") << QByteArray("[files]\nrecent=@Rect(1 2 3 4)\n") << QVariant();
  // A refused item keeps its place as an invalid QVariant, so the list still has two items.
  QTest::newRow("among bytes")
      << QByteArray("[files]\nrecent=@ByteArray(/a), @Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n")
      << QVariant(QVariantList{QByteArray("/a"), QVariant()});
  QTest::newRow("a comment after the value")
      << QByteArray("; settings\n[files]\nrecent=/a.txt ; the last one\n")
      << QVariant(QStringLiteral("/a.txt"));
  QTest::newRow("Windows line ends")
      << QByteArray("[files]\r\nrecent=/a.txt\r\n") << QVariant(QStringLiteral("/a.txt"));
  QTest::newRow("a line without =") << QByteArray("[files]\nrecent\n") << QVariant();
}

void SettingsFileTest::valuesQtReadsAsBinaryReadAsNone() {
  QFETCH(QByteArray, file);
  QFETCH(QVariant, read);
  // value() gives an invalid QVariant both for a missing key and for one stored without a value,
  // so rows expecting none accept either.
  QCOMPARE(readBytes(file).value(QStringLiteral("files/recent")), read);
}

void SettingsFileTest::fileTooBigIsNotRead() {
  QByteArray file("[files]\nrecent=/a.txt\n");
  // The filler is one long comment line, so only the size can make the reader refuse. The file is
  // now over the limit by the 22 bytes of the first two lines.
  file += QByteArray(kMostSettingsFileBytes, ';');
  // Starts as true, so the false checked below must come from the reader.
  bool read = true;
  QVERIFY(readBytes(file, &read).isEmpty());
  QVERIFY(!read);
  // Cuts those 22 bytes off the filler, leaving exactly kMostSettingsFileBytes: a file right at
  // the limit is still read.
  file.chop(file.size() - kMostSettingsFileBytes);
  QCOMPARE(readBytes(file, &read).value(QStringLiteral("files/recent")),
           QVariant(QStringLiteral("/a.txt")));
  QVERIFY(read);
}

QTEST_GUILESS_MAIN(SettingsFileTest)
#include "settings_file_test.moc"
