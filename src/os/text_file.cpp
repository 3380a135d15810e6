#include "os/text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "os/io_error.h"

namespace os {
namespace {

constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kCtrlZ = '\x1A';
constexpr std::string_view kLineEnd = "\r\n";

// Large enough that a line of several megabytes takes few read(2) calls.
constexpr std::size_t kReadChunk = 64 * 1024;

[[noreturn]] void throwErrno(int err) {
  throw IoError(ioErrorCode(err));
}

[[noreturn]] void throwLastError() {
  throwErrno(errno);
}

// Closes a descriptor unless it is released, so a failed open leaks nothing.
class DescriptorGuard {
 public:
  explicit DescriptorGuard(int fd) : fd_(fd) {}
  ~DescriptorGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  DescriptorGuard(const DescriptorGuard&) = delete;
  DescriptorGuard& operator=(const DescriptorGuard&) = delete;
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// SIGXFSZ ignored for a scope: a write past the process's file-size limit
// then fails with EFBIG instead of ending the program.
class FileSizeSignalIgnored {
 public:
  FileSizeSignalIgnored() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGXFSZ, &ignore, &previous_);
  }
  ~FileSizeSignalIgnored() { ::sigaction(SIGXFSZ, &previous_, nullptr); }
  FileSizeSignalIgnored(const FileSizeSignalIgnored&) = delete;
  FileSizeSignalIgnored& operator=(const FileSizeSignalIgnored&) = delete;

 private:
  struct sigaction previous_ {};
};

struct stat statOf(int fd) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) throwLastError();
  return status;
}

// Appends [begin, end) to line without its CRs.
void appendWithoutCarriageReturns(std::string& line, const char* begin, const char* end) {
  while (begin < end) {
    const void* cr = std::memchr(begin, kCarriageReturn, static_cast<std::size_t>(end - begin));
    const char* stop = cr != nullptr ? static_cast<const char*>(cr) : end;
    line.append(begin, stop);
    begin = stop + (cr != nullptr ? 1 : 0);
  }
}

// The first LF or Ctrl-Z in [begin, end), or end.
const char* findLineStop(const char* begin, const char* end) {
  const auto size = static_cast<std::size_t>(end - begin);
  const void* lf = std::memchr(begin, kLineFeed, size);
  const char* limit = lf != nullptr ? static_cast<const char*>(lf) : end;
  const void* ctrlZ = std::memchr(begin, kCtrlZ, static_cast<std::size_t>(limit - begin));
  return ctrlZ != nullptr ? static_cast<const char*>(ctrlZ) : limit;
}

}  // namespace

TextFile::TextFile(std::string path) : path_(std::move(path)) {}

TextFile::~TextFile() {
  if (mode_ != Mode::closed) release();
}

void TextFile::openRead() {
  const struct stat status = open(O_RDONLY, LOCK_SH);
  mode_ = Mode::reading;
  sizeAtOpen_ = status.st_size;
  regularFile_ = S_ISREG(status.st_mode);
  readBuffer_.resize(kReadChunk);
  readPosition_ = readEnd_ = 0;
  textEnded_ = false;
  bufferOffset_ = 0;
}

void TextFile::openAppend() {
  // Write only: a FIFO that nobody reads then fails the open with ENXIO,
  // where read-write would make us its reader and the line would vanish.
  const struct stat status = open(O_WRONLY | O_APPEND, LOCK_EX);
  mode_ = Mode::appending;
  appended_.clear();
  sizeAtOpen_ = status.st_size;
  regularFile_ = S_ISREG(status.st_mode);
}

struct stat TextFile::open(int accessFlags, int lockOperation) {
  // Closed as close() closes: dropping what was appended would lose a line
  // the caller believes written.
  if (mode_ != Mode::closed) close();
  // Non-blocking, so a FIFO without a writer, or without a reader, cannot
  // hang the open.
  const int fd = ::open(path_.c_str(), accessFlags | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throwLastError();
  DescriptorGuard guard(fd);
  const mode_t kind = statOf(fd).st_mode;
  if (S_ISDIR(kind)) throwErrno(EISDIR);
  if (::flock(fd, lockOperation | LOCK_NB) != 0) throwLastError();
  // A FIFO or a device stays non-blocking for good: a writer that never
  // writes, or a reader that never reads, must not freeze the window.
  if (S_ISREG(kind)) {
    const int statusFlags = ::fcntl(fd, F_GETFL);
    if (statusFlags < 0 || ::fcntl(fd, F_SETFL, statusFlags & ~O_NONBLOCK) != 0) throwLastError();
  }
  // Taken under the lock: no other copy can grow the file from here to close.
  const struct stat status = statOf(fd);
  fd_ = guard.release();
  return status;
}

void TextFile::requireMode(Mode wanted) const {
  // A step the file is not open for fails as the system would fail it.
  if (mode_ != wanted) throwErrno(EBADF);
}

std::string TextFile::readLine() {
  requireMode(Mode::reading);
  std::string line;
  // A disk file's size bounds its first line: one allocation instead of a
  // doubling that holds the old and the new copy at once.
  if (regularFile_ && sizeAtOpen_ > 0 && readOffset() == 0) {
    line.reserve(std::min(static_cast<std::size_t>(sizeAtOpen_), kMostLineBytes + 1));
  }
  takeLine(&line, {});
  // A short first line of a big file keeps none of the room reserved for it.
  if (line.capacity() / 2 > line.size()) line.shrink_to_fit();
  return line;
}

bool TextFile::skipLine(const std::stop_token& stop) {
  requireMode(Mode::reading);
  return takeLine(nullptr, stop);
}

bool TextFile::takeLine(std::string* line, const std::stop_token& stop) {
  bool hadText = false;
  while (!textEnded_) {
    if (readPosition_ == readEnd_) {
      if (stop.stop_requested()) break;
      if (!fillReadBuffer()) {
        textEnded_ = true;
        break;
      }
    }
    const char* begin = readBuffer_.data() + readPosition_;
    const char* end = readBuffer_.data() + readEnd_;
    const char* lineStop = findLineStop(begin, end);
    if (line != nullptr) {
      appendWithoutCarriageReturns(*line, begin, lineStop);
      // Checked per chunk, so an endless source such as /dev/zero stops here.
      if (line->size() > kMostLineBytes) throw IoError(kFileTooLarge);
      hadText = !line->empty();
    } else if (!hadText) {  // looked for until found: a long line is looked through once
      hadText = std::any_of(begin, lineStop, [](char c) { return c != kCarriageReturn; });
    }
    readPosition_ = static_cast<std::size_t>(lineStop - readBuffer_.data());
    if (lineStop == end) continue;
    if (*lineStop == kCtrlZ) {
      textEnded_ = true;
    } else {
      ++readPosition_;
    }
    break;
  }
  return hadText;
}

bool TextFile::textEnded() {
  requireMode(Mode::reading);
  if (!textEnded_ && readPosition_ == readEnd_ && !fillReadBuffer()) textEnded_ = true;
  if (!textEnded_ && readBuffer_[readPosition_] == kCtrlZ) textEnded_ = true;
  return textEnded_;
}

off_t TextFile::readOffset() const {
  return bufferOffset_ + static_cast<off_t>(readPosition_);
}

void TextFile::seekRead(off_t offset) {
  requireMode(Mode::reading);
  if (!regularFile_) throwErrno(ESPIPE);
  if (::lseek(fd_, offset, SEEK_SET) < 0) throwLastError();
  bufferOffset_ = offset;
  readPosition_ = readEnd_ = 0;
  textEnded_ = false;
}

// Reads the next chunk; false at the end of the file.
bool TextFile::fillReadBuffer() {
  ssize_t count = 0;
  do {
    count = ::read(fd_, readBuffer_.data(), readBuffer_.size());
  } while (count < 0 && errno == EINTR);
  // A FIFO or device with nothing more to give now: what was there is the text.
  if (count < 0 && errno == EAGAIN) count = 0;
  if (count < 0) throwLastError();
  bufferOffset_ += static_cast<off_t>(readEnd_);
  readPosition_ = 0;
  readEnd_ = static_cast<std::size_t>(count);
  return count > 0;
}

void TextFile::write(std::string_view text) {
  requireMode(Mode::appending);
  appended_.append(text);
}

void TextFile::writeLineEnd() {
  write(kLineEnd);
}

void TextFile::close() {
  if (mode_ == Mode::closed) throwErrno(EBADF);
  const int code = mode_ == Mode::appending ? flushAppended() : 0;
  if (code != 0) cutBack();
  release();
  if (code != 0) throw IoError(code);
}

// Writes the appended text in one write(2) and syncs it; 0, or the code of
// the failure.
int TextFile::flushAppended() const {
  if (appended_.empty()) return 0;
  const FileSizeSignalIgnored sizeLimitIsAnError;
  ssize_t written = 0;
  do {
    written = ::write(fd_, appended_.data(), appended_.size());
  } while (written < 0 && errno == EINTR);
  // A FIFO whose reader is not reading fails with EAGAIN: the sharing error
  // 32, as for a file held by another program.
  if (written < 0) return ioErrorCode(errno);
  // The file took only part of the line: it is full, or at its size limit.
  if (static_cast<std::size_t>(written) != appended_.size()) return ioErrorCode(ENOSPC);
  // Only a disk file can be synced; a device such as /dev/null refuses it.
  if (regularFile_ && ::fsync(fd_) != 0) return ioErrorCode(errno);
  return 0;
}

// Drops whatever part of the appended text reached the file. Best effort: the
// error being reported is the one that matters to the user.
void TextFile::cutBack() const {
  if (regularFile_) static_cast<void>(::ftruncate(fd_, sizeAtOpen_));
}

// Unlocks and closes without throwing. An error of close(2) is not reported:
// once fsync has succeeded it says nothing about the text, and reporting it
// would invite a retry that appends the line twice.
void TextFile::release() {
  ::flock(fd_, LOCK_UN);
  ::close(fd_);
  fd_ = -1;
  mode_ = Mode::closed;
  appended_.clear();
  readBuffer_.clear();
  readBuffer_.shrink_to_fit();
}

}  // namespace os
