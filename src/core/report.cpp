/*
 * Builds the closing message and the log line from one shared head, so that they differ only in
 * how the rate is formatted.
 */
#include "core/report.h"

#include <limits>

#include "numbers/number_text.h"

namespace trial {
namespace {

constexpr const char* kCharactersIn = " characters in ";
constexpr const char* kSecondsOpen = " seconds(";
constexpr const char* kCpsClose = " cps)";

// Ends just after the opening bracket; the caller appends the rate and kCpsClose, which closes it.
std::string head(std::size_t characters, double bestTime, char separator) {
  return formatInteger(countForText(characters)) + kCharactersIn +
         formatGeneral(bestTime, separator) + kSecondsOpen;
}

}  // namespace

std::int32_t countForText(std::size_t characters) {
  constexpr auto kMax = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max());
  // Clamped before the cast, so 3000000000 becomes 2147483647 and not a negative number.
  return static_cast<std::int32_t>(characters < kMax ? characters : kMax);
}

std::string closingMessage(std::size_t characters, double bestTime, double bestCps,
                           char separator) {
  return head(characters, bestTime, separator) + formatGeneral(bestCps, separator) + kCpsClose;
}

std::string logLine(std::size_t characters, double bestTime, double bestCps, char separator) {
  return head(characters, bestTime, separator) + formatTwoDecimals(bestCps) + kCpsClose;
}

}  // namespace trial
