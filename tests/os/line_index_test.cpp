#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <stop_token>
#include <string>
#include <thread>

#include "os/io_error.h"
#include "os/line_index.h"
#include "temp_dir.h"

namespace os {
namespace {

using fixture::TempDir;
using namespace std::chrono_literals;

TEST(LineIndex, CountsAsTheLinesAreRead) {
  const struct {
    const char* name;
    std::string content;
    std::size_t count;
  } cases[] = {
      {"empty file: one empty line", "", 1},
      {"a lone line end", "\n", 1},
      {"text after the last line end", "one\ntwo", 2},
      {"a Ctrl-Z ends the text", "one\n\x1Atwo\nthree\n", 1},
      {"exactly one block", std::string(LineIndex::kLinesPerMark, '\n'), 256},
      {"one past a block", std::string(LineIndex::kLinesPerMark, '\n') + "x", 257},
  };
  for (const auto& c : cases) {
    const TempDir dir;
    EXPECT_EQ(LineIndex::build(dir.write("lines.txt", c.content))->count(), c.count) << c.name;
  }
}

TEST(LineIndex, MissingFileIsFileNotFound) {
  const TempDir dir;
  try {
    LineIndex::build(dir.file("missing.txt"));
    ADD_FAILURE() << "no error";
  } catch (const IoError& error) {
    EXPECT_EQ(error.code(), ioErrorCode(ENOENT));
  }
}

TEST(LineIndex, StopRequestedBeforeGivesNothing) {
  const TempDir dir;
  std::stop_source stop;
  stop.request_stop();
  EXPECT_FALSE(LineIndex::build(dir.write("lines.txt", "one\ntwo\n"), stop.get_token()));
}

// One line of 64 GiB, a hole that would take minutes to read through: the
// pass is called off within it. The pause only makes it likely that the stop
// comes mid-line; whenever it comes, the pass gives nothing back.
TEST(LineIndex, StopEndsAPassWithinOneLongLine) {
  const TempDir dir;
  const std::string path = dir.write("endless.txt", "first\n");
  ASSERT_EQ(::truncate(path.c_str(), off_t{64} << 30), 0);
  std::stop_source stop;
  std::jthread stopper([&stop] {
    std::this_thread::sleep_for(50ms);
    stop.request_stop();
  });
  EXPECT_FALSE(LineIndex::build(path, stop.get_token()));
}

}  // namespace
}  // namespace os
