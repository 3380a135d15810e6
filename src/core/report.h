#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace trial {

// A character count as the number forms take it: saturated to 32 bits, a
// length no sample file comes near.
std::int32_t countForText(std::size_t characters);

// "25 characters in 5.23 seconds(4.78011472275335 cps)": the closing message,
// both best values in the general form.
std::string closingMessage(std::size_t characters, double bestTime, double bestCps, char separator);

// "25 characters in 5.23 seconds(4.78 cps)": one line of the best-result log,
// without its line end; the rate in the two-decimal form, which ignores the
// locale.
std::string logLine(std::size_t characters, double bestTime, double bestCps, char separator);

}  // namespace trial
