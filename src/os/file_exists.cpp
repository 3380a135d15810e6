/*
 * Asks stat(2) about a path and turns the outcome into yes, no or, when undecided, an IoError.
 */
#include "os/file_exists.h"

#include <sys/stat.h>

#include <cerrno>

#include "os/io_error.h"

namespace os {

bool fileExists(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return false;
    throw IoError(ioErrorCode(errno));
  }
  return !S_ISDIR(status.st_mode);
}

}  // namespace os
