#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace os {

// One text file: give it a path, open it for reading or for appending, read
// lines or write text, close it. Every step throws IoError on failure.
//
// Sharing: a file open for reading holds a shared flock, one open for
// appending an exclusive flock, both taken without waiting; a lock held
// elsewhere is the sharing error 32. Text is bytes: no character set conversion,
// no byte-order mark.
//
// A file that is not a regular file (a FIFO, a device) is read and written
// without waiting: a read takes what is there and ends where nothing more is,
// a write that cannot go through at once fails with 32. No step blocks.
class TextFile {
 public:
  // The longest line readLine takes: far above any text typed by hand, yet
  // small enough for a desktop to hold a few times over.
  static constexpr std::size_t kMostLineBytes = std::size_t{128} * 1024 * 1024;

  explicit TextFile(std::string path);
  // Closes a file still open without throwing; unwritten text is dropped.
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // Opens an existing file read only; a directory is access denied (5).
  // Opening a file that is already open, in either mode, first closes it as
  // close() does: text appended to it reaches the file, and when it cannot,
  // that error is thrown and the file is left closed.
  void openRead();
  // Opens an existing file, never creating one, write only with every write
  // at its end; a directory is access denied (5), a FIFO that nobody has
  // open for reading is I/O error 6.
  void openAppend();

  // The bytes before the next LF, Ctrl-Z or end of file, with every CR among
  // them removed and nothing else changed (a NUL stays). A Ctrl-Z ends the
  // text: from there on, as at the end of the file, it gives "". A line of
  // more than kMostLineBytes fails with kFileTooLarge ("File too large").
  std::string readLine();
  // Passes over the next line as readLine would read it, at no cost in
  // memory and with no limit on its length; returns whether it had text
  // (anything but CRs). A stop requested meanwhile ends it between two reads,
  // mid-line, so that a pass over a file of one endless line can be called off.
  bool skipLine(const std::stop_token& stop = {});
  // No line is left: what follows is the end of the file or a Ctrl-Z.
  bool textEnded();

  // Where the next line starts, as an offset in the file.
  off_t readOffset() const;
  // Reads on from offset, as though the lines before it had been read; for a
  // disk file only.
  void seekRead(off_t offset);
  bool regularFile() const { return regularFile_; }

  // Appended text stays here until close().
  void write(std::string_view text);
  // CR LF.
  void writeLineEnd();

  // Hands the appended text to the file in one write and syncs it to the
  // disk; a short write fails with 112. On a failure the file is cut back to
  // its size at open, so it is left exactly as it was. A file-size limit
  // (RLIMIT_FSIZE) fails like a full disk instead of ending the process. The
  // file is closed afterwards either way, its lock released.
  void close();

 private:
  enum class Mode { closed, reading, appending };

  // The opened file's status, taken once the lock is held.
  struct stat open(int accessFlags, int lockOperation);
  void requireMode(Mode wanted) const;
  bool fillReadBuffer();
  // Reads the next line into line, or passes over it when line is null;
  // whether it had text.
  bool takeLine(std::string* line, const std::stop_token& stop);
  int flushAppended() const;
  void cutBack() const;
  void release();

  std::string path_;
  int fd_ = -1;
  Mode mode_ = Mode::closed;

  std::vector<char> readBuffer_;
  std::size_t readPosition_ = 0;
  std::size_t readEnd_ = 0;
  bool textEnded_ = false;
  off_t bufferOffset_ = 0;  // of the buffer's first byte in the file

  std::string appended_;
  off_t sizeAtOpen_ = 0;
  bool regularFile_ = false;
};

}  // namespace os
