#include "core/typing_progress.h"

#include <algorithm>

#include "core/character_count.h"

namespace trial {
namespace {

// A well-formed UTF-8 sequence is at most this long.
constexpr std::size_t kLongestSequence = 4;

constexpr char kCannotBeTyped[] = "cannot be typed: ";
constexpr char kNoteEnd[] =
    ". No key types it, so no trial can be completed; the sample is used as it is.";
constexpr char kEmptyNote[] = " holds no text, so no trial can be completed.";

constexpr char32_t kByteOrderMark = 0xFEFF;
// How a character without a key is typed where the input method offers it
// (IBus and GTK do); the label marks each one where it stands.
constexpr char kHowToType[] = "Ctrl+Shift+U, its code in hexadecimal, then Space";

// The code point of a well-formed sequence of the given length.
char32_t codePoint(std::string_view sequence, std::size_t length) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
  if (length == 1) return byte(0);
  char32_t value = byte(0) & (0x7Fu >> length);
  for (std::size_t i = 1; i < length; ++i) value = (value << 6) | (byte(i) & 0x3Fu);
  return value;
}

// C0 controls, DEL and C1 controls; the tab is typed with the Tab key.
bool isUntypedControl(char32_t c) {
  return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F);
}

std::string hex4(char32_t c) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text = "U+";
  for (int shift = 12; shift >= 0; shift -= 4) text += kDigits[(c >> shift) & 0xFu];
  return text;
}

// "line 3 of the file"
std::string lineOfTheFile(std::size_t line) {
  return "line " + std::to_string(line) + " of the file";
}

// "This sample, line 3 of the file, ", which each note starts with.
std::string thisSample(std::size_t line) {
  return "This sample, " + lineOfTheFile(line) + ", ";
}

}  // namespace

std::size_t matchedLength(std::string_view sample, std::string_view typed) {
  const auto [end, ignored] =
      std::mismatch(sample.begin(), sample.end(), typed.begin(), typed.end());
  const auto matched = static_cast<std::size_t>(end - sample.begin());
  // Step back to the start of a character the mismatch falls inside.
  for (std::size_t back = 1; back < kLongestSequence && back <= matched; ++back) {
    if (matched == sample.size()) break;
    const std::size_t length = wellFormedLength(sample.substr(matched - back));
    if (length > back) return matched - back;
    if (length != 0) break;
  }
  return matched;
}

std::string untypeableNote(std::string_view sample, std::size_t line) {
  if (sample.empty()) return "This sample is empty: " + lineOfTheFile(line) + kEmptyNote;
  std::size_t position = 0;  // in characters, from 1
  std::size_t count = 0;
  std::string first;
  for (std::string_view rest = sample; !rest.empty();) {
    ++position;
    // Printable ASCII first: a sample of megabytes is looked through at start.
    if (const auto lead = static_cast<unsigned char>(rest.front());
        (lead >= 0x20 && lead < 0x7F) || lead == '\t') {
      rest.remove_prefix(1);
      continue;
    }
    const std::size_t length = wellFormedLength(rest);
    std::string what;
    if (length == 0) {
      what = "character " + std::to_string(position) + " is a byte that is not UTF-8 text";
    } else if (const char32_t c = codePoint(rest, length); isUntypedControl(c)) {
      what = "character " + std::to_string(position) + " is the control character " + hex4(c);
    }
    if (!what.empty() && count++ == 0) first = what;
    rest.remove_prefix(length == 0 ? 1 : length);
  }
  if (count == 0) return {};
  std::string note = thisSample(line) + kCannotBeTyped + first;
  if (count > 1) note += " (" + std::to_string(count) + " such characters in all)";
  return note + kNoteEnd;
}

bool isInvisible(char32_t c) {
  return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == kByteOrderMark || (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string invisibleNote(std::string_view sample, std::size_t line) {
  std::size_t position = 0;  // in characters, from 1
  std::size_t count = 0;
  std::string first;
  bool startsWithMark = false;
  for (std::string_view rest = sample; !rest.empty();) {
    ++position;
    // Every invisible character is three bytes long, led by 0xC2 to 0xEF.
    if (static_cast<unsigned char>(rest.front()) < 0xC2) {
      rest.remove_prefix(1);
      continue;
    }
    const std::size_t length = wellFormedLength(rest);
    if (length == 0) {
      rest.remove_prefix(1);
      continue;
    }
    if (const char32_t c = codePoint(rest, length); isInvisible(c)) {
      // Only the file's own mark can be saved away; on another line it is
      // a character like the others.
      if (position == 1 && line == 1 && c == kByteOrderMark) {
        startsWithMark = true;
      } else if (count++ == 0) {
        first = "character " + std::to_string(position) + " is " + hex4(c);
      }
    }
    rest.remove_prefix(length);
  }
  std::string note;
  if (startsWithMark) {
    note = thisSample(line) +
           "starts with a byte-order mark (U+FEFF), which shows as nothing: type it first (" +
           kHowToType + "), or save the file without it.";
  }
  if (count > 0) {
    note += note.empty() ? thisSample(line) + "holds" : " It also holds";
    note += " characters that show as nothing: " + first;
    if (count > 1) note += " (" + std::to_string(count) + " such characters in all)";
    note +=
        "; the label marks each one, and each is typed as it is (" + std::string(kHowToType) + ").";
  }
  return note;
}

std::string sampleNote(std::string_view sample, std::size_t line) {
  std::string note = untypeableNote(sample, line);
  if (const std::string invisible = invisibleNote(sample, line); !invisible.empty()) {
    note += (note.empty() ? "" : " ") + invisible;
  }
  return note;
}

}  // namespace trial
