#include "timer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace ui {
namespace {

constexpr char kNotEnoughTimers[] = "Not enough timers available";

std::vector<Timer*>& liveTimers() {
  static std::vector<Timer*> timers;
  return timers;
}

}  // namespace

Timer::Timer(QObject* parent)
    : QObject(parent), wakeUp_(this), clock_(&std::chrono::steady_clock::now) {
  // The wake-up only says "look at the clock"; the clock decides what is due.
  wakeUp_.setTimerType(Qt::PreciseTimer);
  wakeUp_.setSingleShot(true);
  connect(&wakeUp_, &QTimer::timeout, this, &Timer::deliverDueTicks);
  liveTimers().push_back(this);
}

Timer::~Timer() {
  std::erase(liveTimers(), this);
}

void Timer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (!enabled) {
    wakeUp_.stop();
    return;
  }
  start_ = clock_();
  delivered_ = 0;
  startWakeUp();
  // A QTimer that got no timer from its thread still says isActive().
  if (interval_.count() > 0 && wakeUp_.timerId() <= 0) throw std::runtime_error(kNotEnoughTimers);
}

void Timer::setInterval(std::chrono::milliseconds interval) {
  interval_ = interval;
  if (!enabled_) return;
  setEnabled(false);
  setEnabled(true);
}

void Timer::setClock(Clock clock) {
  clock_ = std::move(clock);
}

void Timer::deliverDueTicks() {
  // Counted before the handler runs: a modal box in a handler runs a nested
  // loop that may wake this timer again.
  while (enabled_ && interval_.count() > 0 && delivered_ < periodsElapsed()) {
    ++delivered_;
    dispatch(OnTimer.handler());
  }
  if (enabled_) startWakeUp();
}

void Timer::deliverAllDueTicks() {
  // A handler may delete a timer, so each one is looked up again before use.
  const std::vector<Timer*> timers = liveTimers();
  for (Timer* timer : timers) {
    if (std::ranges::find(liveTimers(), timer) != liveTimers().end()) timer->deliverDueTicks();
  }
}

std::int64_t Timer::periodsElapsed() const {
  return (clock_() - start_) / interval_;
}

void Timer::startWakeUp() {
  if (interval_.count() <= 0) return;  // a zero interval never ticks
  const auto nextDue = start_ + (delivered_ + 1) * interval_;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextDue - clock_());
  wakeUp_.start(std::max(wait, std::chrono::milliseconds(0)));
}

}  // namespace ui
