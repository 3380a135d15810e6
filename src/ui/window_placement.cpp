#include "ui/window_placement.h"

#include <algorithm>

namespace ui {
namespace {

// One axis: the left (or top) edge of a span of length placed at start.
int placedOnAxis(int areaStart, int areaLength, int start, int length) {
  const int fittingStart = std::min(start, areaStart + areaLength - length);
  return std::max(fittingStart, areaStart);
}

}  // namespace

QPoint placedOnScreen(const QRect& available, const QRect& frame) {
  return {placedOnAxis(available.left(), available.width(), frame.left(), frame.width()),
          placedOnAxis(available.top(), available.height(), frame.top(), frame.height())};
}

}  // namespace ui
