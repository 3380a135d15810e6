#pragma once

#include <optional>
#include <string>

namespace os {

// The best-result log, best.txt in the user's home: $HOME, or when that is
// unset or empty the home directory of the user's account. Without either
// there is no log (nullopt).
std::optional<std::string> bestLogPath();

}  // namespace os
