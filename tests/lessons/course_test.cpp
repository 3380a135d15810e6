/*
 * Checks the built-in course of lessons against a real word list, and the filter that decides
 * which words are fit to learn on. The course tests walk the lessons, build each one's lines from
 * the shared list and test the lines' count, length, spacing and keys. The list is loaded once and
 * only read afterwards, so the tests can run in any order. The last test needs no list: it puts
 * single words to the filter.
 */
#include "lessons/course.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

// A file that cannot be opened gives an empty list, not an error, so a test has to check for that
// itself.
std::vector<std::string> debianWords() {
  std::ifstream list(TYPETRIAL_WORD_LIST);
  std::vector<std::string> words;
  for (std::string word; std::getline(list, word);) words.push_back(word);
  return words;
}

const std::vector<std::string>& words() {
  static const std::vector<std::string> loaded = debianWords();
  return loaded;
}

// Plain ASCII ranges, so the answer doesn't depend on the locale; a key such as ';' is no letter.
bool isLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

TEST(Course, NamesAreUniqueAndFound) {
  std::set<std::string> names;
  for (const lessons::Lesson& lesson : lessons::course()) {
    EXPECT_TRUE(names.insert(lesson.name).second) << lesson.name;
    // Compares addresses: the lookup must return the course's own element, not an equal copy.
    EXPECT_EQ(lessons::findLesson(lesson.name), &lesson);
  }
  EXPECT_GE(names.size(), 12u);
  EXPECT_EQ(lessons::findLesson("no-such-lesson"), nullptr);
}

TEST(Course, EveryLessonHasItsLinesOfAFittingLength) {
  ASSERT_FALSE(words().empty());
  for (const lessons::Lesson& lesson : lessons::course()) {
    const std::vector<std::string> lines = lessons::lessonLines(lesson, words());
    EXPECT_EQ(lines.size(), lessons::kLinesPerLesson) << lesson.name;
    for (const std::string& line : lines) {
      EXPECT_GE(line.size(), 30u) << lesson.name << ": " << line;
      EXPECT_LE(line.size(), 80u) << lesson.name << ": " << line;
      EXPECT_EQ(line.find("  "), std::string::npos) << line;
      EXPECT_NE(line.front(), ' ');
      EXPECT_NE(line.back(), ' ');
    }
  }
}

// A word lesson types only the keys reached, and each of its lines drills
// the keys it adds.
TEST(Course, WordLessonsUseTheKeysReachedAndDrillTheNewOnes) {
  for (const lessons::Lesson& lesson : lessons::course()) {
    if (lesson.kind != lessons::LessonKind::words || lesson.keys.empty()) continue;
    // The space is added because it separates the words of a line but is not among the keys
    // reached.
    const std::string reached = lessons::keysReached(lesson) + ' ';
    std::string newLetters;
    // Only letters count as drilled, so a lesson that adds "gh" needs a g or an h in each line. A
    // lesson adding no letter would fail below, since a search for an empty set finds nothing.
    std::copy_if(lesson.keys.begin(), lesson.keys.end(), std::back_inserter(newLetters), isLetter);
    for (const std::string& line : lessons::lessonLines(lesson, words())) {
      for (const char c : line)
        EXPECT_NE(reached.find(c), std::string::npos) << lesson.name << ": " << line;
      EXPECT_NE(line.find_first_of(newLetters), std::string::npos) << lesson.name << ": " << line;
    }
  }
}

TEST(Course, TheSameWordsMakeTheSameLessons) {
  const lessons::Lesson& first = lessons::course().front();
  // Two separate calls must agree, so the choice of words may not vary from call to call.
  EXPECT_EQ(lessons::lessonLines(first, words()), lessons::lessonLines(first, words()));
  EXPECT_NE(lessons::lessonLines(lessons::course()[1], words()),
            lessons::lessonLines(first, words()));
}

TEST(Course, KeysReachedGrowLessonByLesson) {
  const auto course = lessons::course();
  EXPECT_EQ(lessons::keysReached(course[0]), "asdfjkl;");
  EXPECT_EQ(lessons::keysReached(course[1]), "asdfjkl;gh");
  std::string letters;
  for (const char c : lessons::keysReached(course.back())) {
    // Drops ';' and other non-letters. After sorting, the comparison fails on a missing letter and
    // also on one reached twice.
    if (c >= 'a' && c <= 'z') letters.push_back(c);
  }
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
}

TEST(PlainWord, Cases) {
  struct Case {
    const char* word;
    bool plain;
  };
  // Several cases come in pairs that rule out a simpler test: "as" and "fa" have the same length,
  // and "mix" consists of Roman digits just as "xxxi" does.
  const Case cases[] = {
      {"salad", true},
      {"Paris", true},
      {"as", true},
      {"fa", false},  // a note, not a word
                      // to learn on
      {"a", false},
      {"dds", false},  // no vowel: an abbreviation
      {"adj", false},  // an abbreviation with a vowel, which a drill of j would find
      {"Esq", false},
      {"viz", false},
      {"vex", true},
      {"it's", false},
      {"xxxi", false},  // a Roman numeral
      {"mix", true},
      {"clxvii", false},
      {"McDonald", false},
      {"café", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(lessons::isPlainWord(c.word), c.plain) << c.word;
}

}  // namespace
