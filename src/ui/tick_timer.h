#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

namespace ui {

// A periodic timer that counts every period. Ticks are due at start +
// interval, start + 2 intervals, ... on a monotonic clock; each wake-up emits
// ticked() once per period due since the last one, so a loop that was held
// up catches up instead of dropping or merging periods. While disabled
// nothing runs at all.
//
// Its owner may say when things happen: a phase may start in the past, and
// deliverTicksDueBy() counts up to a given moment. Wake-ups can then be held
// back, so that a tick is only delivered by the loop once it is that much
// overdue; an event stamped earlier that is still waiting in the queue
// settles its own ticks first.
class TickTimer : public QObject {
  Q_OBJECT

 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  explicit TickTimer(QObject* parent = nullptr);

  bool enabled() const { return enabled_; }
  // Enabling a disabled timer starts a fresh phase from this moment; setting
  // the state it already has does nothing. Throws "Not enough timers
  // available" when the wake-up cannot be started; the timer then counts as
  // enabled although no ticks arrive.
  void setEnabled(bool enabled);
  // As setEnabled(true), with the fresh phase starting at phaseStart, which
  // may lie in the past.
  void enableFrom(std::chrono::steady_clock::time_point phaseStart);

  std::chrono::milliseconds interval() const { return interval_; }
  // A new interval on an enabled timer starts a fresh phase.
  void setInterval(std::chrono::milliseconds interval);

  // How overdue a tick must be before a wake-up delivers it; 0 by default.
  std::chrono::milliseconds holdBack() const { return holdBack_; }
  void setHoldBack(std::chrono::milliseconds holdBack);

  // Where the time comes from; tests put in a clock of their own.
  void setClock(Clock clock);
  std::chrono::steady_clock::time_point now() const { return clock_(); }

  // What a wake-up does: emits the ticks due by now less the hold-back.
  void deliverDueTicks();
  // Emits the ticks due by time, one at a time; none if they went out
  // already. An input change calls this first with its own time, so that its
  // trial holds every period that ended before it and none that ended after.
  void deliverTicksDueBy(std::chrono::steady_clock::time_point time);

 signals:
  void ticked();

 private:
  std::int64_t periodsElapsedBy(std::chrono::steady_clock::time_point time) const;
  void startWakeUp();

  QTimer wakeUp_;
  Clock clock_;
  std::chrono::milliseconds interval_{1000};
  std::chrono::milliseconds holdBack_{0};
  bool enabled_ = false;
  std::chrono::steady_clock::time_point start_;
  std::int64_t delivered_ = 0;  // ticks delivered since start_
};

}  // namespace ui
