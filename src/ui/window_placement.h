#pragma once

#include <QPoint>
#include <QRect>

namespace ui {

// Where a window whose frame would be at frame goes on a screen whose free
// area is available: at its own place when it fits there, else
// moved the least that brings it inside. A window larger than the area keeps
// its top-left corner at the area's, so its title bar stays reachable.
QPoint placedOnScreen(const QRect& available, const QRect& frame);

}  // namespace ui
