#include "history/row_tool_tip.h"

#include <QCoreApplication>
#include <QLatin1Char>
#include <cmath>

#include "history/history_store.h"

namespace history {

namespace {

// In the user's language: "57.4 WPM, 96 % accuracy".
constexpr char kRowToolTip[] = QT_TRANSLATE_NOOP("history::RowToolTip", "%1 WPM, %2 accuracy");
// A percentage, as each language writes one ("96 %", "96 %" with a
// no-break space, "96%").
constexpr char kPercent[] = QT_TRANSLATE_NOOP("history::RowToolTip", "%1 %");
// A tenth of a word per minute, as the window History shows it.
constexpr int kWpmDecimals = 1;
// Room for the binary error of a product such as 0.29 * 100, which is just
// under 29.
constexpr double kPercentSlack = 1e-9;

QString translated(const char* text) {
  return QCoreApplication::translate("history::RowToolTip", text);
}

}  // namespace

QString wpmText(double cps, char decimalSeparator) {
  QString wpm = QString::number(wordsPerMinute(cps), 'f', kWpmDecimals);
  wpm.replace(u'.', QLatin1Char(decimalSeparator));
  return wpm;
}

QString accuracyText(double accuracy) {
  const auto percent = static_cast<int>(std::floor(accuracy * 100 + kPercentSlack));
  return translated(kPercent).arg(percent);
}

QString rowToolTip(double cps, double accuracy, char decimalSeparator) {
  return translated(kRowToolTip).arg(wpmText(cps, decimalSeparator), accuracyText(accuracy));
}

}  // namespace history
