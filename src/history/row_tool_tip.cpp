#include "history/row_tool_tip.h"

#include <QLatin1Char>
#include <cmath>

#include "history/history_store.h"

namespace history {

namespace {

constexpr char kRowToolTip[] = "%1 WPM, %2 accuracy";
constexpr char kPercent[] = "%1 %";
// A tenth of a word per minute, as the window History shows it.
constexpr int kWpmDecimals = 1;
// Room for the binary error of a product such as 0.29 * 100, which is just
// under 29.
constexpr double kPercentSlack = 1e-9;

}  // namespace

QString wpmText(double cps, char decimalSeparator) {
  QString wpm = QString::number(wordsPerMinute(cps), 'f', kWpmDecimals);
  wpm.replace(u'.', QLatin1Char(decimalSeparator));
  return wpm;
}

QString accuracyText(double accuracy) {
  const auto percent = static_cast<int>(std::floor(accuracy * 100 + kPercentSlack));
  return QString::fromUtf8(kPercent).arg(percent);
}

QString rowToolTip(double cps, double accuracy, char decimalSeparator) {
  return QString::fromUtf8(kRowToolTip).arg(wpmText(cps, decimalSeparator), accuracyText(accuracy));
}

}  // namespace history
