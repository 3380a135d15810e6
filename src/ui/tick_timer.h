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

  std::chrono::milliseconds interval() const { return interval_; }
  // A new interval on an enabled timer starts a fresh phase.
  void setInterval(std::chrono::milliseconds interval);

  // Where the time comes from; tests put in a clock of their own.
  void setClock(Clock clock);

  // Emits the ticks due by now, one at a time. An input change calls this
  // first, so that its trial includes every period that ended before it.
  void deliverDueTicks();

 signals:
  void ticked();

 private:
  std::int64_t periodsElapsed() const;
  void startWakeUp();

  QTimer wakeUp_;
  Clock clock_;
  std::chrono::milliseconds interval_{1000};
  bool enabled_ = false;
  std::chrono::steady_clock::time_point start_;
  std::int64_t delivered_ = 0;  // ticks delivered since start_
};

}  // namespace ui
