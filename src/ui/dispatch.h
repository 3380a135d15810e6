#pragma once

#include <functional>

namespace ui {

// Runs a handler for a call from Qt. Whatever the handler throws is shown in
// the error box and goes no further: Qt must never see an exception, and no
// handler's error ends the program.
// Returns whether the handler returned normally.
bool dispatch(const std::function<void()>& handler) noexcept;

// The same for an input change: the timer ticks that fell due before the
// change are delivered first, so a trial's time includes them. A change that a
// handler itself causes runs at once, as handlers never overlap.
void dispatchInput(const std::function<void()>& handler) noexcept;

// An event of a control, such as a text change or a timer tick: at most one
// handler, a member function of the window.
class Event {
 public:
  template <class Receiver>
  void connect(Receiver* receiver, void (Receiver::*handler)()) {
    handler_ = [receiver, handler] { (receiver->*handler)(); };
  }
  const std::function<void()>& handler() const { return handler_; }

 private:
  std::function<void()> handler_;
};

}  // namespace ui
