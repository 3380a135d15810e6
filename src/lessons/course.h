#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// What a lesson's lines are made of.
enum class LessonKind {
  words,        // real words of the keys reached so far, the new ones in each word
  capitals,     // words with a capital, for Shift
  digits,       // words and numbers
  punctuation,  // words with the punctuation of the US layout
  sentences,    // whole sentences, written for this course
};

// One lesson of the US QWERTY course, from the home row to full text.
struct Lesson {
  const char* name;       // its file, without ".txt", and its name on the command line
  const char* title;      // marked for translation in the context "Lessons"
  std::string_view keys;  // the keys it adds; the lessons before it add the rest
  LessonKind kind;
};

// The course in its order.
std::span<const Lesson> course();

// The lesson of that name; null when there is none.
const Lesson* findLesson(std::string_view name);

// The lowercase letters and the punctuation keys a lesson may use: its own
// keys and those of every lesson before it.
std::string keysReached(const Lesson& lesson);

// How many lines every lesson has.
inline constexpr std::size_t kLinesPerLesson = 12;

// The lines of a lesson made from a word list (one word a line, as
// /usr/share/dict/words has it). The same words give the same lines: the
// choice is seeded by the lesson's name, so a lesson does not change from
// build to build.
std::vector<std::string> lessonLines(const Lesson& lesson, std::span<const std::string> words);

// Whether a word of a word list is fit for a learner's line: letters only
// (an apostrophe where allowed), no abbreviation without a vowel, nothing
// offensive.
bool isPlainWord(std::string_view word);

}  // namespace lessons
