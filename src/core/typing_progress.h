#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace trial {

// How far the input matches the sample, for showing the user where they are;
// it decides nothing about a trial.

// The bytes at the start of sample that typed matches, ending on a character
// boundary of the sample: an input that differs inside a multi-byte
// character has matched none of it. Examples: ("Sphinx", "Sph") gives 3,
// ("Sphinx", "Spx") gives 2, ("ЖЖ", "ЖШ") gives 2, not 3.
std::size_t matchedLength(std::string_view sample, std::string_view typed);

// The notes below name the sample by the line of its file it comes from,
// counted from 1: "This sample, line 3 of the file, cannot be typed: ...".

// A note for the user when the sample holds characters that no key types
// (bytes that are not UTF-8, control characters other than the tab), so
// that the trial can never be completed; empty when every character can be
// typed; also for the empty sample, which no trial can complete either.
// Characters are counted as characterCount() counts them, from 1.
std::string untypeableNote(std::string_view sample, std::size_t line);

// Whether a character is one that shows as nothing where text is drawn:
// zero-width and format characters such as U+200B, U+200E, U+2060 and U+FEFF.
// Only those of the Basic Multilingual Plane; the tags beyond it belong to
// emoji sequences.
bool isInvisible(char32_t c);

// A note for the user when the sample holds characters that show as nothing
// (a byte-order mark at the start of the file, a zero-width space, a
// direction mark), naming the first and saying how to type them; empty for
// none.
std::string invisibleNote(std::string_view sample, std::size_t line);

// What the user is told as a sample is shown: both notes, one after the
// other; empty when there is nothing to tell.
std::string sampleNote(std::string_view sample, std::size_t line);

}  // namespace trial
