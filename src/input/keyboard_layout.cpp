#include "input/keyboard_layout.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>
#include <utility>

namespace input {
namespace {

struct ContextDeleter {
  void operator()(xkb_context* context) const { xkb_context_unref(context); }
};
using Context = std::unique_ptr<xkb_context, ContextDeleter>;

Context newContext() {
  Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
  // A layout XKB does not know is answered with none, not told on stderr.
  if (context) xkb_context_set_log_level(context.get(), XKB_LOG_LEVEL_CRITICAL);
  return context;
}

// The spacing forms of the dead keys layouts have most, for a key's cap: a
// dead key types nothing itself, but its cap shows the accent.
char32_t deadKeyMark(xkb_keysym_t sym) {
  switch (sym) {
    case XKB_KEY_dead_acute:
      return U'\u00B4';
    case XKB_KEY_dead_grave:
      return U'`';
    case XKB_KEY_dead_circumflex:
      return U'^';
    case XKB_KEY_dead_tilde:
      return U'~';
    case XKB_KEY_dead_diaeresis:
      return U'\u00A8';
    case XKB_KEY_dead_cedilla:
      return U'\u00B8';
    case XKB_KEY_dead_abovering:
      return U'\u00B0';
    case XKB_KEY_dead_caron:
      return U'\u02C7';
    default:
      return 0;
  }
}

// The index into a key's four characters: plain, Shift, AltGr, both.
std::size_t slot(bool shift, bool altGr) {
  return (shift ? 1u : 0u) + (altGr ? 2u : 0u);
}

}  // namespace

void KeyboardLayout::KeymapDeleter::operator()(xkb_keymap* keymap) const {
  xkb_keymap_unref(keymap);
}

KeyboardLayout::KeyboardLayout(xkb_keymap* keymap, std::uint32_t group)
    : keymap_(keymap), group_(group) {
  if (const char* name = xkb_keymap_layout_get_name(keymap, group)) name_ = name;
  index();
}

KeyboardLayout::KeyboardLayout(KeyboardLayout&&) noexcept = default;
KeyboardLayout& KeyboardLayout::operator=(KeyboardLayout&&) noexcept = default;
KeyboardLayout::~KeyboardLayout() = default;

std::optional<KeyboardLayout> KeyboardLayout::named(const std::string& layout,
                                                    const std::string& variant) {
  const Context context = newContext();
  if (!context) return std::nullopt;
  xkb_rule_names names{};
  names.layout = layout.c_str();
  names.variant = variant.c_str();
  xkb_keymap* keymap =
      xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return std::nullopt;
  return KeyboardLayout(keymap, 0);
}

std::optional<KeyboardLayout> KeyboardLayout::ofX11(xcb_connection_t* connection) {
  if (!connection) return std::nullopt;
  if (!xkb_x11_setup_xkb_extension(
          connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
    return std::nullopt;
  }
  const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
  if (device < 0) return std::nullopt;
  const Context context = newContext();
  if (!context) return std::nullopt;
  xkb_keymap* keymap = xkb_x11_keymap_new_from_device(context.get(), connection, device,
                                                      XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (!keymap) return std::nullopt;
  // The group the user has switched to ("us,ru" with Russian on).
  std::uint32_t group = 0;
  if (xkb_state* state = xkb_x11_state_new_from_device(keymap, connection, device)) {
    group = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
    xkb_state_unref(state);
  }
  return KeyboardLayout(keymap, group);
}

std::optional<KeyboardLayout> KeyboardLayout::fromEnvironment() {
  const char* layout = std::getenv("XKB_DEFAULT_LAYOUT");
  const char* variant = std::getenv("XKB_DEFAULT_VARIANT");
  std::string first = layout && *layout ? layout : "us";
  std::string firstVariant = variant ? variant : "";
  // "us,ru": the first group is the one a session starts in.
  first = first.substr(0, first.find(','));
  firstVariant = firstVariant.substr(0, firstVariant.find(','));
  if (auto named = KeyboardLayout::named(first, firstVariant)) return named;
  return KeyboardLayout::named("us");
}

void KeyboardLayout::index() {
  xkb_keymap* keymap = keymap_.get();
  const xkb_mod_index_t shiftIndex = xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_SHIFT);
  // AltGr is ISO_Level3_Shift, which xkeyboard-config puts on Mod5.
  const xkb_mod_index_t altGrIndex = xkb_keymap_mod_get_index(keymap, "Mod5");
  const auto bit = [](xkb_mod_index_t index) -> xkb_mod_mask_t {
    return index == XKB_MOD_INVALID ? 0 : xkb_mod_mask_t{1} << index;
  };
  const xkb_mod_mask_t shift = bit(shiftIndex);
  const xkb_mod_mask_t altGr = bit(altGrIndex);
  for (xkb_keycode_t key = xkb_keymap_min_keycode(keymap); key <= xkb_keymap_max_keycode(keymap);
       ++key) {
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, key);
    if (layouts == 0) continue;
    // A key with fewer groups than the keymap repeats its last one.
    const xkb_layout_index_t group = group_ < layouts ? group_ : layouts - 1;
    const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, key, group);
    for (xkb_level_index_t level = 0; level < levels; ++level) {
      const xkb_keysym_t* syms = nullptr;
      if (xkb_keymap_key_get_syms_by_level(keymap, key, group, level, &syms) != 1) continue;
      const char32_t character = xkb_keysym_to_utf32(syms[0]);
      const char32_t mark = character == 0 ? deadKeyMark(syms[0]) : 0;
      if (character == 0 && mark == 0) continue;
      xkb_mod_mask_t masks[8];
      const std::size_t count =
          xkb_keymap_key_get_mods_for_level(keymap, key, group, level, masks, 8);
      // The plainest way to the level: the mask with the fewest of Shift and AltGr.
      std::optional<KeyStroke> best;
      for (std::size_t i = 0; i < count; ++i) {
        if (masks[i] & ~(shift | altGr)) continue;  // Caps Lock, NumLock: not a typist's way
        const KeyStroke stroke{key, (masks[i] & shift) != 0, (masks[i] & altGr) != 0};
        if (!best || (stroke.shift + stroke.altGr) < (best->shift + best->altGr)) best = stroke;
      }
      if (!best) continue;
      if (mark != 0) {  // shown on the cap, never a stroke of its own
        characters_[key][slot(best->shift, best->altGr)] = mark;
        continue;
      }
      characters_[key][slot(best->shift, best->altGr)] = character;
      const auto known = strokes_.find(character);
      const auto weight = [](const KeyStroke& s) { return s.altGr * 2 + s.shift; };
      // The main block's keys come before the keypad's, whose codes are higher.
      if (known == strokes_.end() || weight(*best) < weight(known->second)) {
        strokes_[character] = *best;
      }
    }
  }
}

std::optional<KeyStroke> KeyboardLayout::strokeFor(char32_t character) const {
  const auto found = strokes_.find(character);
  if (found == strokes_.end()) return std::nullopt;
  return found->second;
}

char32_t KeyboardLayout::character(std::uint32_t keycode, bool shift, bool altGr) const {
  const auto found = characters_.find(keycode);
  return found == characters_.end() ? 0 : found->second[slot(shift, altGr)];
}

}  // namespace input
