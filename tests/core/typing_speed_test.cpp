#include "core/typing_speed.h"

#include <gtest/gtest.h>

#include <chrono>

namespace trial {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::steady_clock::time_point;

const Time kStart = Time() + 1000h;

TEST(TypingSpeed, WordsPerMinuteOfCharactersOverASpan) {
  EXPECT_EQ(wordsPerMinute(2.0), 24.0);
  EXPECT_EQ(wordsPerMinute(12, 6s), 24.0);
  EXPECT_EQ(wordsPerMinute(1, 500ms), 24.0);
  EXPECT_EQ(wordsPerMinute(0, 1s), 0.0);
  // The first key of a trial, and a clock that stepped back: no speed.
  EXPECT_EQ(wordsPerMinute(1, 0s), std::nullopt);
  EXPECT_EQ(wordsPerMinute(3, -1ms), std::nullopt);
}

// Edits as the input text judges them against the sample "abc".
TEST(TypingSpeed, OnlyKeysThatPutInOneRightCharacterAfterAnotherKeyAreTimed) {
  KeySpeed speed;
  InputText input;
  const auto key = [&](Time at, InputEdit edit) {
    speed.count(at, edit, input.apply(edit, "abc"));
  };
  key(kStart, {0, 0, "a"});          // the first key: nothing to time it from
  key(kStart + 200ms, {1, 0, "x"});  // wrong
  key(kStart + 300ms, {1, 1, ""});   // BackSpace
  key(kStart + 700ms, {1, 0, "b"});  // from the BackSpace: 400 ms
  key(kStart + 600ms, {2, 0, "c"});  // stamped before the key before it
  EXPECT_EQ(speed.intervals(), (std::map<char32_t, KeyIntervals>{{U'b', {400ms, 1}}}));

  speed.reset();
  input = InputText();
  key(kStart, {0, 0, "a"});
  key(kStart + 100ms, {1, 0, "bc"});  // an input method's commit of two
  EXPECT_TRUE(speed.intervals().empty());
}

}  // namespace
}  // namespace trial
