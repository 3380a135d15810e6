#pragma once

#include <stdexcept>
#include <string>

namespace os {

// The error of a failed file step. Its code is one of the named codes of
// ioErrorMessage, or a code from ioErrorCode; what() is the message.
class IoError : public std::runtime_error {
 public:
  explicit IoError(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// "File not found" for 2 and the other named codes; "I/O error 32" for any
// code without a name.
std::string ioErrorMessage(int code);

// The code of a failed system call's errno:
//   ENOENT -> 2; ENOTDIR, ENAMETOOLONG -> 3; EMFILE, ENFILE -> 4;
//   EACCES, EPERM, EROFS, EISDIR -> 5; ENXIO (a FIFO without a reader) -> 6;
//   EWOULDBLOCK (a lock held elsewhere) -> 32;
//   ENOSPC, EDQUOT, EFBIG (the process's file-size limit) -> 112.
// Any other errno gives kUnnamedErrnoBase + errno: above every named code, so
// the message "I/O error 10005" (EIO) cannot pass for a known cause.
inline constexpr int kUnnamedErrnoBase = 10000;
int ioErrorCode(int err);

// A line longer than the program takes: "File too large".
inline constexpr int kFileTooLarge = 223;

}  // namespace os
