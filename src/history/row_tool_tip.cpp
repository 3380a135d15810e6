#include "history/row_tool_tip.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <cmath>

#include "history/history_store.h"

namespace history {

namespace {

constexpr char kRowToolTip[] = QT_TRANSLATE_NOOP("history::RowToolTip", "%1 WPM, %2 % accuracy");
// A tenth of a word per minute, as the window History shows it.
constexpr int kWpmDecimals = 1;
// Room for the binary error of a product such as 0.29 * 100, which is just
// under 29.
constexpr double kPercentSlack = 1e-9;

}  // namespace

QString rowToolTip(double cps, double accuracy, char decimalSeparator) {
  QString wpm = QString::number(wordsPerMinute(cps), 'f', kWpmDecimals);
  wpm.replace(u'.', QLatin1Char(decimalSeparator));
  const auto percent = static_cast<int>(std::floor(accuracy * 100 + kPercentSlack));
  return QCoreApplication::translate("history::RowToolTip", kRowToolTip).arg(wpm).arg(percent);
}

}  // namespace history
