#pragma once

#include <string>
#include <string_view>

namespace ui {

// The error box's text: the message, then "." when the message is not empty
// and its last character's lead byte is above 0x2E, the code of "." itself.
// So nothing is added after a space, a control character or punctuation up
// to ".": "Disk full" -> "Disk full.", "Done." -> "Done.", "Why?" -> "Why?.".
std::string errorBoxText(std::string_view message);

// A modal box with the stop icon and one OK button, titled with the
// application title; message is local bytes.
void showErrorBox(std::string_view message);

}  // namespace ui
