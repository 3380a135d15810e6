#pragma once

#include <string>
#include <string_view>

namespace os::fixture {

// A fresh directory under $TMPDIR (or /tmp), removed with all it holds.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(std::string_view name) const;
  // Creates or replaces the file name with exactly these bytes; its path.
  std::string write(std::string_view name, std::string_view bytes) const;

 private:
  std::string path_;
};

// The whole content of a file; throws when it cannot be read.
std::string readBytes(const std::string& path);

}  // namespace os::fixture
