#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

// The error of a failed file step. Its code is one of the named codes of
// inOutErrorMessage, or a code from inOutCodeFromErrno; what() is the message.
class InOutError : public std::runtime_error {
 public:
  explicit InOutError(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// "File not found" for 2 and the other named codes; "I/O error 32" for any
// code without a name.
std::string inOutErrorMessage(int code);

// The code of a failed system call's errno:
//   ENOENT -> 2; ENOTDIR, ENAMETOOLONG -> 3; EMFILE, ENFILE -> 4;
//   EACCES, EPERM, EROFS, EISDIR -> 5; EWOULDBLOCK (a lock held elsewhere) -> 32;
//   ENOSPC, EDQUOT -> 112.
// Any other errno gives kUnnamedErrnoBase + errno: above every named code, so
// the message "I/O error 10005" (EIO) cannot pass for a known cause.
inline constexpr int kUnnamedErrnoBase = 10000;
int inOutCodeFromErrno(int err);

}  // namespace runtime
