// Sample > Drill Weak Keys in the window "Write", over histories made with
// the store's own API: the drill holds the keys the history finds weak far
// more often than the words it is drawn from, the file's own words when it
// has enough, the word list's else; it is recorded as a drill under its own
// digest, the window History shows it, and every drill is new.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/remembered_settings.h"
#include "core/typing_accuracy.h"
#include "fake_clock.h"
#include "history/character_records.h"
#include "history/history_store.h"
#include "lessons/drill.h"
#include "lessons/word_list.h"
#include "modal_answerer.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

const QString kCheck = QStringLiteral("check");

// A sample file of one line, too few words for a drill of its own.
constexpr char kShortSample[] = "The quick brown fox jumps over the lazy dog\n";
// Forty-odd different words, a few of them holding q and z.
constexpr char kWordyText[] =
    "Quiet zebras graze on the open plain while a dozen curious quail sit by the river bank\n"
    "and the wizard quickly hands a frozen quince to every puzzled traveller who passes his\n"
    "little hut near the old bridge where children play games until evening comes along\n";

// How a character fared in each of the history's trials.
struct Slip {
  char32_t character;
  int due;
  int missed;
  int slowMs = 0;  // its keys' mean interval, for a history that times keys; 0: none
};
using Slips = std::vector<Slip>;

// The trials a history holds: twenty on the short sample, every letter of
// it due and a few of them missed or slow as slips has them.
void fillHistory(const QString& path, const Slips& slips) {
  {
    history::HistoryStore store(QFile::encodeName(path), QStringLiteral("drill-test-store"));
    for (int trial = 0; trial < 20; ++trial) {
      history::TrialRecord record;
      record.samplePath = QStringLiteral("/tmp/sample.txt");
      record.sampleBytes = QByteArray(kShortSample).trimmed();
      record.characters = record.sampleBytes.size();
      record.ticks = 1000;
      record.cps = static_cast<double>(record.characters) / 10;
      for (const char32_t c : trial::codePoints(record.sampleBytes.toStdString())) {
        ++record.characterMisses[c].due;
      }
      for (const Slip& slip : slips) {
        record.characterMisses[slip.character] = {static_cast<std::uint64_t>(slip.due),
                                                  static_cast<std::uint64_t>(slip.missed)};
      }
      QCOMPARE(store.write(record).result, history::WriteOutcome::Result::written);
    }
  }
  bool timed = false;
  for (const Slip& slip : slips) timed = timed || slip.slowMs > 0;
  if (!timed) return;
  // As the history is once it times keys: every key 150 ms but the slow ones.
  // A schema of before has no such columns yet: they are added as it will
  // have them.
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    db.setDatabaseName(path);
    QVERIFY(db.open());
    QSqlQuery query(db);
    QStringList columns;
    QVERIFY(query.exec(QStringLiteral("SELECT name FROM pragma_table_info('trial_characters')")));
    while (query.next()) columns << query.value(0).toString();
    const QString timedColumn = QLatin1String(history::kTimedColumn);
    const QString secondsColumn = QLatin1String(history::kIntervalColumn);
    if (!columns.contains(timedColumn)) {
      QVERIFY(query.exec(
          QStringLiteral("ALTER TABLE trial_characters ADD COLUMN %1 INTEGER NOT NULL DEFAULT 0")
              .arg(timedColumn)));
      QVERIFY(query.exec(
          QStringLiteral("ALTER TABLE trial_characters ADD COLUMN %1 REAL NOT NULL DEFAULT 0")
              .arg(secondsColumn)));
    }
    QVERIFY(query.exec(QStringLiteral("UPDATE trial_characters SET %1 = due, %2 = 0.150 * due")
                           .arg(timedColumn, secondsColumn)));
    for (const Slip& slip : slips) {
      if (slip.slowMs == 0) continue;
      query.prepare(QStringLiteral("UPDATE trial_characters SET %1 = ? * due WHERE character = ?")
                        .arg(secondsColumn));
      query.addBindValue(slip.slowMs / 1000.0);
      query.addBindValue(QString::fromUcs4(&slip.character, 1));
      QVERIFY(query.exec());
    }
  }
  QSqlDatabase::removeDatabase(kCheck);
}

std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) text.append(word).push_back('\n');
  return text;
}

}  // namespace

Q_DECLARE_METATYPE(Slips)

class DrillTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void weakKeysComeFarMoreOften_data();
  void weakKeysComeFarMoreOften();
  void drillIsRecordedAndShownInTheHistory();
  void everyDrillIsNewAndLinesComeBack();

 private:
  QString historyPath() const { return data_.filePath(QStringLiteral("typetrial/history.sqlite")); }
  void startOn(const QByteArray& text);
  void drill();
  QString corner() const { return window_->findChild<QLabel*>(QStringLiteral("corner"))->text(); }
  std::string shownSample() const { return controls_->sample->shownText().toStdString(); }

  QTemporaryDir home_;
  QTemporaryDir data_;
  QTemporaryDir work_;
  FakeClock clock_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void DrillTest::initTestCase() {
  prepareSettings();
  QVERIFY(home_.isValid() && data_.isValid() && work_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
}

void DrillTest::init() {
  answerer_ = std::make_unique<ModalAnswerer>();
}

void DrillTest::cleanup() {
  controls_.reset();
  window_.reset();
  answerer_.reset();
  QDir(data_.path()).removeRecursively();
  QDir().mkpath(data_.path());
}

void DrillTest::startOn(const QByteArray& text) {
  const QString path = work_.filePath(QStringLiteral("sample.txt"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  window_->loadSample(path.toStdString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void DrillTest::drill() {
  for (QAction* each : window_->findChild<QMenu*>(QStringLiteral("sample"))->actions()) {
    if (each->text() == QStringLiteral("&Drill Weak Keys")) return each->trigger();
  }
  QFAIL("no Sample > Drill Weak Keys");
}

void DrillTest::weakKeysComeFarMoreOften_data() {
  QTest::addColumn<Slips>("slips");
  QTest::addColumn<bool>("wordyFile");
  QTest::addColumn<QString>("weak");      // as the corner tells them
  QTest::addColumn<double>("leastGain");  // their share in the drill over that in the words

  QTest::newRow("no history: the home row and q z x")
      << Slips{} << false << QStringLiteral("a s d f j k l q z x") << 1.5;
  // Two slips in four on z are a weak key, one in six on x too, as the third
  // missed most; one in twenty on e is not.
  QTest::newRow("slips on q and z")
      << Slips{{U'q', 20, 10}, {U'z', 4, 2}, {U'x', 6, 1}, {U'e', 20, 1}} << false
      << QStringLiteral("q z x") << 3.0;
  QTest::newRow("one weak key") << Slips{{U'j', 10, 5}} << false << QStringLiteral("j") << 3.0;
  // Already a third of every text: three times as often cannot be.
  QTest::newRow("common letters missed") << Slips{{U'e', 40, 10}, {U't', 40, 10}, {U'a', 40, 10}}
                                         << false << QStringLiteral("a e t") << 1.8;
  QTest::newRow("slow keys, in a history that times them")
      << Slips{{U'q', 20, 10},     {U'z', 4, 2},       {U'x', 6, 1},
               {U'k', 30, 0, 700}, {U'v', 30, 0, 650}, {U'w', 30, 0, 600}}
      << false << QStringLiteral("q z x k v w") << 3.0;
  // The space is missed most, yet no word holds it; and the file's own
  // words make the drill.
  QTest::newRow("a file with words of its own")
      << Slips{{U' ', 40, 30}, {U'q', 20, 10}, {U'z', 4, 2}} << true << QStringLiteral("q z")
      << 3.0;
}

void DrillTest::weakKeysComeFarMoreOften() {
  QFETCH(Slips, slips);
  QFETCH(bool, wordyFile);
  QFETCH(QString, weak);
  QFETCH(double, leastGain);
  if (!slips.empty()) fillHistory(historyPath(), slips);
  startOn(wordyFile ? kWordyText : kShortSample);
  const std::string source =
      wordyFile ? std::string(kWordyText) : joined(lessons::WordList().words());
  drill();
  QCOMPARE(corner(), QStringLiteral("Drill: ") + weak);
  const std::string drilled = shownSample();
  QString keyList = weak;
  const std::u32string keys = keyList.remove(u' ').toStdU32String();
  QVERIFY2(drilled.size() >= lessons::kDrillLeast && drilled.size() <= lessons::kDrillMost,
           drilled.c_str());
  const double inSource = lessons::weakShare(source, keys);
  const double inDrill = lessons::weakShare(drilled, keys);
  QVERIFY2(inDrill >= leastGain * inSource,
           qPrintable(QStringLiteral("%1: %2 against %3 in the words")
                          .arg(QString::fromStdString(drilled))
                          .arg(inDrill)
                          .arg(inSource)));
  // Every word of the drill is one of the source's.
  const std::vector<std::string> words = lessons::drillWords(source);
  for (const std::string& word : lessons::drillWords(drilled)) {
    QVERIFY2(std::find(words.begin(), words.end(), word) != words.end(), word.c_str());
  }
  QVERIFY(answerer_->shown.isEmpty());
}

void DrillTest::drillIsRecordedAndShownInTheHistory() {
  fillHistory(historyPath(), {{U'q', 20, 9}});
  startOn(kShortSample);
  drill();
  const QString drilled = controls_->sample->shownText();
  QTest::keyClicks(controls_->input, drilled.chopped(1));
  clock_.advance(10s);
  QTest::keyClicks(controls_->input, drilled.right(1));
  QCOMPARE(controls_->results->rowCount(), 1);
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kCheck);
    db.setDatabaseName(historyPath());
    QVERIFY(db.open());
    QSqlQuery query(db);
    QTRY_VERIFY(query.exec(QStringLiteral("SELECT sample_path, line, sample_sha256, sample_excerpt"
                                          " FROM trials ORDER BY id DESC LIMIT 1")) &&
                query.next() && query.value(0).toString() == QStringLiteral("drill"));
    QCOMPARE(query.value(1).toInt(), 1);
    QCOMPARE(query.value(2).toString(), history::sampleDigest(drilled.toUtf8()));
    QCOMPARE(query.value(3).toString(), drilled);
  }
  QSqlDatabase::removeDatabase(kCheck);

  // The window History for the sample shown: the drill's one trial.
  const auto trialsShown = [] {
    for (const QWidget* top : QApplication::topLevelWidgets()) {
      if (top->isVisible() && top->windowTitle() == QStringLiteral("History")) {
        return top->findChild<QTableView*>(QStringLiteral("trials"))->model()->rowCount();
      }
    }
    return -1;
  };
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_H);
  QTRY_COMPARE(trialsShown(), 1);
  QVERIFY(answerer_->shown.isEmpty());
}

void DrillTest::everyDrillIsNewAndLinesComeBack() {
  startOn("first line\nsecond line\n");
  QTRY_COMPARE(corner(), QStringLiteral("sample.txt, line 1 of 2"));  // counted: the moves work
  QTest::keyClicks(controls_->input, QStringLiteral("fir"));
  drill();
  QVERIFY(controls_->input->text().isEmpty());  // the trial on the line abandoned
  const QString first = controls_->sample->shownText();
  drill();
  QVERIFY(controls_->sample->shownText() != first);
  // The file's lines are where they were: the next is line 2, the same
  // one again is line 1.
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(controls_->sample->shownText(), QStringLiteral("second line"));
  QCOMPARE(corner(), QStringLiteral("sample.txt, line 2 of 2"));
  drill();
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_PageUp);
  QCOMPARE(controls_->sample->shownText(), QStringLiteral("first line"));
  QVERIFY(answerer_->shown.isEmpty());
}

QTEST_MAIN(DrillTest)
#include "drill_test.moc"
