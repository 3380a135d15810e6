#pragma once

namespace runtime {

// What the number forms and the character count need from the user's locale,
// as the environment (LC_ALL, LC_NUMERIC / LC_CTYPE, LANG) names it. Both
// leave the process's own locale untouched.

// The decimal separator of LC_NUMERIC; '.' when the locale cannot be loaded
// or its separator is more than one byte.
char localeDecimalSeparator();

// Whether the character set of LC_CTYPE is UTF-8; true when the locale cannot
// be loaded.
bool localeIsUtf8();

}  // namespace runtime
