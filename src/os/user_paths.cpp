/*
 * Builds two paths as text, never checking that they exist. Each joins a fixed name to
 * homeDirectory's result, except when dataHome finds an absolute XDG_DATA_HOME. The account
 * database is asked only when HOME gives nothing.
 */
#include "os/user_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace os {
namespace {

constexpr const char* kLogName = "best.txt";
constexpr const char* kDefaultDataHome = ".local/share";
constexpr long kFallbackAccountBuffer = 16384;

std::optional<std::string> accountHome() {
  const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(
      static_cast<std::size_t>(suggested > 0 ? suggested : kFallbackAccountBuffer));
  passwd entry{};
  passwd* found = nullptr;
  int error = 0;
  // ERANGE means the entry's strings did not fit, so the buffer doubles, say from 16384 to 32768,
  // and the call is repeated.
  while ((error = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
         ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (error != 0 || found == nullptr || found->pw_dir == nullptr || found->pw_dir[0] == '\0') {
    return std::nullopt;
  }
  // pw_dir points into buffer, so it is copied before buffer goes.
  return std::string(found->pw_dir);
}

std::optional<std::string> homeDirectory() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && home[0] != '\0') return std::string(home);
  return accountHome();
}

// The size test keeps the root: "/data//" becomes "/data", but "/" stays.
std::string withoutFinalSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

}  // namespace

std::optional<std::string> bestLogPath() {
  std::optional<std::string> path = homeDirectory();
  if (!path) return std::nullopt;
  // homeDirectory never gives an empty string, so back() is valid; a home of "/" gives
  // "/best.txt".
  if (path->back() != '/') path->push_back('/');
  path->append(kLogName);
  return path;
}

std::optional<std::string> dataHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data != nullptr && data[0] == '/') return withoutFinalSlashes(data);
  std::optional<std::string> path = homeDirectory();
  if (!path) return std::nullopt;
  if (path->back() != '/') path->push_back('/');
  path->append(kDefaultDataHome);
  return path;
}

}  // namespace os
