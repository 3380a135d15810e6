/*
 * Tests a path with a single stat call.
 */
#include "os/file_exists.h"

#include <sys/stat.h>

namespace os {

bool fileExists(const std::string& path) {
  struct stat status {};
  // st_mode is filled in only when stat succeeds.
  return ::stat(path.c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

}  // namespace os
