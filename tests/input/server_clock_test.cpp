// Which key a commit of an input method is timed by, on X11: the key being
// handled for Qt's own compose, the oldest key not yet answered for an input
// method that asks over D-Bus (IBus, fcitx), however many keys the server
// sent meanwhile.

#include <xcb/xcb.h>

#include <QDBusPendingCallWatcher>
#include <QTest>
#include <chrono>

#include "input/server_clock.h"

using namespace std::chrono_literals;

namespace {

// A run of what happens, one step a word:
//   P<ms>, R<ms>  the server sends a key press, a release, at that time;
//                 with "?" the input method asks about it over D-Bus, with
//                 "o" something else is made as it is handled
//   A<n>          the input method's answer to its n-th question, queued;
//                 a<n> one that commits as it is handled, as fcitx does
//   C             a commit queued; c a commit now, as Qt's compose makes it
//   E             some other event handled
//   ~             Qt handles what is queued so far, as it does at the end
//   W             a D-Bus call made outside any key
// The stamps are milliseconds after a start ten seconds before now.
class Script {
 public:
  explicit Script(input::ServerClock& clock, std::chrono::steady_clock::time_point now)
      : clock_(clock), start_(std::chrono::floor<std::chrono::milliseconds>(now) - 10s) {}

  void run(const QString& steps) {
    for (const QString& step : steps.split(u' ', Qt::SkipEmptyParts)) take(step);
    QCoreApplication::sendPostedEvents();
  }

  // When the commits were timed, in ms after the start.
  QList<qint64> committed;

 private:
  void take(const QString& step) {
    const QChar what = step.front();
    if (what == u'P' || what == u'R') return send(step);
    if (what == u'A' || what == u'a') {
      QObject* question = questions_.at(step.mid(1).toInt() - 1);
      const bool commits = what == u'a';
      QMetaObject::invokeMethod(
          question,
          [this, commits] {
            if (commits) commit();
          },
          Qt::QueuedConnection);
    } else if (what == u'C') {
      QMetaObject::invokeMethod(
          &context_, [this] { commit(); }, Qt::QueuedConnection);
    } else if (what == u'c') {
      commit();
    } else if (what == u'~') {
      QCoreApplication::sendPostedEvents();
    } else if (what == u'E') {
      QEvent other(QEvent::User);
      QCoreApplication::sendEvent(&context_, &other);
    } else if (what == u'W') {
      ask();
    } else {
      QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
  }

  void send(const QString& step) {
    const bool asks = step.endsWith(u'?');
    const bool makesOther = step.endsWith(u'o');
    const auto ms =
        std::chrono::milliseconds(step.mid(1, step.size() - 1 - (asks || makesOther)).toInt());
    xcb_key_press_event_t key{};
    key.response_type = step.front() == u'P' ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    // Server time: milliseconds of the steady clock, 32 bits of them.
    const auto sent =
        std::chrono::duration_cast<std::chrono::milliseconds>((start_ + ms).time_since_epoch());
    key.time = static_cast<xcb_timestamp_t>(sent.count());
    clock_.nativeEventFilter("xcb_generic_event_t", &key, nullptr);
    if (asks) ask();
    if (makesOther) new QObject(&context_);
  }

  // A question as IBus asks it: a watcher of a call, made a child of the
  // input context. The call is none, so the watcher never answers by itself.
  void ask() {
    questions_.push_back(new QDBusPendingCallWatcher(
        QDBusPendingCall::fromCompletedCall(QDBusMessage()), &context_));
  }

  void commit() {
    committed.push_back(std::chrono::duration_cast<std::chrono::milliseconds>(
                            clock_.timeOfKeyBehindCommit() - start_)
                            .count());
  }

  input::ServerClock& clock_;
  const std::chrono::steady_clock::time_point start_;
  QObject context_;  // the input context
  QList<QObject*> questions_;
};

}  // namespace

class ServerClockTest : public QObject {
  Q_OBJECT

 private slots:
  void commitIsTimedByItsKey_data();
  void commitIsTimedByItsKey();
};

void ServerClockTest::commitIsTimedByItsKey_data() {
  QTest::addColumn<QString>("steps");
  QTest::addColumn<QList<qint64>>("committed");
  using Times = QList<qint64>;
  QTest::newRow("compose: while its key is handled")
      << "P100 R110 P300 c R310 P600 R610" << Times{300};
  QTest::newRow("compose: the keys after it queued too")
      << "P100 R110 P300 c R310 P600 c R610" << Times{300, 600};
  // Dead key, its letter and a further letter, all sent while the program
  // was stopped; the input method answers once it goes on, the commit
  // coming before the answer for the letter that made it.
  QTest::newRow("IBus: composed first, after a stop")
      << "P100? R110? P300? R310? P800? R810? A1 A2 C A3 A4 A5 A6" << Times{300};
  QTest::newRow("IBus: composed last, the next key queued too")
      << "P100? R110? P600? R610? P1100? R1110? P1400? R1410? P1700? R1710? "
         "A1 A2 A3 A4 A5 A6 C A7 A8 A9 A10"
      << Times{1400};
  QTest::newRow("IBus: two commits in one stop")
      << "P100? R110? P300? R310? P500? R510? P700? R710? A1 A2 C A3 A4 A5 A6 C A7 A8"
      << Times{300, 700};
  QTest::newRow("IBus: all answered, the latest key") << "P100? P300? A1 A2 C" << Times{300};
  QTest::newRow("fcitx: the commit in its key's answer")
      << "P100? R110? P300? R310? P800? R810? A1 A2 a3 A4 A5 A6 ~ P1000 c" << Times{300, 1000};
  // Only a D-Bus call's watcher is a question; a call made after the key
  // was handled is no question about it.
  QTest::newRow("something else made as a key is handled") << "P100o P300? C A1" << Times{300};
  QTest::newRow("a call after the key") << "P100 E W P300 c" << Times{300};
}

void ServerClockTest::commitIsTimedByItsKey() {
  QFETCH(QString, steps);
  QFETCH(QList<qint64>, committed);
  const auto now = std::chrono::steady_clock::time_point() + std::chrono::hours(1000);
  input::ServerClock clock([now] { return now; });
  clock.setSteady(true);
  Script script(clock, now);
  script.run(steps);
  QCOMPARE(script.committed, committed);
}

QTEST_MAIN(ServerClockTest)
#include "server_clock_test.moc"
