// What the program reads back from its settings file, whatever the file
// holds. Open Recent: at most six files, values of the wrong type passed
// over, a name that is not UTF-8 opened again byte for byte, a file that is
// gone told and taken off. Keep History: true unless set to false.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/recent_files.h"
#include "app/remembered_settings.h"
#include "app/settings_file.h"
#include "modal_answerer.h"

namespace {

using Paths = std::vector<std::string>;

// The lines of an old list of twenty thousand files, /s/0.txt on.
QByteArray manyFiles(int count) {
  QByteArray list = "[files]\nrecent=";
  for (int i = 0; i < count; ++i)
    list += (i > 0 ? ", /s/" : "/s/") + QByteArray::number(i) + ".txt";
  return list + '\n';
}

void makeFile(const std::string& path) {
  std::ofstream(path) << "one\n";
}

}  // namespace

Q_DECLARE_METATYPE(Paths)

class RememberedSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();

  void readBoundedAndValidated_data();
  void readBoundedAndValidated();
  void mostRecentFirst();
  void nameNotUtf8IsOpenedAgain();
  void goneFileIsToldAndTakenOff();
  void keepHistoryUnlessFalse_data();
  void keepHistoryUnlessFalse();

 private:
  // Open Recent made afresh from the settings, as at start.
  std::unique_ptr<RecentFiles> recent() {
    return std::make_unique<RecentFiles>(
        &menu_, &menu_, [this](const std::string& path) { opened_.push_back(path); });
  }
  std::string inDir(const std::string& name) const {
    return dir_.path().toStdString() + '/' + name;
  }
  void writeSettings(const QByteArray& text);

  QTemporaryDir dir_;
  QMenu menu_;
  Paths opened_;
};

void RememberedSettingsTest::initTestCase() {
  QVERIFY(dir_.isValid());
  prepareSettings();
}

void RememberedSettingsTest::init() {
  opened_.clear();
  // Qt reads an empty file again whenever asked, whatever its time stamp.
  QSettings settings;
  settings.clear();
  settings.sync();
}

void RememberedSettingsTest::writeSettings(const QByteArray& text) {
  QFile file(QSettings().fileName());
  QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(file.write(text), text.size());
}

void RememberedSettingsTest::readBoundedAndValidated_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<Paths>("files");
  QTest::newRow("bytes, as written now")
      << QByteArray("[files]\nrecent=@ByteArray(/s/caf\\xe9.txt), @ByteArray(/s/b.txt)\n")
      << Paths{"/s/caf\xE9.txt", "/s/b.txt"};
  QTest::newRow("text, as written before")
      << QByteArray("[files]\nrecent=/s/a.txt, /s/\xD0\xB6.txt\n")
      << Paths{"/s/a.txt", "/s/\xD0\xB6.txt"};
  QTest::newRow("one text, as written before")
      << QByteArray("[files]\nrecent=/s/a.txt\n") << Paths{"/s/a.txt"};
  // Regression: each was a menu item.
  QTest::newRow("twenty thousand files")
      << manyFiles(20'000)
      << Paths{"/s/0.txt", "/s/1.txt", "/s/2.txt", "/s/3.txt", "/s/4.txt", "/s/5.txt"};
  // Regression: QSettings reserved 51 GB for it and the sanitizer build
  // aborted, here or at the first write of any setting.
  QTest::newRow("a list claiming 2^31 files")
      << QByteArray("[files]\nrecent=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n") << Paths{};
  QTest::newRow("the same claim in another setting")
      << QByteArray(
             "[files]\nrecent=/s/"
             "a.txt\n[history]\nkeep=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n")
      << Paths{"/s/a.txt"};
  QTest::newRow("a number") << QByteArray("[files]\nrecent=42\n") << Paths{};
  QTest::newRow("a rectangle") << QByteArray("[files]\nrecent=@Rect(1 2 3 4)\n") << Paths{};
  QTest::newRow("an empty list") << QByteArray("[files]\nrecent=@Invalid()\n") << Paths{};
  QTest::newRow("wrong items among right ones")
      << QByteArray(
             "[files]\nrecent=relative.txt, /s/a.txt, @Size(1 2), , /s/a.txt, "
             "@ByteArray(/s/b\\0c), "
             "@Variant(\\0\\0\\0\\x2\\0\\0\\0\\0\\x1), @ByteArray(/s/d.txt)\n")
      << Paths{"/s/a.txt", "/s/d.txt"};
  QTest::newRow("a file too big to be ours")
      << QByteArray("[files]\nrecent=/s/a.txt\n;" + QByteArray(kMostSettingsFileBytes, ' '))
      << Paths{};
}

void RememberedSettingsTest::readBoundedAndValidated() {
  QFETCH(QByteArray, settings);
  QFETCH(Paths, files);
  writeSettings(settings);
  const auto offered = recent();
  QCOMPARE(RecentFiles::files(), files);
  const qsizetype items = files.empty() ? 1 : static_cast<qsizetype>(files.size());
  QCOMPARE(menu_.actions().size(), items);
  QCOMPARE(menu_.actions().constFirst()->isEnabled(), !files.empty());

  // Writing reads the whole file again: it must go as well.
  offered->remember("/s/new.txt");
  files.insert(files.begin(), "/s/new.txt");
  if (files.size() > RecentFiles::kMostFiles) files.resize(RecentFiles::kMostFiles);
  QCOMPARE(RecentFiles::files(), files);
}

void RememberedSettingsTest::mostRecentFirst() {
  const auto offered = recent();
  for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "b"}) offered->remember(inDir(name));
  QCOMPARE(RecentFiles::files(),
           (Paths{inDir("b"), inDir("g"), inDir("f"), inDir("e"), inDir("d"), inDir("c")}));
  QCOMPARE(menu_.actions().constFirst()->text(), QStringLiteral("&1 b"));
  QCOMPARE(menu_.actions().constFirst()->toolTip(), QString::fromStdString(inDir("b")));
  // Relative to the working directory, and kept absolute.
  const std::string here = std::filesystem::current_path().string();
  offered->remember("./x/../a&b.txt");
  QCOMPARE(RecentFiles::files().front(), here + "/a&b.txt");
  QCOMPARE(menu_.actions().constFirst()->text(), QStringLiteral("&1 a&&b.txt"));
}

// Regression: the name was kept as text with U+FFFD in it, and Open Recent
// then said "File not found." for a file that was there.
void RememberedSettingsTest::nameNotUtf8IsOpenedAgain() {
  const std::string latin1 = inDir("caf\xE9.txt");
  makeFile(latin1);
  recent()->remember(latin1);
  QFile file(QSettings().fileName());
  QVERIFY(file.open(QIODevice::ReadOnly));
  QVERIFY2(file.readAll().contains("recent=@ByteArray("), "kept as bytes");

  const auto offered = recent();
  QCOMPARE(RecentFiles::files(), Paths{latin1});
  menu_.actions().constFirst()->trigger();
  QCOMPARE(opened_, Paths{latin1});
  std::filesystem::remove(latin1);  // a name QTemporaryDir cannot spell
}

void RememberedSettingsTest::goneFileIsToldAndTakenOff() {
  const std::string gone = inDir("gone.txt");
  const std::string kept = inDir("kept.txt");
  makeFile(gone);
  makeFile(kept);
  const auto offered = recent();
  offered->remember(kept);
  offered->remember(gone);
  QVERIFY(std::filesystem::remove(gone));

  ModalAnswerer answerer;
  menu_.actions().constFirst()->trigger();
  QTRY_COMPARE(answerer.shown.size(), 1);
  QCOMPARE(answerer.shown[0].kind, ModalAnswerer::Kind::message);
  QCOMPARE(answerer.shown[0].text,
           QString::fromStdString(gone) +
               QStringLiteral(" is no longer there; it is taken off Open Recent."));
  QVERIFY(opened_.empty());
  QCOMPARE(RecentFiles::files(), Paths{kept});
  QCOMPARE(RecentFiles::files(), Paths{kept});
  QCOMPARE(menu_.actions().size(), 1);

  menu_.actions().constFirst()->trigger();
  QCOMPARE(opened_, Paths{kept});
  QCOMPARE(answerer.shown.size(), 1);
}

void RememberedSettingsTest::keepHistoryUnlessFalse_data() {
  QTest::addColumn<QByteArray>("settings");
  QTest::addColumn<bool>("keep");
  QTest::newRow("never set") << QByteArray() << true;
  QTest::newRow("false") << QByteArray("[history]\nkeep=false\n") << false;
  QTest::newRow("true") << QByteArray("[history]\nkeep=true\n") << true;
  // Qt would read these as false.
  QTest::newRow("a list") << QByteArray("[history]\nkeep=false, false\n") << true;
  QTest::newRow("a number") << QByteArray("[history]\nkeep=0\n") << true;
  QTest::newRow("binary") << QByteArray("[history]\nkeep=@Variant(\\0\\0\\0\\x1\\0\\0)\n") << true;
}

void RememberedSettingsTest::keepHistoryUnlessFalse() {
  QFETCH(QByteArray, settings);
  QFETCH(bool, keep);
  writeSettings(settings);
  QCOMPARE(rememberedKeepHistory(), keep);
  rememberKeepHistory(!keep);
  QCOMPARE(rememberedKeepHistory(), !keep);
}

QTEST_MAIN(RememberedSettingsTest)
#include "remembered_settings_test.moc"
