#pragma once

namespace os {

// Whether no display can be reached, judged from the environment before Qt
// tries: DISPLAY and WAYLAND_DISPLAY both unset or empty, and neither
// QT_QPA_PLATFORM nor a command-line option (optionChosen) chose the
// platform or the display.
bool displayUnnamed(bool optionChosen);

}  // namespace os
