#pragma once

#include <QString>
#include <string>

namespace input {

// The input box's text as local bytes, kept from one change to the next: a
// key that adds or takes characters at the end converts those alone, so
// that a keystroke costs the same at the thousandth character as at the
// first. Any other change converts the whole text again.
class InputBytes {
 public:
  // The bytes of text, which is the input as it is now.
  const std::string& update(const QString& text);
  const std::string& bytes() const { return bytes_; }

 private:
  QString text_;  // as last seen; shares the input's own string
  std::string bytes_;
};

}  // namespace input
