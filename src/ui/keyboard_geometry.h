#pragma once

#include <cstdint>
#include <span>

namespace ui {

// The finger a touch typist strikes a key with.
enum class Finger : std::uint8_t {
  leftPinky,
  leftRing,
  leftMiddle,
  leftIndex,
  thumb,
  rightIndex,
  rightMiddle,
  rightRing,
  rightPinky,
};

// What a key is for, beyond typing what its layout says.
enum class KeyRole : std::uint8_t { character, shift, altGr, other };

// One key of a 105-key (ISO) PC keyboard's main block, the one every layout
// of xkeyboard-config is drawn on. Places are in key units (1 = a letter
// key's width) from the top left of the block.
struct KeyPlace {
  std::uint32_t keycode;  // XKB's: the evdev code + 8
  double x;
  double row;
  double width;
  Finger finger;
  KeyRole role;
  const char* label;  // for the keys that type nothing: "Shift", "Tab"...
};

// The block is this wide, in key units, and has five rows.
inline constexpr double kKeyboardWidth = 15.0;
inline constexpr int kKeyboardRows = 5;

std::span<const KeyPlace> keyboardKeys();

}  // namespace ui
