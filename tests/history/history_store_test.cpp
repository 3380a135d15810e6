#include <unistd.h>
#include <QBuffer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "history/character_speed.h"
#include "history/csv_export.h"
#include "history/history_store.h"
#include "history/history_table_model.h"
#include "os/child_process.h"

using history::HistoryStore;
using history::TrialRecord;

namespace {

// A trial of known values: "abc" typed in 1.50 s with one miss of 'b'.
TrialRecord knownTrial() {
  TrialRecord trial;
  trial.finished = QDateTime(QDate(2026, 12, 1), QTime(9, 30, 15, 250), Qt::UTC);
  trial.samplePath = QStringLiteral("lessons.txt");
  trial.line = 3;
  trial.sampleBytes = QByteArrayLiteral("abc");
  trial.characters = 3;
  trial.ticks = 150;
  trial.cps = 2;
  trial.accuracy = 0.75;
  trial.corrections = 1;
  trial.characterMisses = {{U'a', {1, 0}}, {U'b', {2, 1}}, {U'c', {1, 0}}};
  trial.keyIntervals = {{U'b', {std::chrono::milliseconds(700), 1}},
                        {U'c', {std::chrono::milliseconds(250), 1}}};
  return trial;
}

// A reading connection of the test's own, apart from the store's.
class Reader {
 public:
  explicit Reader(const QString& path) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    db.open();
  }
  ~Reader() {
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
  }
  QVariant value(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    if (!query.exec(sql) || !query.next()) return {};
    return query.value(0);
  }
  QList<QVariant> row(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(name_));
    QList<QVariant> values;
    if (query.exec(sql) && query.next()) {
      for (int i = 0; i < query.record().count(); ++i) values << query.value(i);
    }
    return values;
  }
  QSqlDatabase db() { return QSqlDatabase::database(name_); }

 private:
  QString name_ = QStringLiteral("reader");
};

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class HistoryStoreTest : public QObject {
  Q_OBJECT

 private slots:
  void recordsTheTrialsNumbers();
  void excerptAndDigestFollowTheSample();
  void pathIsInTheUsersDataFolder();
  void offCreatesNoFile();
  void refusalIsToldOnce_data();
  void refusalIsToldOnce();
  void readOnlyFolderIsToldOnce();
  void twoInstancesLoseNoTrial();
  void migratesEveryOlderVersion_data();
  void migratesEveryOlderVersion();
  void newerVersionIsLeftAlone();
  void tableSortsAndTotals();
  void weaknessOfEachCharacter();
  void csvQuotesFields();

 private:
  QTemporaryDir dir_;
};

void HistoryStoreTest::recordsTheTrialsNumbers() {
  const QString path = dir_.filePath(QStringLiteral("known/history.sqlite"));
  {
    HistoryStore store(path);
    QVERIFY(!QFile::exists(path));  // nothing before the first trial
    QCOMPARE(store.record(knownTrial()), std::nullopt);
  }
  Reader reader(path);
  const QList<QVariant> row = reader.row(QStringLiteral(
      "SELECT finished_utc, sample_path, line, sample_sha256, sample_excerpt, characters, ticks,"
      " cps, wpm, accuracy, corrections FROM trials"));
  QCOMPARE(row.size(), 11);
  QCOMPARE(row[0].toString(), QStringLiteral("2026-12-01T09:30:15.250Z"));
  QCOMPARE(row[1].toString(), QDir::current().absoluteFilePath(QStringLiteral("lessons.txt")));
  QCOMPARE(row[2].toInt(), 3);
  // SHA-256 of "abc", the FIPS 180-2 example.
  QCOMPARE(row[3].toString(),
           QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
  QCOMPARE(row[4].toString(), QStringLiteral("abc"));
  QCOMPARE(row[5].toInt(), 3);
  QCOMPARE(row[6].toInt(), 150);
  QCOMPARE(row[7].toDouble(), 2.0);
  QCOMPARE(row[8].toDouble(), 24.0);  // 2 cps * 60 / 5
  QCOMPARE(row[9].toDouble(), 0.75);
  QCOMPARE(row[10].toInt(), 1);
  QCOMPARE(reader.row(QStringLiteral("SELECT due, missed, key_seconds, keys_timed FROM"
                                     " trial_characters WHERE character = 'b'")),
           (QList<QVariant>{2, 1, 0.7, 1}));
  // a was the first key: due, and not timed
  QCOMPARE(reader.row(QStringLiteral("SELECT key_seconds, keys_timed FROM sample_characters"
                                     " WHERE character = 'a'")),
           (QList<QVariant>{0.0, 0}));
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters")).toInt(), 3);
  QCOMPARE(reader.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
  QCOMPARE(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
}

void HistoryStoreTest::excerptAndDigestFollowTheSample() {
  const QString path = dir_.filePath(QStringLiteral("excerpt.sqlite"));
  // 300 two-byte letters: the excerpt is 200 of them, 400 bytes.
  QByteArray cyrillic;
  for (int i = 0; i < 300; ++i) cyrillic += "\xD0\xAF";
  {
    HistoryStore store(path);
    TrialRecord trial = knownTrial();
    trial.sampleBytes = cyrillic;
    store.record(trial);
    store.record(trial);  // the same array again: the digest taken before
    trial.sampleBytes = QByteArrayLiteral("abc");
    store.record(trial);
  }
  Reader reader(path);
  QSqlQuery rows(reader.db());
  QVERIFY(
      rows.exec(QStringLiteral("SELECT sample_excerpt, sample_sha256 FROM trials ORDER BY id")));
  QList<QPair<QString, QString>> read;
  while (rows.next()) read.append({rows.value(0).toString(), rows.value(1).toString()});
  QCOMPARE(read.size(), 3);
  QCOMPARE(read[0].first, QString(200, QChar(0x042F)));
  QCOMPARE(read[0].second, history::sampleDigest(cyrillic));
  QCOMPARE(read[1].second, read[0].second);
  QCOMPARE(read[2].first, QStringLiteral("abc"));
  QCOMPARE(read[2].second, history::sampleDigest("abc"));
}

void HistoryStoreTest::pathIsInTheUsersDataFolder() {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", "/tmp/data-home");
  QCOMPARE(history::defaultHistoryPath(),
           QStringLiteral("/tmp/data-home/typetrial/history.sqlite"));
  qunsetenv("XDG_DATA_HOME");
  QCOMPARE(history::defaultHistoryPath(),
           QDir::homePath() + QStringLiteral("/.local/share/typetrial/history.sqlite"));
  if (!saved.isNull()) qputenv("XDG_DATA_HOME", saved);
}

void HistoryStoreTest::offCreatesNoFile() {
  const QString path = dir_.filePath(QStringLiteral("off/history.sqlite"));
  HistoryStore store(path);
  store.setEnabled(false);
  QCOMPARE(store.record(knownTrial()), std::nullopt);
  QVERIFY(!QFileInfo::exists(QFileInfo(path).absolutePath()));
}

void HistoryStoreTest::refusalIsToldOnce_data() {
  QTest::addColumn<QString>("kind");
  QTest::newRow("a corrupt file") << QStringLiteral("corrupt");
  QTest::newRow("a database locked by another") << QStringLiteral("locked");
  QTest::newRow("a folder where the file should be") << QStringLiteral("folder");
}

void HistoryStoreTest::refusalIsToldOnce() {
  QFETCH(QString, kind);
  const QString path = dir_.filePath(kind + QStringLiteral("/history.sqlite"));
  QDir().mkpath(QFileInfo(path).absolutePath());
  std::unique_ptr<Reader> locker;
  if (kind == QStringLiteral("corrupt")) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
  } else if (kind == QStringLiteral("locked")) {
    { HistoryStore(path).record(knownTrial()); }
    locker = std::make_unique<Reader>(path);
    QSqlQuery(locker->db()).exec(QStringLiteral("BEGIN EXCLUSIVE"));
  } else {
    QDir().mkpath(path);
  }
  const QByteArray before = contents(path);

  HistoryStore store(path);
  store.setBusyTimeout(100);
  const std::optional<QString> first = store.record(knownTrial());
  QVERIFY(first);
  QVERIFY2(first->startsWith(QStringLiteral("The history cannot be written to ") + path),
           qPrintable(*first));
  QCOMPARE(store.record(knownTrial()), std::nullopt);  // told once
  QCOMPARE(contents(path), before);
  if (locker) {
    QSqlQuery(locker->db()).exec(QStringLiteral("ROLLBACK"));
    locker.reset();
    // Free again: the next trial is written, and nothing more is told.
    QCOMPARE(store.record(knownTrial()), std::nullopt);
    QCOMPARE(Reader(path).value(QStringLiteral("SELECT count(*) FROM trials")).toInt(), 2);
  }
}

void HistoryStoreTest::readOnlyFolderIsToldOnce() {
  const QString folder = dir_.filePath(QStringLiteral("readonly"));
  QDir().mkpath(folder);
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
  QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) | QFileDevice::ExeOther);
  const QString path = folder + QStringLiteral("/sub/history.sqlite");
  const std::string outcome = os::fixture::inChild([&] {
    os::fixture::becomeNobody();
    HistoryStore store(path);
    const std::optional<QString> first = store.record(knownTrial());
    const std::optional<QString> second = store.record(knownTrial());
    return (first ? first->toStdString() : std::string("written")) + " | " +
           (second ? "told again" : "quiet");
  });
  QVERIFY2(outcome.starts_with("The history cannot be written to " + path.toStdString()),
           outcome.c_str());
  QVERIFY2(outcome.ends_with(" | quiet"), outcome.c_str());
  QVERIFY(QDir(folder).isEmpty());
}

void HistoryStoreTest::twoInstancesLoseNoTrial() {
  const QString path = dir_.filePath(QStringLiteral("two/history.sqlite"));
  constexpr int kEach = 200;
  const auto writer = [&](int instance) {
    return [=] {
      HistoryStore store(path);
      for (int i = 0; i < kEach; ++i) {
        TrialRecord trial = knownTrial();
        trial.line = instance * 1000 + i;
        if (auto error = store.record(trial))
          return "trial " + std::to_string(i) + ": " + error->toStdString();
      }
      return std::string("all written");
    };
  };
  os::fixture::ChildProcess first(writer(1));
  os::fixture::ChildProcess second(writer(2));
  for (os::fixture::ChildProcess* child : {&first, &second}) {
    const std::string outcome = child->wait();
    QVERIFY2(outcome == "all written", outcome.c_str());
  }
  Reader reader(path);
  QCOMPARE(reader.value(QStringLiteral("SELECT count(DISTINCT line) FROM trials")).toInt(),
           2 * kEach);
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters")).toInt(),
           2 * kEach * 3);
  QCOMPARE(reader.value(QStringLiteral("SELECT due FROM sample_characters WHERE character = 'b'"))
               .toInt(),
           2 * kEach * 2);
}

// Files as each older version of the program left them, with a trial in
// them: brought to this version, the old trial kept and the new one recorded
// in full, the old characters untimed.
void HistoryStoreTest::migratesEveryOlderVersion_data() {
  QTest::addColumn<int>("version");
  QTest::addColumn<QStringList>("schema");
  const QString trials = QStringLiteral(
      "CREATE TABLE trials (id INTEGER PRIMARY KEY, finished_utc TEXT NOT NULL,"
      " sample_path TEXT NOT NULL, line INTEGER NOT NULL, sample_sha256 TEXT NOT NULL,"
      " sample_excerpt TEXT NOT NULL, characters INTEGER NOT NULL, ticks INTEGER NOT NULL,"
      " cps REAL NOT NULL, wpm REAL NOT NULL, accuracy REAL NOT NULL, corrections INTEGER NOT "
      "NULL)");
  const QString oldTrial = QStringLiteral(
      "INSERT INTO trials VALUES (7, '2026-11-01T08:00:00.000Z', '/old.txt', 1,"
      " 'ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad', 'old', 10, 500,"
      " 2, 24, 1, 0)");
  // The first version: the trials alone.
  QTest::newRow("version 1") << 1 << QStringList{trials, oldTrial};
  // The second: each character's misses per trial and per sample.
  QTest::newRow("2")
      << 2
      << QStringList{
             trials,
             QStringLiteral("CREATE TABLE trial_characters (trial_id INTEGER NOT NULL"
                            " REFERENCES trials(id) ON DELETE CASCADE, character TEXT NOT NULL,"
                            " due INTEGER NOT NULL, missed INTEGER NOT NULL,"
                            " PRIMARY KEY (trial_id, character)) WITHOUT ROWID"),
             QStringLiteral("CREATE TABLE sample_characters (sample_sha256 TEXT NOT NULL,"
                            " character TEXT NOT NULL, due INTEGER NOT NULL, missed INTEGER"
                            " NOT NULL, PRIMARY KEY (sample_sha256, character)) WITHOUT ROWID"),
             QStringLiteral(
                 "CREATE INDEX trials_by_sample ON trials (sample_sha256, finished_utc)"),
             QStringLiteral("CREATE INDEX trials_by_time ON trials (finished_utc)"),
             oldTrial,
             QStringLiteral("INSERT INTO trial_characters VALUES (7, 'b', 3, 2)"),
             QStringLiteral("INSERT INTO sample_characters VALUES"
                            " ('ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410"
                            "ff61f20015ad', 'b', 3, 2)"),
         };
}

void HistoryStoreTest::migratesEveryOlderVersion() {
  QFETCH(int, version);
  QFETCH(QStringList, schema);
  QVERIFY(version < history::kSchemaVersion);
  const QString path = dir_.filePath(QStringLiteral("v%1.sqlite").arg(version));
  {
    Reader old(path);
    QSqlQuery query(old.db());
    for (const QString& statement : schema) QVERIFY2(query.exec(statement), qPrintable(statement));
    QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)));
  }
  QCOMPARE(HistoryStore(path).record(knownTrial()), std::nullopt);
  Reader reader(path);
  QCOMPARE(reader.value(QStringLiteral("PRAGMA user_version")).toInt(), history::kSchemaVersion);
  QCOMPARE(
      reader.value(QStringLiteral("SELECT group_concat(sample_excerpt) FROM trials")).toString(),
      QStringLiteral("old,abc"));
  QCOMPARE(reader.value(QStringLiteral("SELECT count(*) FROM trial_characters WHERE trial_id = 8"))
               .toInt(),
           3);
  QCOMPARE(reader.row(QStringLiteral("SELECT due, missed, key_seconds, keys_timed FROM"
                                     " trial_characters WHERE trial_id = 8 AND character = 'c'")),
           (QList<QVariant>{1, 0, 0.25, 1}));
  // Both trials were of "abc": the sample's sums hold the old misses, untimed.
  const QList<QVariant> bOfTheSample{version == 1 ? 2 : 5, version == 1 ? 1 : 3, 0.7, 1};
  QCOMPARE(reader.row(QStringLiteral("SELECT due, missed, key_seconds, keys_timed FROM"
                                     " sample_characters WHERE character = 'b'")),
           bOfTheSample);
}

void HistoryStoreTest::newerVersionIsLeftAlone() {
  const QString path = dir_.filePath(QStringLiteral("v99.sqlite"));
  { QSqlQuery(Reader(path).db()).exec(QStringLiteral("PRAGMA user_version = 99")); }
  const QByteArray before = contents(path);
  const std::optional<QString> error = HistoryStore(path).record(knownTrial());
  QVERIFY(error);
  QVERIFY2(error->contains(QStringLiteral("newer version (99)")), qPrintable(*error));
  QCOMPARE(contents(path), before);
}

// Over every sample: a's share missed is the largest, b the slowest, c the
// fastest and never missed, d half as weak both ways; and nothing for a
// history that is not there, which stays so.
void HistoryStoreTest::weaknessOfEachCharacter() {
  using std::chrono::milliseconds;
  const QString path = dir_.filePath(QStringLiteral("weakness.sqlite"));
  {
    HistoryStore store(path);
    TrialRecord trial = knownTrial();
    trial.characterMisses = {{U'a', {2, 1}}, {U'b', {1, 0}}, {U'c', {1, 0}}, {U'd', {2, 0}}};
    trial.keyIntervals = {{U'b', {milliseconds(300), 1}},
                          {U'c', {milliseconds(100), 1}},
                          {U'd', {milliseconds(200), 1}}};
    QCOMPARE(store.record(trial), std::nullopt);
    trial.sampleBytes = QByteArrayLiteral("another");
    trial.characterMisses = {{U'd', {2, 1}}};
    trial.keyIntervals = {{U'd', {milliseconds(200), 1}}};
    QCOMPARE(store.record(trial), std::nullopt);
  }
  const std::map<char32_t, double> weakness = history::characterWeakness(path);
  const std::map<char32_t, double> expected{{U'a', 1}, {U'b', 1}, {U'c', 0}, {U'd', 0.5}};
  QCOMPARE(weakness.size(), expected.size());
  for (const auto& [character, share] : expected) {
    QVERIFY2(std::abs(weakness.at(character) - share) < 1e-9,
             qPrintable(QString(QChar(character))));
  }
  const QString none = dir_.filePath(QStringLiteral("none.sqlite"));
  QVERIFY(history::characterWeakness(none).empty());
  QVERIFY(!QFile::exists(none));
}

void HistoryStoreTest::tableSortsAndTotals() {
  const QString path = dir_.filePath(QStringLiteral("table.sqlite"));
  {
    HistoryStore store(path);
    const double rates[] = {2, 5, 3, 4};
    for (int i = 0; i < 4; ++i) {
      TrialRecord trial = knownTrial();
      trial.finished = trial.finished.addDays(i);
      trial.cps = rates[i];
      if (i == 3) trial.sampleBytes = QByteArrayLiteral("other");
      store.record(trial);
    }
  }
  QVERIFY(!history::openHistoryDatabase(path, QStringLiteral("table")));
  {
    history::HistoryTableModel model(QStringLiteral("table"));
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.index(0, history::HistoryTableModel::wpm).data().toString(),
             QStringLiteral("48.0"));  // newest
    model.sort(history::HistoryTableModel::wpm, Qt::AscendingOrder);
    QCOMPARE(model.index(0, history::HistoryTableModel::wpm).data().toString(),
             QStringLiteral("24.0"));
    model.setSampleDigest(history::sampleDigest("abc"));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.headerData(history::HistoryTableModel::accuracy, Qt::Horizontal).toString(),
             QStringLiteral("Accuracy"));
    QCOMPARE(model.index(0, history::HistoryTableModel::accuracy).data().toString(),
             QStringLiteral("75.0 %"));

    const history::HistoryTotals totals =
        history::historyTotals(QStringLiteral("table"), history::sampleDigest("abc"));
    QCOMPARE(totals.trials, 3);
    QCOMPARE(totals.ticks, 450);
    QCOMPARE(totals.bestWpm, 60.0);
    QCOMPARE(totals.medianWpm, 36.0);  // of 24, 60, 36
    const auto missed = history::mostMissed(QStringLiteral("table"), QString(), 10);
    QCOMPARE(missed.size(), 1);  // only 'b' was ever missed
    QCOMPARE(missed[0].character, QStringLiteral("b"));
    QCOMPARE(missed[0].due, 8);
    QCOMPARE(missed[0].missed, 4);
  }
  QSqlDatabase::database(QStringLiteral("table"), false).close();
  QSqlDatabase::removeDatabase(QStringLiteral("table"));
}

void HistoryStoreTest::csvQuotesFields() {
  QStandardItemModel model(2, 2);
  model.setHorizontalHeaderLabels({QStringLiteral("Sample"), QStringLiteral("Say \"hi\"")});
  model.setItem(0, 0, new QStandardItem(QStringLiteral("one, two")));
  model.setItem(0, 1, new QStandardItem(QStringLiteral("she said \"no\"")));
  model.setItem(1, 0, new QStandardItem(QStringLiteral("line\nbreak\r")));
  model.setItem(1, 1, new QStandardItem(QStringLiteral("\u042F plain")));
  QBuffer out;
  out.open(QIODevice::WriteOnly);
  QVERIFY(history::writeCsv(model, out));
  QCOMPARE(QString::fromUtf8(out.data()), QStringLiteral("Sample,\"Say \"\"hi\"\"\"\r\n"
                                                         "\"one, two\",\"she said \"\"no\"\"\"\r\n"
                                                         "\"line\nbreak\r\",\u042F plain\r\n"));
}

QTEST_GUILESS_MAIN(HistoryStoreTest)
#include "history_store_test.moc"
