#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trial {

// What the user is told of a sample before typing it; it decides nothing
// about a trial.

// A note for the user when the sample holds characters that no key types
// (bytes that are not UTF-8, control characters other than the tab), so
// that the trial can never be completed; empty when every character can be
// typed; also for the empty sample, which no trial can complete either.
// Characters are counted as characterCount() counts them, from 1.
std::string untypeableNote(std::string_view sample);

// Whether a character is one that shows as nothing where text is drawn:
// zero-width and format characters such as U+200B, U+200E, U+2060 and U+FEFF.
// Only those of the Basic Multilingual Plane; the tags beyond it belong to
// emoji sequences.
bool isInvisible(char32_t c);

// A note for the user when the sample holds characters that show as nothing
// (a byte-order mark at its start, a zero-width space, a direction mark),
// naming the first and saying how to type them; empty for none.
std::string invisibleNote(std::string_view sample);

}  // namespace trial
