#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace ui {

// Runs call(handler) under the one catch of our window layer: whatever it
// throws is shown in the error box and goes no further. Returns whether it
// returned normally. dispatch() below is the way in.
bool runCaught(void (*call)(void* handler), void* handler) noexcept;

// Runs our code for a call from Qt: every slot and event handler of the
// window enters through here. Whatever the code throws is shown in the error
// box and goes no further: Qt must never see an exception, and no error ends
// the program. Returns whether the code returned normally. The handler is
// called where it is, never copied: a key costs no allocation, and a
// move-only or mutable lambda is fine.
template <typename Handler>
bool dispatch(Handler&& handler) noexcept {
  using Target = std::remove_reference_t<Handler>;
  return runCaught([](void* target) { std::invoke(*static_cast<Target*>(target)); },
                   const_cast<void*>(static_cast<const void*>(std::addressof(handler))));
}

}  // namespace ui
