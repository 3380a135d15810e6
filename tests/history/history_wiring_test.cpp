// The history as the window "Write" feeds it: each typed change of the real
// input box becomes an edit for the accuracy, and the completed trial a
// record. A model of the wiring, for the window to follow.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QtTest>

#include "core/typing_accuracy.h"
#include "history/history_recorder.h"
#include "input/typing_input.h"
#include "ui/local_text.h"

class HistoryWiringTest : public QObject {
  Q_OBJECT

 private slots:
  void typedTrialIsRecordedWithItsAccuracy();
};

void HistoryWiringTest::typedTrialIsRecordedWithItsAccuracy() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("typetrial/history.sqlite"));
  const std::string sample =
      "\xD0\xAF"
      "bc";  // "Яbc": the count is in characters
  history::HistoryRecorder recorder(QFile::encodeName(path));
  QSignalSpy told(&recorder, &history::HistoryRecorder::told);
  trial::TypingAccuracy accuracy(sample);
  input::TypingInput input;
  std::string before;
  // What the window's textChanged handler adds: one edit per typed change,
  // then, once the sample is typed, the record of the row it gave.
  connect(&input, &QLineEdit::textChanged, &input, [&] {
    const std::string after = ui::toLocalBytes(input.text());
    if (after.empty()) {
      accuracy.reset();  // an emptied input starts the next trial afresh
    } else if (input.typing()) {
      accuracy.applyEdit(trial::editBetween(before, after));
    }
    before = after;
    if (after != sample) return;
    history::TrialRecord trial;
    trial.samplePath = dir.filePath(QStringLiteral("lessons.txt"));
    trial.line = 2;
    trial.sampleBytes = QByteArray::fromStdString(sample);
    trial.characters = 3;
    trial.ticks = 125;  // the trial rules' ticks at completion
    trial.cps = 3 / 1.25;
    trial.accuracy = accuracy.accuracy();
    trial.corrections = static_cast<qint64>(accuracy.corrections());
    trial.characterMisses = accuracy.characterMisses();
    recorder.enqueue(trial);
  });
  input.show();
  QVERIFY(QTest::qWaitForWindowExposed(&input));
  // A key of a Cyrillic layout: QTest's key names are ASCII only.
  QTest::sendKeyEvent(QTest::Click, &input, Qt::Key_unknown, QString::fromUtf8("\xD0\xAF"),
                      Qt::NoModifier);
  QTest::keyClick(&input, Qt::Key_X);
  QTest::keyClick(&input, Qt::Key_Backspace);
  QTest::keyClicks(&input, QStringLiteral("bc"));
  QVERIFY(recorder.waitForWritten(5000));
  QCOMPARE(told.count(), 0);

  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
  db.setDatabaseName(path);
  QVERIFY(db.open());
  {
    QSqlQuery row(db);
    QVERIFY(
        row.exec(QStringLiteral("SELECT line, characters, ticks, cps, wpm, accuracy, corrections, "
                                "sample_excerpt FROM trials")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), 2);
    QCOMPARE(row.value(1).toInt(), 3);
    QCOMPARE(row.value(2).toInt(), 125);
    QCOMPARE(row.value(3).toDouble(), 2.4);
    QCOMPARE(row.value(4).toDouble(), 28.8);
    QCOMPARE(row.value(5).toDouble(), 0.75);  // Я, b, c right of Я x b c
    QCOMPARE(row.value(6).toInt(), 1);
    QCOMPARE(row.value(7).toString(), QString::fromUtf8("\xD0\xAF"
                                                        "bc"));
    QSqlQuery misses(db);
    QVERIFY(misses.exec(
        QStringLiteral("SELECT due, missed FROM trial_characters WHERE character = 'b'")));
    QVERIFY(misses.next());
    QCOMPARE(misses.value(0).toInt(), 2);
    QCOMPARE(misses.value(1).toInt(), 1);
  }
  db.close();
  db = QSqlDatabase();
  QSqlDatabase::removeDatabase(QStringLiteral("check"));
}

QTEST_MAIN(HistoryWiringTest)
#include "history_wiring_test.moc"
