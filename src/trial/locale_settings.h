#pragma once

namespace trial {

// What the number forms and the character count take from the user's locale,
// read once at start-up by the program entry; the defaults hold until then.
struct LocaleSettings {
  char decimalSeparator = '.';
  // The locale's character set is UTF-8; otherwise it is a single-byte set.
  bool utf8 = true;
};

LocaleSettings& localeSettings();

}  // namespace trial
