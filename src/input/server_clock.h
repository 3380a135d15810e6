#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

class QInputEvent;
class QWindow;

namespace input {

class WaylandFrameTime;

// Whether the display server stamps its events on std::chrono::steady_clock,
// decided once at start-up, and from that the moment each change of the
// input happened. Where the server's clock is the steady clock, a key's
// stamp is its moment however late the program got round to it; elsewhere,
// and for an event without a stamp, the moment it is handled.
//
// The check asks the server for a time of its own while nothing holds the
// program up, and that time must lie between the steady clock's readings
// before the request and after the answer. On X11 it is the time of a
// property change on the program's own window; on Wayland the time of a
// frame callback on the window's surface, which goes with the window's
// first paint. A key is never the check: the first one may itself be late.
//
// On X11 it also sees every key event on the connection before an input
// method takes it, so that a text the input method commits (compose, dead
// keys, IBus, fcitx) is timed by the key that produced it, not by the keys
// that came after it while the program was held up; a commit by an input
// method on Wayland comes without its key and is timed when it is handled.
class ServerClock : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // clock: where now comes from; a test puts in a clock of its own.
  explicit ServerClock(Clock clock = &std::chrono::steady_clock::now, QObject* parent = nullptr);
  ~ServerClock() override;
  ServerClock(const ServerClock&) = delete;
  ServerClock& operator=(const ServerClock&) = delete;

  // Starts the check on the display server that shows window, the first
  // time only; until it is decided no stamp is believed.
  void check(QWindow* window);
  bool isSteady() const { return verdict_ == Verdict::steady; }
  // As if the check had found it so; for a test or a server known beforehand.
  void setSteady(bool steady) { verdict_ = steady ? Verdict::steady : Verdict::other; }

  std::chrono::steady_clock::time_point now() const { return clock_(); }

  // When an input event happened.
  std::chrono::steady_clock::time_point timeOf(const QInputEvent& event) const;
  // When the key behind the input method's commit in hand was pressed: the
  // key being handled, for Qt's own compose; for IBus and fcitx, which are
  // asked about each key over D-Bus and commit before or in their answer,
  // the oldest key whose answer is not over.
  std::chrono::steady_clock::time_point timeOfKeyBehindCommit() const;

  // Sees the X11 events before Qt handles them: the check's answer and every
  // key event. Takes none of them away.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 protected:
  // Sees, for the whole application, the questions an input method asks
  // about a key over D-Bus (IBus, fcitx) and their answers, in the order Qt
  // handles them with the commits between. Takes none of them away.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class Verdict { unknown, awaitingAnswer, steady, other };
  // A key event an input method was asked about: its server time, the
  // watcher of the answer, and whether the answer is being handled.
  struct AskedKey {
    QPointer<QObject> question;
    std::uint32_t stamp;
    bool answered = false;
  };

  std::chrono::steady_clock::time_point timeOfStamp(std::uint64_t stamp) const;
  void checkX11(QWindow* window);
  void checkWayland(QWindow* window);
  // The check's answer: the server's time for a request sent at sent_.
  void answer(std::uint64_t serverTime);
  // An input method's answer is over once Qt goes on to the next queued
  // call or server event.
  void forgetAnswerHandled();

  Clock clock_;
  Verdict verdict_ = Verdict::unknown;
  std::chrono::steady_clock::time_point sent_;  // the check's request
  std::uint32_t checkedWindow_ = 0;
  std::uint32_t checkAtom_ = 0;
  WaylandFrameTime* frameTime_ = nullptr;
  std::uint32_t latestKeyPress_ = 0;        // server time; 0 before the first
  std::optional<std::uint32_t> keyInHand_;  // the server's key event Qt is handling
  std::deque<AskedKey> asked_;              // oldest first
};

// Whether stamp, the server's time of a request sent at sent and answered by
// received, is a moment of the steady clock cut to 32 bits of milliseconds:
// between the two, give or take the milliseconds the server's reading may
// lag ours. A clock with another start misses by far more.
bool isSteadyClockStamp(std::uint64_t stamp, std::chrono::steady_clock::time_point sent,
                        std::chrono::steady_clock::time_point received);

}  // namespace input
