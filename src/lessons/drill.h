#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// A drill's line is between these lengths, in characters.
inline constexpr std::size_t kDrillLeast = 40;
inline constexpr std::size_t kDrillMost = 80;

// The words of text fit for a drill (isPlainWord), each once, in the order
// they first appear.
std::vector<std::string> drillWords(std::string_view text);

// Whether a file has words enough of its own for drills; else they come from
// the word list.
bool hasWordsForDrills(std::span<const std::string> words);

// A line of real words, between kDrillLeast and kDrillMost characters, in
// which the weak characters come far more often than in the words they are
// drawn from: each word is chosen for the weak characters it holds, those the
// line has least of so far first, among the best few at random so that no
// two drills are alike; a word comes again only when too few hold a weak
// character to fill the line. seed picks the drill; the same seed, words
// and weak characters give the same line. Empty when no word holds a weak
// character.
std::string makeDrill(std::span<const std::string> words, std::u32string_view weak,
                      std::uint64_t seed);

// How often each weak character comes in text, per character of it, summed:
// the share a drill raises.
double weakShare(std::string_view text, std::u32string_view weak);

}  // namespace lessons
