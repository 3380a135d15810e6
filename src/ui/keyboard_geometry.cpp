/*
 * Holds the fixed table behind the on-screen keyboard: for each drawn box its keycode, place,
 * width, finger, role and label. KeyboardView scales these units to the widget, finds boxes by
 * keycode and lights Shift by comparing hands, so one entry here feeds drawing, colours and
 * highlighting alike. Within a row each x is the previous x plus its width, and every row ends at
 * kKeyboardWidth: the home row runs 1.75 + 12 * 1 + 1.25 = 15. Labels are only marked for
 * translation here; the view passes them to tr as it draws, so their context must stay
 * ui::KeyboardView.
 */
#include "ui/keyboard_geometry.h"

#include <QtGlobal>
#include <array>

namespace ui {
namespace {

using F = Finger;
using R = KeyRole;

// XKB keycodes of the main block (evdev + 8), row by row, with the finger
// that touch typing gives each: the columns from 1 Q A Z on the left to the
// right of 0 P ; / belong to the pinky, ring, middle and index fingers in
// turn, the index fingers taking two columns each.
constexpr std::array kKeys{
    // digits
    KeyPlace{49, 0, 0, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{10, 1, 0, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{11, 2, 0, 1, F::leftRing, R::character, nullptr},
    KeyPlace{12, 3, 0, 1, F::leftMiddle, R::character, nullptr},
    KeyPlace{13, 4, 0, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{14, 5, 0, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{15, 6, 0, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{16, 7, 0, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{17, 8, 0, 1, F::rightMiddle, R::character, nullptr},
    KeyPlace{18, 9, 0, 1, F::rightRing, R::character, nullptr},
    KeyPlace{19, 10, 0, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{20, 11, 0, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{21, 12, 0, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{22, 13, 0, 2, F::rightPinky, R::other, "\u232B"},
    // top letters
    KeyPlace{23, 0, 1, 1.5, F::leftPinky, R::other, QT_TRANSLATE_NOOP("ui::KeyboardView", "Tab")},
    KeyPlace{24, 1.5, 1, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{25, 2.5, 1, 1, F::leftRing, R::character, nullptr},
    KeyPlace{26, 3.5, 1, 1, F::leftMiddle, R::character, nullptr},
    KeyPlace{27, 4.5, 1, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{28, 5.5, 1, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{29, 6.5, 1, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{30, 7.5, 1, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{31, 8.5, 1, 1, F::rightMiddle, R::character, nullptr},
    KeyPlace{32, 9.5, 1, 1, F::rightRing, R::character, nullptr},
    KeyPlace{33, 10.5, 1, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{34, 11.5, 1, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{35, 12.5, 1, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{36, 13.5, 1, 1.5, F::rightPinky, R::other, "\u21B5"},
    // home row
    KeyPlace{66, 0, 2, 1.75, F::leftPinky, R::other, QT_TRANSLATE_NOOP("ui::KeyboardView", "Caps")},
    KeyPlace{38, 1.75, 2, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{39, 2.75, 2, 1, F::leftRing, R::character, nullptr},
    KeyPlace{40, 3.75, 2, 1, F::leftMiddle, R::character, nullptr},
    KeyPlace{41, 4.75, 2, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{42, 5.75, 2, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{43, 6.75, 2, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{44, 7.75, 2, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{45, 8.75, 2, 1, F::rightMiddle, R::character, nullptr},
    KeyPlace{46, 9.75, 2, 1, F::rightRing, R::character, nullptr},
    KeyPlace{47, 10.75, 2, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{48, 11.75, 2, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{51, 12.75, 2, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{36, 13.75, 2, 1.25, F::rightPinky, R::other, nullptr},
    // bottom letters
    KeyPlace{50, 0, 3, 1.25, F::leftPinky, R::shift,
             QT_TRANSLATE_NOOP("ui::KeyboardView", "Shift")},
    KeyPlace{94, 1.25, 3, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{52, 2.25, 3, 1, F::leftPinky, R::character, nullptr},
    KeyPlace{53, 3.25, 3, 1, F::leftRing, R::character, nullptr},
    KeyPlace{54, 4.25, 3, 1, F::leftMiddle, R::character, nullptr},
    KeyPlace{55, 5.25, 3, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{56, 6.25, 3, 1, F::leftIndex, R::character, nullptr},
    KeyPlace{57, 7.25, 3, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{58, 8.25, 3, 1, F::rightIndex, R::character, nullptr},
    KeyPlace{59, 9.25, 3, 1, F::rightMiddle, R::character, nullptr},
    KeyPlace{60, 10.25, 3, 1, F::rightRing, R::character, nullptr},
    KeyPlace{61, 11.25, 3, 1, F::rightPinky, R::character, nullptr},
    KeyPlace{62, 12.25, 3, 2.75, F::rightPinky, R::shift,
             QT_TRANSLATE_NOOP("ui::KeyboardView", "Shift")},
    // the space bar's row
    KeyPlace{37, 0, 4, 1.5, F::leftPinky, R::other, QT_TRANSLATE_NOOP("ui::KeyboardView", "Ctrl")},
    KeyPlace{133, 1.5, 4, 1.25, F::thumb, R::other, nullptr},
    KeyPlace{64, 2.75, 4, 1.25, F::thumb, R::other, QT_TRANSLATE_NOOP("ui::KeyboardView", "Alt")},
    KeyPlace{65, 4, 4, 6.5, F::thumb, R::character, nullptr},
    KeyPlace{108, 10.5, 4, 1.25, F::thumb, R::altGr,
             QT_TRANSLATE_NOOP("ui::KeyboardView", "AltGr")},
    KeyPlace{134, 11.75, 4, 1.25, F::thumb, R::other, nullptr},
    KeyPlace{105, 13, 4, 2, F::rightPinky, R::other, QT_TRANSLATE_NOOP("ui::KeyboardView", "Ctrl")},
};

}  // namespace

// Keycode 36 stands in the table twice, as Enter spans two rows. A search that stops at the first
// match, as KeyboardView::keyRect does, gets the upper box, while a test of every entry lights
// both; the lower box has no label, so the sign is drawn once. Order matters at the front too: the
// view sizes its font from the first entry's height and takes front() unchecked, so the table must
// not be empty. Shift relies on the fingers: for keycode 38, a left pinky key, the Shift at 62 is
// lit and the one at 50 is not.
std::span<const KeyPlace> keyboardKeys() {
  // The span points into the constexpr array and copies nothing. The array has static storage, so
  // the span, and references or pointers to its entries, stay valid for the whole run, and calling
  // this for every lookup or repaint costs next to nothing.
  return kKeys;
}

}  // namespace ui
