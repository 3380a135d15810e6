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

QPoint placedNextTo(const QRect& available, const QRect& owner, const QSize& size, Side first) {
  constexpr int kGap = 8;
  const QPoint below(owner.left(), owner.bottom() + 1 + kGap);
  const QPoint right(owner.right() + 1 + kGap, owner.top());
  const QPoint left(owner.left() - kGap - size.width(), owner.top());
  const QPoint above(owner.left(), owner.top() - kGap - size.height());
  const QPoint belowFirst[] = {below, right, left, above};
  const QPoint rightFirst[] = {right, below, left, above};
  for (const QPoint& place : first == Side::below ? belowFirst : rightFirst) {
    // Slid along the owner's edge to stay on the screen; never onto the owner.
    const QPoint kept = placedOnScreen(available, QRect(place, size));
    if (available.contains(QRect(kept, size)) && !QRect(kept, size).intersects(owner)) {
      return kept;
    }
  }
  return placedOnScreen(available, QRect(below, size));
}

}  // namespace ui
