#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct xkb_keymap;
struct xcb_connection_t;

namespace input {

// The keys that type a character: its key and the modifiers held for it.
struct KeyStroke {
  std::uint32_t keycode = 0;  // XKB's: the evdev code + 8
  bool shift = false;
  bool altGr = false;

  bool operator==(const KeyStroke&) const = default;
};

// A keyboard layout as XKB knows it (libxkbcommon): what each key types at
// each level, and which key and modifiers type a character. Characters that
// need a dead key or compose have no stroke of their own.
class KeyboardLayout {
 public:
  // The layout of xkeyboard-config named so ("us", "de", "ru"; a variant
  // such as "dvorak"); none when XKB does not know it.
  static std::optional<KeyboardLayout> named(const std::string& layout,
                                             const std::string& variant = {});
  // The layout the X server's core keyboard has now, in its active group.
  static std::optional<KeyboardLayout> ofX11(xcb_connection_t* connection);
  // Where no keymap can be asked for (Wayland, through Qt): the layout the
  // environment names for XKB (XKB_DEFAULT_LAYOUT, as sway and others read
  // it), else "us".
  static std::optional<KeyboardLayout> fromEnvironment();

  KeyboardLayout(KeyboardLayout&&) noexcept;
  KeyboardLayout& operator=(KeyboardLayout&&) noexcept;
  ~KeyboardLayout();

  // The stroke for a character: the key at the lowest level that types it,
  // without AltGr where a key without it does.
  std::optional<KeyStroke> strokeFor(char32_t character) const;
  // What a key types without modifiers and with Shift, or the accent of a
  // dead key; 0 for nothing.
  char32_t character(std::uint32_t keycode, bool shift = false, bool altGr = false) const;
  // The name of the layout in use, as XKB gives it ("English (US)").
  const std::string& name() const { return name_; }

 private:
  KeyboardLayout(xkb_keymap* keymap, std::uint32_t group);
  void index();

  struct KeymapDeleter {
    void operator()(xkb_keymap* keymap) const;
  };
  std::unique_ptr<xkb_keymap, KeymapDeleter> keymap_;
  std::uint32_t group_ = 0;
  std::string name_;
  std::map<char32_t, KeyStroke> strokes_;
  // (keycode, shift, altGr) -> character
  std::map<std::uint32_t, std::array<char32_t, 4>> characters_;
};

}  // namespace input
