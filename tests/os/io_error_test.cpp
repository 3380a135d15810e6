#include "os/io_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <set>

namespace os {
namespace {

TEST(IoError, MessagesOfNamedAndOtherCodes) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {kFileTooLarge, "File too large"},
      // The codes a held lock and a full disk give have no name of their own.
      {32, "I/O error 32"},
      {112, "I/O error 112"},
      {6, "I/O error 6"},  // a FIFO log that nobody reads
      {0, "I/O error 0"},
      {1, "I/O error 1"},
      {kUnnamedErrnoBase + EIO, "I/O error 10005"},
      {-1, "I/O error -1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ioErrorMessage(c.code), c.message) << c.code;
    const IoError error(c.code);
    EXPECT_EQ(error.code(), c.code);
    EXPECT_STREQ(error.what(), c.message);
  }
}

const struct {
  int err;
  int code;
} kMappedErrnos[] = {
    {ENOENT, 2},       {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EMFILE, 4},  {ENFILE, 4},
    {EACCES, 5},       {EPERM, 5},    {EROFS, 5},        {EISDIR, 5},  {ENXIO, 6},
    {EWOULDBLOCK, 32}, {ENOSPC, 112}, {EDQUOT, 112},     {EFBIG, 112},
};

TEST(IoError, CodesOfMappedErrnos) {
  for (const auto& c : kMappedErrnos) EXPECT_EQ(ioErrorCode(c.err), c.code) << c.err;
}

// Every other errno lands above all named codes, where its message can only
// read "I/O error N" with N telling the errno.
TEST(IoError, OtherErrnosCannotPassForNamedCodes) {
  std::set<int> mapped;
  for (const auto& c : kMappedErrnos) mapped.insert(c.err);
  for (int err = 1; err < 4096; ++err) {
    if (mapped.count(err) != 0) continue;
    EXPECT_EQ(ioErrorCode(err), kUnnamedErrnoBase + err) << err;
  }
  EXPECT_EQ(ioErrorMessage(ioErrorCode(EIO)), "I/O error 10005");
}

}  // namespace
}  // namespace os
