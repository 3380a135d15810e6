#include "core/typing_progress.h"

#include "core/character_count.h"

namespace trial {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;

// C0 controls, DEL and C1 controls; the tab is typed with the Tab key.
bool isUntypedControl(char32_t c) {
  return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F);
}

}  // namespace

Untypeable untypeableCharacters(std::string_view sample) {
  Untypeable found;
  std::size_t position = 0;
  for (std::string_view rest = sample; !rest.empty();) {
    ++position;
    // Printable ASCII first: a sample of megabytes is looked through at start.
    if (const auto lead = static_cast<unsigned char>(rest.front());
        (lead >= 0x20 && lead < 0x7F) || lead == '\t') {
      rest.remove_prefix(1);
      continue;
    }
    const std::size_t length = wellFormedLength(rest);
    const bool stray = length == 0;
    if (const char32_t c = firstCodePoint(rest); stray || isUntypedControl(c)) {
      if (found.count++ == 0) {
        found.first = position;
        if (!stray) found.control = c;
      }
    }
    rest.remove_prefix(stray ? 1 : length);
  }
  return found;
}

bool isInvisible(char32_t c) {
  return c == 0x00AD || c == 0x061C || c == 0x180E || (c >= 0x200B && c <= 0x200F) ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
         (c >= 0x2066 && c <= 0x206F) || c == kByteOrderMark || (c >= 0xFFF9 && c <= 0xFFFB);
}

Invisible invisibleCharacters(std::string_view sample, bool startsTheFile) {
  Invisible found;
  std::size_t position = 0;
  for (std::string_view rest = sample; !rest.empty();) {
    ++position;
    // Every invisible character is led by a byte from 0xC2 to 0xEF.
    if (static_cast<unsigned char>(rest.front()) < 0xC2) {
      rest.remove_prefix(1);
      continue;
    }
    const std::size_t length = wellFormedLength(rest);
    if (length == 0) {
      rest.remove_prefix(1);
      continue;
    }
    if (const char32_t c = firstCodePoint(rest); isInvisible(c)) {
      if (position == 1 && startsTheFile && c == kByteOrderMark) {
        found.startsWithByteOrderMark = true;
      } else if (found.count++ == 0) {
        found.first = position;
        found.character = c;
      }
    }
    rest.remove_prefix(length);
  }
  return found;
}

}  // namespace trial
