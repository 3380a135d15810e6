#include "os/io_error.h"

#include <cerrno>
#include <string_view>

namespace os {
namespace {

constexpr int kFileNotFound = 2;
constexpr int kInvalidFilename = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
// The code for a file that leads nowhere (a FIFO that nobody reads); it has
// no name of its own, so the message reads "I/O error 6".
constexpr int kNoReader = 6;
constexpr int kSharingViolation = 32;
constexpr int kNoSpace = 112;

struct NamedCode {
  int code;
  std::string_view message;
};

constexpr NamedCode kNamedCodes[] = {
    {kFileNotFound, "File not found"},
    {kInvalidFilename, "Invalid filename"},
    {kTooManyOpenFiles, "Too many open files"},
    {kAccessDenied, "File access denied"},
    {100, "Read beyond end of file"},
    {101, "Disk full"},
    {106, "Invalid numeric input"},
    // Ours alone, beside the numbered I/O errors: "I/O error 223" would not
    // tell the user that the sample is refused for its size.
    {kFileTooLarge, "File too large"},
};

constexpr std::string_view kUnnamedMessage = "I/O error %d";
constexpr std::string_view kCodePlace = "%d";

}  // namespace

IoError::IoError(int code) : std::runtime_error(ioErrorMessage(code)), code_(code) {}

std::string ioErrorMessage(int code) {
  for (const NamedCode& named : kNamedCodes) {
    if (named.code == code) return std::string(named.message);
  }
  std::string message(kUnnamedMessage);
  message.replace(message.find(kCodePlace), kCodePlace.size(), std::to_string(code));
  return message;
}

int ioErrorCode(int err) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
      return kInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kAccessDenied;
    case ENXIO:
      return kNoReader;
    case EWOULDBLOCK:
      return kSharingViolation;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // to the user a size limit is a disk that is full
      return kNoSpace;
    default:
      return kUnnamedErrnoBase + err;
  }
}

}  // namespace os
