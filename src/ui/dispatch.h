#pragma once

#include <functional>

namespace ui {

// Runs our code for a call from Qt: every slot and event handler of the
// window enters through here. Whatever the code throws is shown in the error
// box and goes no further: Qt must never see an exception, and no error ends
// the program. Returns whether the code returned normally.
bool dispatch(const std::function<void()>& handler) noexcept;

}  // namespace ui
