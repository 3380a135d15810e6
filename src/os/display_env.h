#pragma once

#include <string>

namespace os {

// Why no display can be reached, judged from the environment before Qt
// tries: "DISPLAY and WAYLAND_DISPLAY are unset" when both are unset or
// empty and QT_QPA_PLATFORM chooses no platform; "" otherwise, also when a
// command-line option chose the platform or the display (optionChosen).
std::string missingDisplay(bool optionChosen);

}  // namespace os
