#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

class QInputEvent;
class QWindow;

namespace input {

// Whether the display server stamps its events on std::chrono::steady_clock,
// decided once at start-up, and from that the moment each change of the
// input happened. Where the server's clock is the steady clock, a key's
// stamp is its moment however late the program got round to it; elsewhere,
// and for an event without a stamp, the moment it is handled.
//
// On X11 the check is a property change on the program's own window: the
// server stamps the PropertyNotify with its time as it makes the change,
// while nothing holds the program up, and that time must lie between the
// steady clock's readings before the request and after the answer. It also
// sees every key press on the connection before an input method takes it,
// so that a text the input method commits later (compose, dead keys, IBus,
// fcitx) is timed by the key that produced it.
//
// Qt 6.4 gives no public way to a Wayland frame callback; there the first
// stamped key decides, by the same test against the moment it is handled,
// with the wait a key may have at start as the margin. A commit by an input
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
  std::chrono::steady_clock::time_point timeOf(const QInputEvent& event);
  // When the key behind an input method's commit was pressed: the latest key
  // press the server reported.
  std::chrono::steady_clock::time_point timeOfLatestKeyPress() const;

  // Sees the X11 events before Qt handles them: the check's answer and every
  // key press. Takes none of them away.
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  enum class Verdict { unknown, awaitingProperty, awaitingFirstKey, steady, other };

  std::chrono::steady_clock::time_point timeOfStamp(std::uint64_t stamp) const;

  Clock clock_;
  Verdict verdict_ = Verdict::unknown;
  std::chrono::steady_clock::time_point sent_;  // the check's request
  std::uint32_t checkedWindow_ = 0;
  std::uint32_t checkAtom_ = 0;
  std::uint32_t latestKeyPress_ = 0;  // server time; 0 before the first
};

// Whether stamp, the server's time of a request sent at sent and answered by
// received, is a moment of the steady clock cut to 32 bits of milliseconds:
// between the two, give or take the milliseconds the server's reading may
// lag ours. A clock with another start misses by far more.
bool isSteadyClockStamp(std::uint64_t stamp, std::chrono::steady_clock::time_point sent,
                        std::chrono::steady_clock::time_point received);

}  // namespace input
