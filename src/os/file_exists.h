#pragma once

#include <string>

namespace os {

// True for an existing entry (symlinks followed) that is not a directory,
// whatever its date. False for anything else, and for every entry the system
// will not tell about: nothing of that name, a dangling symlink, a symlink
// loop, a name too long, a file where a folder of the path should be, a
// folder on the way that cannot be searched. What cannot be looked at
// cannot be appended to either: it is not there as far as the program can
// tell, so the test answers and never throws.
bool fileExists(const std::string& path);

}  // namespace os
