#pragma once

#include <QString>

namespace history {

// A result row's tooltip: "57.4 WPM, 96 % accuracy", a percentage as the
// window History writes it. The accuracy (from 0 to 1) is rounded down, so
// that 100 % is only ever a trial without a miss: 25 right of 27 is "92 %".
QString rowToolTip(double cps, double accuracy, char decimalSeparator);

}  // namespace history
