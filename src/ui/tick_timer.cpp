#include "ui/tick_timer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ui {
namespace {

constexpr char kNotEnoughTimers[] = "Not enough timers available";

}  // namespace

TickTimer::TickTimer(QObject* parent)
    : QObject(parent), wakeUp_(this), clock_(&std::chrono::steady_clock::now) {
  // The wake-up only says "look at the clock"; the clock decides what is due.
  wakeUp_.setTimerType(Qt::PreciseTimer);
  wakeUp_.setSingleShot(true);
  connect(&wakeUp_, &QTimer::timeout, this, &TickTimer::deliverDueTicks);
}

void TickTimer::setEnabled(bool enabled) {
  if (!enabled) {
    enabled_ = false;
    wakeUp_.stop();
    return;
  }
  enableFrom(clock_());
}

void TickTimer::enableFrom(std::chrono::steady_clock::time_point phaseStart) {
  if (enabled_) return;
  enabled_ = true;
  start_ = phaseStart;
  delivered_ = 0;
  startWakeUp();
  // A QTimer that got no timer from its thread still says isActive().
  if (interval_.count() > 0 && wakeUp_.timerId() <= 0) throw std::runtime_error(kNotEnoughTimers);
}

void TickTimer::setInterval(std::chrono::milliseconds interval) {
  interval_ = interval;
  if (!enabled_) return;
  setEnabled(false);
  setEnabled(true);
}

void TickTimer::setHoldBack(std::chrono::milliseconds holdBack) {
  holdBack_ = holdBack;
  if (enabled_) startWakeUp();
}

void TickTimer::setClock(Clock clock) {
  clock_ = std::move(clock);
}

void TickTimer::deliverDueTicks() {
  deliverTicksDueBy(clock_() - holdBack_);
}

void TickTimer::deliverTicksDueBy(std::chrono::steady_clock::time_point time) {
  // Counted before the tick goes out: a modal box in a receiver runs a nested
  // loop that may wake this timer again.
  while (enabled_ && interval_.count() > 0 && delivered_ < periodsElapsedBy(time)) {
    ++delivered_;
    emit ticked();
  }
  if (enabled_) startWakeUp();
}

std::int64_t TickTimer::periodsElapsedBy(std::chrono::steady_clock::time_point time) const {
  if (time < start_) return 0;
  return (time - start_) / interval_;
}

void TickTimer::startWakeUp() {
  if (interval_.count() <= 0) return;  // a zero interval never ticks
  const auto nextDue = start_ + (delivered_ + 1) * interval_ + holdBack_;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(nextDue - clock_());
  wakeUp_.start(std::max(wait, std::chrono::milliseconds(0)));
}

}  // namespace ui
