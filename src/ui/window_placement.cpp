#include "ui/window_placement.h"

#include <algorithm>

namespace ui {
namespace {

// Between a window and its owner.
constexpr int kGap = 8;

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

QRect fittedNextTo(const QRect& available, const QRect& owner, const QSize& preferred,
                   const QSize& least, Side first) {
  // The free area on each side of the owner, within the screen's.
  const QRect rooms[] = {
      QRect(QPoint(available.left(), owner.bottom() + 1 + kGap), available.bottomRight()),
      QRect(QPoint(owner.right() + 1 + kGap, available.top()), available.bottomRight()),
      QRect(available.topLeft(), QPoint(owner.left() - 1 - kGap, available.bottom())),
      QRect(available.topLeft(), QPoint(available.right(), owner.top() - 1 - kGap)),
  };
  QSize fitted;
  for (const QRect& room : rooms) {
    if (room.isEmpty()) continue;
    const QSize size = preferred.scaled(room.size().boundedTo(preferred), Qt::KeepAspectRatio);
    if (size == preferred)
      return QRect(placedNextTo(available, owner, preferred, first), preferred);
    if (size.width() > fitted.width()) fitted = size;
  }
  const QSize size =
      fitted.width() >= least.width() && fitted.height() >= least.height() ? fitted : preferred;
  return QRect(placedNextTo(available, owner, size, first), size);
}

}  // namespace ui
