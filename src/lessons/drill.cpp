#include "lessons/drill.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "core/character_count.h"
#include "core/typing_accuracy.h"
#include "lessons/course.h"

namespace lessons {
namespace {

// A file gives its own drills once it has this many different words.
constexpr std::size_t kLeastOwnWords = 40;
// Each word is drawn from this many of the best: enough for every drill to
// differ, few enough that each word still carries weak characters.
constexpr std::size_t kBestFew = 6;
// Words longer than this crowd a line of 40 to 80 characters.
constexpr std::size_t kLongestWord = 12;

// The characters of text, as the history counts them.
std::u32string codePointsOf(std::string_view text) {
  const std::vector<char32_t> points = trial::codePoints(text);
  return {points.begin(), points.end()};
}

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ASCII only, and whatever the locale: std::ispunct under a Latin-1 locale
// takes the bytes 0xA1 to 0xBF, which end many a UTF-8 letter ("ж" is D0 B6).
bool isAsciiPunctuation(char c) {
  return c >= '!' && c <= '~' && !isAsciiLetter(c) && !(c >= '0' && c <= '9');
}

// Letters of any script: ASCII letters, and every character beyond ASCII
// (a file's words in Cyrillic or Greek are words too).
bool isWordOfLetters(std::string_view word) {
  return std::all_of(word.begin(), word.end(), [](char c) {
    return isAsciiLetter(c) || static_cast<unsigned char>(c) >= 0x80;
  });
}

std::size_t weakCount(const std::u32string& points, std::u32string_view weak) {
  return static_cast<std::size_t>(std::count_if(points.begin(), points.end(), [&](char32_t c) {
    return weak.find(c) != std::u32string_view::npos;
  }));
}

}  // namespace

std::vector<std::string> drillWords(std::string_view text) {
  std::vector<std::string> words;
  std::set<std::string, std::less<>> seen;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t start = text.find_first_not_of(" \t\r\n", at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find_first_of(" \t\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    at = end;
    std::string_view word = text.substr(start, end - start);
    // Punctuation around a word is the sentence's, not the word's.
    while (!word.empty() && isAsciiPunctuation(word.front())) word.remove_prefix(1);
    while (!word.empty() && isAsciiPunctuation(word.back())) word.remove_suffix(1);
    const bool ascii = std::all_of(word.begin(), word.end(), isAsciiLetter);
    const bool fit =
        ascii ? isPlainWord(word) : isWordOfLetters(word) && trial::characterCount(word) >= 2;
    if (!fit || trial::characterCount(word) > kLongestWord) continue;
    if (seen.insert(std::string(word)).second) words.emplace_back(word);
  }
  return words;
}

bool hasWordsForDrills(std::span<const std::string> words) {
  return words.size() >= kLeastOwnWords;
}

double weakShare(std::string_view text, std::u32string_view weak) {
  const std::u32string points = codePointsOf(text);
  if (points.empty()) return 0;
  return static_cast<double>(weakCount(points, weak)) / static_cast<double>(points.size());
}

std::string makeDrill(std::span<const std::string> words, std::u32string_view weak,
                      std::uint64_t seed) {
  struct Candidate {
    const std::string* word;
    std::u32string points;
  };
  std::vector<Candidate> candidates;
  for (const std::string& word : words) {
    std::u32string points = codePointsOf(word);
    if (points.size() <= kLongestWord && weakCount(points, weak) > 0) {
      candidates.push_back({&word, std::move(points)});
    }
  }
  if (candidates.empty()) return {};

  std::mt19937_64 engine(seed);
  std::map<char32_t, std::size_t> inLine;  // each weak character's count so far
  std::string line;
  std::size_t lineCharacters = 0;
  std::vector<std::pair<double, const Candidate*>> scored;
  std::set<const Candidate*> used;  // a word once a line, while others are left
  while (lineCharacters < kDrillLeast) {
    scored.clear();
    for (const Candidate& candidate : candidates) {
      if (used.count(&candidate) != 0) continue;
      const std::size_t length = candidate.points.size() + (line.empty() ? 0 : 1);
      if (lineCharacters + length > kDrillMost) continue;
      // A weak character the line has little of yet is worth more, so that
      // every weak key is drilled, not only the one the words hold most.
      double worth = 0;
      for (const char32_t c : candidate.points) {
        if (weak.find(c) != std::u32string_view::npos)
          worth += 1.0 / (1.0 + static_cast<double>(inLine[c]));
      }
      scored.emplace_back(worth / static_cast<double>(length), &candidate);
    }
    if (scored.empty()) {
      // Fewer words hold a weak character than a line takes: they come
      // again rather than leave the line short.
      if (used.empty()) break;
      used.clear();
      continue;
    }
    const std::size_t few = std::min(kBestFew, scored.size());
    std::partial_sort(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(few),
                      scored.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const Candidate& chosen = *scored[engine() % few].second;
    used.insert(&chosen);
    if (!line.empty()) {
      line += ' ';
      ++lineCharacters;
    }
    line += *chosen.word;
    lineCharacters += chosen.points.size();
    for (const char32_t c : chosen.points) {
      if (weak.find(c) != std::u32string_view::npos) ++inLine[c];
    }
  }
  return line;
}

}  // namespace lessons
