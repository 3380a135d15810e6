#include "os/file_exists.h"

#include <sys/stat.h>

#include <ctime>

namespace os {
namespace {

// A file date counts only when it fits a date stamp of seven year bits
// counted from 1980.
constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2107;
constexpr int kTmYearBase = 1900;

bool hasStampableDate(std::time_t lastWrite) {
  std::tm local{};
  if (::localtime_r(&lastWrite, &local) == nullptr) return false;
  const int year = local.tm_year + kTmYearBase;
  return year >= kFirstYear && year <= kLastYear;
}

}  // namespace

bool fileExists(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return false;
  return !S_ISDIR(status.st_mode) && hasStampableDate(status.st_mtime);
}

}  // namespace os
