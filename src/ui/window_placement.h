#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace ui {

// Where a window whose frame would be at frame goes on a screen whose free
// area is available: at its own place when it fits there, else
// moved the least that brings it inside. A window larger than the area keeps
// its top-left corner at the area's, so its title bar stays reachable.
QPoint placedOnScreen(const QRect& available, const QRect& frame);

// Where a window of size goes next to owner without covering it: on the
// first side in turn (below, then right, left, above, when below comes
// first; right, then below, left, above, when right does) where it fits in
// the free area, aligned with owner's edge and kept inside; when no side has
// room, below owner as far as the area lets it.
enum class Side { below, right };
QPoint placedNextTo(const QRect& available, const QRect& owner, const QSize& size, Side first);

// Where a window that can shrink, keeping its shape, goes next to owner
// without covering it, and how large: at preferred where a side has room
// for it (as placedNextTo puts it); else as large as the roomiest side lets
// it, when that is no less than least; else at preferred as placedNextTo
// puts it, over owner.
//   Write (584 x 450 at 168, 205), a keyboard of 600 x 255, at least half:
//   1280 x 1024: below at 600 x 255; 1024 x 768: above at 463 x 197
QRect fittedNextTo(const QRect& available, const QRect& owner, const QSize& preferred,
                   const QSize& least, Side first);

}  // namespace ui
