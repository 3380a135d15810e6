#include "os/display_env.h"

#include <cstdlib>

namespace os {
namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool displayUnnamed(bool optionChosen) {
  // A chosen platform may need no display at all (offscreen, vnc); if it
  // needs one after all, Qt's own reason is told.
  if (optionChosen || isSet("QT_QPA_PLATFORM")) return false;
  return !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY");
}

}  // namespace os
