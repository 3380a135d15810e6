#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

class QPalette;

namespace history {

// The colours of the chart's three series in a palette: WPM in the
// palette's highlight, the accuracy and the best trial in hues far from it,
// from each other and from the background, light or dark.
struct ChartColours {
  QColor wpm;
  QColor accuracy;
  QColor best;
};
ChartColours chartColours(const QPalette& palette);

// Where the window "History" goes (its frame) beside the window "Write"
// (writeFrame) on a screen whose free area is available: to its right, else
// to its left, else below it, as wide and high as wanted where there is
// room and at least least; never over it, so its results stay in sight.
// A null rect when there is no such room.
QRect placeBeside(const QRect& writeFrame, const QRect& available, const QSize& wanted,
                  const QSize& least);

}  // namespace history
