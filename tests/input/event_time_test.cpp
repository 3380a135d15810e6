// A key's stamp on the steady clock, and the start-up check that the
// display server's clock is that clock.

#include <QTest>
#include <chrono>

#include "input/event_time.h"
#include "input/server_clock.h"

using namespace std::chrono_literals;

class EventTimeTest : public QObject {
  Q_OBJECT

 private slots:
  void eventStampOnTheSteadyClock_data();
  void eventStampOnTheSteadyClock();
  void serverClockIsTheSteadyClock_data();
  void serverClockIsTheSteadyClock();
};

void EventTimeTest::eventStampOnTheSteadyClock_data() {
  QTest::addColumn<qint64>("nowUs");
  QTest::addColumn<quint64>("stamp");
  QTest::addColumn<qint64>("expectedMs");  // -1: not believed
  constexpr qint64 k32 = qint64(1) << 32;  // the 32-bit stamp wraps here, after 49.7 days
  constexpr qint64 noTime = -1;
  // On the same clock, however long ago: the server's clock was checked at
  // start, so a key that waited for a stopped program keeps its moment.
  QTest::newRow("same clock, 10 ms ago") << qint64(5'000'000) << quint64(4990) << qint64(4990);
  QTest::newRow("same clock, this millisecond")
      << qint64(5'000'700) << quint64(5000) << qint64(5000);
  QTest::newRow("a second ago") << qint64(5'000'000) << quint64(4000) << qint64(4000);
  QTest::newRow("a minute ago") << qint64(65'000'000) << quint64(5000) << qint64(5000);
  QTest::newRow("an hour ago") << qint64(3'600'000'000'000) << quint64(3'596'400'000)
                               << qint64(3'596'400'000);
  // The stamp holds the low 32 bits only; the high ones are now's.
  QTest::newRow("wrapped, now past the wrap") << (k32 + 5) * 1000 << quint64(k32 - 3) << k32 - 3;
  QTest::newRow("wrapped twice") << (2 * k32 + 100) * 1000 << quint64(90) << 2 * k32 + 90;
  QTest::newRow("wrapped twice, stamp before the wrap")
      << (2 * k32 + 100) * 1000 << quint64(k32 - 50) << 2 * k32 - 50;
  // Ahead of now is read as almost 49.7 days back: before the clock's zero
  // on a machine up less long.
  QTest::newRow("a millisecond ahead") << qint64(5'000'000) << quint64(5001) << noTime;
  QTest::newRow("wall clock ms") << qint64(3'600'000'000'000) << quint64(1'766'430'000'000)
                                 << noTime;
  QTest::newRow("before the clock's zero") << qint64(100'000) << quint64(k32 - 6) << noTime;
  QTest::newRow("missing") << qint64(5'000'000) << quint64(0) << noTime;
  // A stamp wider than 32 bits is taken as it stands.
  QTest::newRow("64-bit stamp") << (2 * k32 + 10) * 1000 << quint64(2 * k32) << 2 * k32;
  QTest::newRow("64-bit stamp ahead") << (2 * k32 + 10) * 1000 << quint64(2 * k32 + 11) << noTime;
}

void EventTimeTest::eventStampOnTheSteadyClock() {
  QFETCH(qint64, nowUs);
  QFETCH(quint64, stamp);
  QFETCH(qint64, expectedMs);
  const std::chrono::steady_clock::time_point now{std::chrono::microseconds(nowUs)};
  const auto time = input::eventTime(stamp, now);
  if (expectedMs < 0) {
    QVERIFY(!time);
  } else {
    QVERIFY(time);
    QCOMPARE(qint64(std::chrono::duration_cast<std::chrono::milliseconds>(time->time_since_epoch())
                        .count()),
             expectedMs);
  }
}

// The start-up check: the server's time of a property change, sent at 5000.2
// ms and answered 3 ms later on the steady clock.
void EventTimeTest::serverClockIsTheSteadyClock_data() {
  QTest::addColumn<quint64>("stamp");
  QTest::addColumn<bool>("steady");
  constexpr quint64 k32 = quint64(1) << 32;
  QTest::newRow("as sent") << quint64(5000) << true;
  QTest::newRow("as answered") << quint64(5003) << true;
  QTest::newRow("a coarse reading behind") << quint64(4950) << true;
  QTest::newRow("a coarse reading ahead") << quint64(5050) << true;
  QTest::newRow("a second before") << quint64(4000) << false;
  QTest::newRow("a second after") << quint64(6003) << false;
  QTest::newRow("since the server started") << quint64(120) << false;
  QTest::newRow("wall clock, 32 bits") << 1'766'430'000'000 % k32 << false;
  QTest::newRow("missing") << quint64(0) << false;
}

void EventTimeTest::serverClockIsTheSteadyClock() {
  QFETCH(quint64, stamp);
  QFETCH(bool, steady);
  const std::chrono::steady_clock::time_point sent{5'000'200us};
  QCOMPARE(input::isSteadyClockStamp(stamp, sent, sent + 3ms), steady);
}

QTEST_MAIN(EventTimeTest)
#include "event_time_test.moc"
