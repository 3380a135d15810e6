#pragma once

#include <string>

namespace os {

// True for an existing entry (symlinks followed) that is not a directory,
// whatever its date; false when there is no such entry (nothing of that name,
// a dangling symlink, a file where a folder of the path should be). Throws
// IoError when existence cannot be decided (a name too long, a folder that
// cannot be searched, a symlink loop): a log must never be skipped in silence.
bool fileExists(const std::string& path);

}  // namespace os
