#include "lessons/word_list.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A list of the test's own in a folder of its own.
class WordListTest : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("typetrial-words-" + std::to_string(::getpid()) + '-' +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = (folder_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  std::string missing() const { return (folder_ / "missing").string(); }

  std::filesystem::path folder_;
};

TEST_F(WordListTest, PlainLowercaseWordsOfTheFirstListThere) {
  const std::string list = missing();
  lessons::WordList words({list, write("second", "unused\n")});
  // Read at the first use, not before: the first list is there by then.
  write("missing", "zebra\nZagreb\nzebra's\nadj\nquiz\nquiz\na\n");
  EXPECT_EQ(words.words(), (std::vector<std::string>{"zebra", "quiz"}));
}

TEST_F(WordListTest, NoListNoWords) {
  lessons::WordList words({missing()});
  EXPECT_TRUE(words.words().empty());
}

// Debian's wamerican, as the program reads it.
TEST(DebianWordList, IsThereWithWordsForEveryLetter) {
  lessons::WordList words;
  ASSERT_GT(words.words().size(), 40000u);
  for (char c = 'a'; c <= 'z'; ++c) {
    EXPECT_TRUE(
        std::any_of(words.words().begin(), words.words().end(),
                    [c](const std::string& word) { return word.find(c) != std::string::npos; }))
        << c;
  }
}

}  // namespace
