#pragma once

#include <QString>

namespace history {

// A result row's tooltip: "57.4 WPM, 96 % accuracy", a percentage as the
// window History writes it. The accuracy (from 0 to 1) is rounded down, so
// that 100 % is only ever a trial without a miss: 25 right of 27 is "92 %".
QString rowToolTip(double cps, double accuracy, char decimalSeparator);

// Its two figures alone: the words per minute of cps to a tenth ("57.4"),
// and the accuracy as a whole percentage rounded down ("92 %").
QString wpmText(double cps, char decimalSeparator);
QString accuracyText(double accuracy);

}  // namespace history
