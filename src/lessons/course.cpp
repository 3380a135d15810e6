#include "lessons/course.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <random>
#include <span>

// lupdate reads the titles by this name; without Qt it is the text. Here and
// not in the header, where it would clash with Qt's own for a file that
// includes Qt after it.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace lessons {
namespace {

constexpr std::array kCourse{
    Lesson{"home-row", QT_TRANSLATE_NOOP("Lessons", "Home row"), "asdfjkl;", LessonKind::words},
    Lesson{"g-h", QT_TRANSLATE_NOOP("Lessons", "Home row: G and H"), "gh", LessonKind::words},
    Lesson{"e-i", QT_TRANSLATE_NOOP("Lessons", "Top row: E and I"), "ei", LessonKind::words},
    Lesson{"r-u", QT_TRANSLATE_NOOP("Lessons", "Top row: R and U"), "ru", LessonKind::words},
    Lesson{"t-y", QT_TRANSLATE_NOOP("Lessons", "Top row: T and Y"), "ty", LessonKind::words},
    Lesson{"w-o", QT_TRANSLATE_NOOP("Lessons", "Top row: W and O"), "wo", LessonKind::words},
    Lesson{"q-p", QT_TRANSLATE_NOOP("Lessons", "Top row: Q and P"), "qp", LessonKind::words},
    Lesson{"c-m-comma-period", QT_TRANSLATE_NOOP("Lessons", "Bottom row: C, M, comma and period"),
           "cm,.", LessonKind::words},
    Lesson{"v-b-n", QT_TRANSLATE_NOOP("Lessons", "Bottom row: V, B and N"), "vbn",
           LessonKind::words},
    Lesson{"x-z-slash", QT_TRANSLATE_NOOP("Lessons", "Bottom row: X, Z and slash"), "xz/",
           LessonKind::words},
    Lesson{"capitals", QT_TRANSLATE_NOOP("Lessons", "Capitals and Shift"), "",
           LessonKind::capitals},
    Lesson{"digits", QT_TRANSLATE_NOOP("Lessons", "Digits"), "1234567890", LessonKind::digits},
    Lesson{"punctuation", QT_TRANSLATE_NOOP("Lessons", "Punctuation"), "'\"-?!:()",
           LessonKind::punctuation},
    Lesson{"words", QT_TRANSLATE_NOOP("Lessons", "Real words"), "", LessonKind::words},
    Lesson{"sentences", QT_TRANSLATE_NOOP("Lessons", "Sentences"), "", LessonKind::sentences},
};

// Written for this course: every letter of the alphabet is in it, most lines
// hold a comma or a figure, none is a quotation.
constexpr std::array<std::string_view, kLinesPerLesson> kSentences{
    "The ferry left the harbor at six, and the gulls followed it out.",
    "Maria keeps her seeds in paper bags, each one labeled by hand.",
    "A quiet wind moved through the barley before the storm came in.",
    "Our train was late, so we shared a pot of tea on the platform.",
    "He fixed the old clock with a spring he found in a drawer.",
    "Seven boxes of jam went to the fair; only two came back.",
    "The library opens at nine and closes when the last reader leaves.",
    "Zoe painted the fence blue, then decided she liked it green.",
    "Frost covered the fields, yet the river still ran quickly.",
    "We counted 42 stars before the clouds rolled over the valley.",
    "Jack wrapped the gift in brown paper and tied it with string.",
    "Every evening the baker sets aside a loaf for his neighbor.",
};

// Words a learner's line never shows, though the word list has them.
constexpr std::string_view kOffensive[] = {
    "ass",    "asses", "bastard", "bitch",   "bitches", "chink", "chinks", "cock",   "cocks",
    "coon",   "coons", "cunt",    "cunts",   "dago",    "dagos", "dick",   "dicks",  "dyke",
    "dykes",  "fag",   "fags",    "faggot",  "faggots", "fuck",  "fucks",  "gook",   "gooks",
    "kike",   "kikes", "nigger",  "niggers", "piss",    "rape",  "rapist", "shit",   "shits",
    "slut",   "sluts", "spic",    "spics",   "twat",    "whore", "whores", "wop",    "coitus",
    "herpes", "poop",  "pooped",  "shitty",  "niggaz",  "wank",  "wanks",  "fagged", "fagging",
};

// The list's abbreviations that have a vowel, so that nothing else tells
// them from words: drills, which seek out q, x, z and j, would find them
// first ("adj", "viz").
constexpr std::string_view kAbbreviations[] = {
    "abbr", "acct", "adj",  "adv",  "advt", "amt",  "approx", "assn",  "assoc", "asst",
    "atty", "avdp", "avg",  "awol", "conj", "cont", "contd",  "dded",  "dding", "dept",
    "dpi",  "esq",  "excl", "govt", "hwy",  "ibid", "interj", "ioctl", "masc",  "misc",
    "mkay", "natl", "obj",  "pron", "ques", "recd", "resp",   "rte",   "secy",  "stdio",
    "subj", "viz",  "wkly", "xor",  "xref", "yest",
};

// The two-letter words a line may have; the list's other pairs of letters
// are notes, abbreviations and the like ("fa", "ks").
constexpr std::string_view kTwoLetterWords[] = {
    "ad", "ah", "am", "an", "as", "at", "ax", "be", "by", "do", "go", "ha", "he", "hi", "if", "in",
    "is", "it", "me", "my", "no", "of", "oh", "on", "or", "ox", "so", "to", "up", "us", "we",
};

// A line is filled to at least this many characters and never past the
// most: long enough to find a rhythm, short enough to fit the label.
constexpr std::size_t kLineLeast = 44;
constexpr std::size_t kLineMost = 60;

std::uint32_t seedOf(std::string_view name) {  // FNV-1a: the same on every machine
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

// Picks from a pool the same way on every machine (std::mt19937 is fixed by
// the standard; its distributions are not).
class Picker {
 public:
  explicit Picker(std::string_view name) : engine_(seedOf(name)) {}
  // An index below count, which must be positive.
  std::size_t below(std::size_t count) {
    assert(count > 0);
    return engine_() % count;
  }

 private:
  std::mt19937 engine_;
};

bool isLower(char c) {
  return c >= 'a' && c <= 'z';
}

bool listed(std::span<const std::string_view> list, std::string_view word) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// Whether text is a number in Roman numerals as they are written, "xiv" but
// not "iiv": read by the subtractive rule, then written again the one way.
bool isRomanNumeral(std::string_view text) {
  constexpr std::pair<int, std::string_view> kNumerals[] = {
      {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
      {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"},
  };
  int value = 0;
  std::string_view rest = text;
  for (const auto& [worth, numeral] : kNumerals) {
    while (rest.starts_with(numeral)) {
      value += worth;
      rest.remove_prefix(numeral.size());
    }
  }
  if (!rest.empty() || value == 0 || value >= 5000) return false;
  std::string written;
  for (const auto& [worth, numeral] : kNumerals) {
    for (; value >= worth; value -= worth) written += numeral;
  }
  return written == text;
}

bool hasVowel(std::string_view word) {
  return word.find_first_of("aeiouy") != std::string_view::npos;
}

bool within(std::string_view word, std::string_view keys) {
  return std::all_of(word.begin(), word.end(),
                     [&](char c) { return keys.find(c) != std::string_view::npos; });
}

bool touches(std::string_view word, std::string_view keys) {
  return word.find_first_of(keys) != std::string_view::npos;
}

std::string capitalized(std::string word) {
  if (!word.empty() && isLower(word[0])) word[0] = static_cast<char>(word[0] - 'a' + 'A');
  return word;
}

// The lowercase words of the list that use only letters, with a length in
// [shortest, longest].
std::vector<std::string> lowercasePool(std::span<const std::string> words, std::size_t shortest,
                                       std::size_t longest) {
  std::vector<std::string> pool;
  for (const std::string& word : words) {
    if (word.size() < shortest || word.size() > longest || !isPlainWord(word)) continue;
    if (isLower(word[0])) pool.push_back(word);
  }
  return pool;
}

// Lines of the tokens that next() gives, each between kLineLeast and
// kLineMost characters, joined by the separator that glue() gives.
template <class Next, class Glue>
std::vector<std::string> fillLines(Next next, Glue glue) {
  std::vector<std::string> lines;
  while (lines.size() < kLinesPerLesson) {
    std::string line = next();
    for (int tries = 0; line.size() < kLineLeast && tries < 100; ++tries) {
      const std::string token = next();
      const std::string joined = line + glue() + token;
      if (joined.size() <= kLineMost) line = joined;
    }
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> wordLines(const Lesson& lesson, std::span<const std::string> words) {
  const std::string reached = keysReached(lesson);
  std::string letters;
  for (const char c : reached) {
    if (isLower(c)) letters.push_back(c);
  }
  std::string newLetters;
  for (const char c : lesson.keys) {
    if (isLower(c)) newLetters.push_back(c);
  }
  const bool wholeAlphabet = lesson.keys.empty();
  std::vector<std::string> pool;
  for (std::string& word : lowercasePool(words, wholeAlphabet ? 5 : 2, wholeAlphabet ? 10 : 7)) {
    if (!within(word, letters)) continue;
    if (!newLetters.empty() && !touches(word, newLetters)) continue;
    pool.push_back(std::move(word));
  }
  if (pool.empty()) return {};
  Picker pick(lesson.name);
  const std::string newSeparators = [&] {
    std::string found;
    for (const char c : lesson.keys) {
      if (!isLower(c)) found.push_back(c);
    }
    if (!found.empty()) return found;
    // With every letter reached, words are parted as in prose.
    if (lesson.keys.empty()) return std::string(",.");
    std::string before;
    for (const char c : reached) {
      if (!isLower(c)) before.push_back(c);
    }
    return before;
  }();
  return fillLines([&] { return pool[pick.below(pool.size())]; },
                   [&] {
                     // One word in four is followed by a separator the lesson has.
                     if (newSeparators.empty() || pick.below(4) != 0) return std::string(" ");
                     const char c = newSeparators[pick.below(newSeparators.size())];
                     return c == '/' ? std::string("/") : std::string(1, c) + ' ';
                   });
}

std::vector<std::string> capitalLines(const Lesson& lesson, std::span<const std::string> words) {
  std::vector<std::string> pool = lowercasePool(words, 3, 8);
  std::vector<std::string> names;
  for (const std::string& word : words) {
    if (word.size() >= 3 && word.size() <= 8 && isPlainWord(word) && !isLower(word[0])) {
      names.push_back(word);
    }
  }
  if (pool.empty() || names.empty()) return {};
  Picker pick(lesson.name);
  return fillLines(
      [&] {
        // A name, or a word as a sentence would begin with it.
        return pick.below(4) == 0 ? names[pick.below(names.size())]
                                  : capitalized(pool[pick.below(pool.size())]);
      },
      [] { return std::string(" "); });
}

std::vector<std::string> digitLines(const Lesson& lesson, std::span<const std::string> words) {
  const std::vector<std::string> pool = lowercasePool(words, 3, 7);
  if (pool.empty()) return {};
  Picker pick(lesson.name);
  bool number = false;
  return fillLines(
      [&] {
        number = !number;
        if (!number) return pool[pick.below(pool.size())];
        std::string figure(1 + pick.below(4), '0');
        for (char& digit : figure) digit = static_cast<char>('0' + pick.below(10));
        if (figure.size() > 1 && figure[0] == '0') figure[0] = '1';
        return figure;
      },
      [] { return std::string(" "); });
}

std::vector<std::string> punctuationLines(const Lesson& lesson,
                                          std::span<const std::string> words) {
  const std::vector<std::string> pool = lowercasePool(words, 3, 7);
  if (pool.empty()) return {};
  Picker pick(lesson.name);
  bool sentenceStart = true;
  return fillLines(
      [&] {
        std::string word = pool[pick.below(pool.size())];
        if (sentenceStart) word = capitalized(word);
        sentenceStart = false;
        switch (pick.below(10)) {
          case 0:
            return '"' + word + '"';
          case 1:
            return '(' + word + ')';
          case 2:
            return word + '-' + pool[pick.below(pool.size())];
          case 3:
            // "shoguns'", never "shoguns's".
            return word + (word.back() == 's' ? "'" : "'s");
          case 4:
            sentenceStart = true;
            return word + '?';
          case 5:
            sentenceStart = true;
            return word + '!';
          case 6:
            return word + ':';
          case 7:
            return word + ',';
          default:
            return word;
        }
      },
      [] { return std::string(" "); });
}

}  // namespace

std::span<const Lesson> course() {
  return kCourse;
}

const Lesson* findLesson(std::string_view name) {
  for (const Lesson& lesson : kCourse) {
    if (lesson.name == name) return &lesson;
  }
  return nullptr;
}

std::string keysReached(const Lesson& lesson) {
  std::string keys;
  for (const Lesson& each : kCourse) {
    keys += each.keys;
    if (&each == &lesson) break;
  }
  return keys;
}

bool isPlainWord(std::string_view word) {
  if (word.size() < 2) return false;
  const std::size_t first = isLower(word[0]) ? 0 : 1;
  if (first == 1 && !(word[0] >= 'A' && word[0] <= 'Z')) return false;
  if (!std::all_of(word.begin() + static_cast<std::ptrdiff_t>(first), word.end(), isLower)) {
    return false;
  }
  std::string lower(word);
  lower[0] = static_cast<char>(lower[0] | 0x20);
  if (lower.size() == 2 && std::find(std::begin(kTwoLetterWords), std::end(kTwoLetterWords),
                                     lower) == std::end(kTwoLetterWords)) {
    return false;
  }
  // Roman numerals ("iii", "clxvii") are no words to learn on; "mix" is.
  if (lower != "mix" && isRomanNumeral(lower)) return false;
  return hasVowel(lower) && !listed(kOffensive, lower) && !listed(kAbbreviations, lower);
}

std::vector<std::string> lessonLines(const Lesson& lesson, std::span<const std::string> words) {
  switch (lesson.kind) {
    case LessonKind::words:
      return wordLines(lesson, words);
    case LessonKind::capitals:
      return capitalLines(lesson, words);
    case LessonKind::digits:
      return digitLines(lesson, words);
    case LessonKind::punctuation:
      return punctuationLines(lesson, words);
    case LessonKind::sentences:
      return {kSentences.begin(), kSentences.end()};
  }
  return {};
}

}  // namespace lessons
