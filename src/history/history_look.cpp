#include "history/history_look.h"

#include <QPalette>
#include <algorithm>

namespace history {
namespace {

// The first of the stretch [start, start + length) that fits from wanted
// within [areaStart, areaStart + areaLength).
int clampedStart(int wanted, int length, int areaStart, int areaLength) {
  return std::max(areaStart, std::min(wanted, areaStart + areaLength - length));
}

}  // namespace

ChartColours chartColours(const QPalette& palette) {
  const bool dark = palette.color(QPalette::Base).lightness() < 128;
  // Green and amber on dark, green and magenta on light: apart from the
  // blues a highlight is, from each other, and from the background.
  return {palette.color(QPalette::Highlight),
          dark ? QColor(0x66, 0xbb, 0x6a) : QColor(0x2e, 0x7d, 0x32),
          dark ? QColor(0xff, 0xca, 0x28) : QColor(0xc2, 0x18, 0x5b)};
}

QRect placeBeside(const QRect& writeFrame, const QRect& available, const QSize& wanted,
                  const QSize& least) {
  const int height = std::min(wanted.height(), available.height());
  const int top = clampedStart(writeFrame.top(), height, available.top(), available.height());
  const int roomRight = available.right() - writeFrame.right();
  const int roomLeft = writeFrame.left() - available.left();
  if (height >= least.height() && roomRight >= least.width()) {
    return {writeFrame.right() + 1, top, std::min(wanted.width(), roomRight), height};
  }
  if (height >= least.height() && roomLeft >= least.width()) {
    const int width = std::min(wanted.width(), roomLeft);
    return {writeFrame.left() - width, top, width, height};
  }
  const int roomBelow = available.bottom() - writeFrame.bottom();
  const int width = std::min(wanted.width(), available.width());
  if (roomBelow >= least.height() && width >= least.width()) {
    const int left = clampedStart(writeFrame.left(), width, available.left(), available.width());
    return {left, writeFrame.bottom() + 1, width, std::min(wanted.height(), roomBelow)};
  }
  return {};
}

}  // namespace history
