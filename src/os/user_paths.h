#pragma once

#include <optional>
#include <string>

namespace os {

// The best-result log, best.txt in the user's home: $HOME, or when that is
// unset or empty the home directory of the user's account. Without either
// there is no log (nullopt).
std::optional<std::string> bestLogPath();

// The user's data folder, as the XDG base directories name it:
// $XDG_DATA_HOME when it is an absolute path, else .local/share in the home
// above. A relative one is ignored, as those rules say: it would follow the
// folder the program was started in. The bytes are the environment's own,
// which need not be UTF-8; no final slash. Without a home, nullopt.
std::optional<std::string> dataHome();

}  // namespace os
