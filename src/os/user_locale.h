#pragma once

namespace os {

// What the number forms need from the user's locale, as the environment
// (LC_ALL, LC_NUMERIC, LANG) names it, leaving the process's own locale
// untouched.

// The decimal separator of LC_NUMERIC; '.' when the locale cannot be loaded
// or its separator is more than one byte.
char localeDecimalSeparator();

}  // namespace os
