#pragma once

#include <cstddef>
#include <string>

namespace trial {

// "25 characters in 5.23 seconds(4.78011472275335 cps)": the closing message,
// both best values in the general form.
std::string closingMessage(std::size_t characters, double bestTime, double bestCps,
                           char separator);

// "25 characters in 5.23 seconds(4.78 cps)" and CR LF: one line of the
// best-result log; the rate in the two-decimal form, which ignores the locale.
std::string logLine(std::size_t characters, double bestTime, double bestCps, char separator);

}  // namespace trial
