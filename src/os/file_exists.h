#pragma once

#include <string>

namespace os {

// True for an existing entry (symlinks followed) that is not a directory and
// whose last-write time, as a local date, lies in the years 1980 to 2107.
// Anything that cannot be examined counts as absent.
bool fileExists(const std::string& path);

}  // namespace os
