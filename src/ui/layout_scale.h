#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace ui {

// The window's layout is given in pixels for 96 dpi, where the window font's
// text is 13 pixels high. When another density changes that font's text
// height, the positions, sizes and fonts grow by height / 13, the window's
// size with them.
// A substitute font alone, measured at 96 dpi, never changes the layout.
class LayoutScale {
 public:
  LayoutScale() = default;
  // heightAt96: the window font's text height at 96 dpi; heightNow: at the
  // current logical density.
  LayoutScale(int heightAt96, int heightNow);
  // The scale of a window whose font is windowFont, sized in pixels for
  // 96 dpi, on a screen of dpi.
  static LayoutScale forWindowFont(const QFont& windowFont, qreal dpi);

  // pixels (at 96 dpi) * height / 13, rounded half away from zero.
  int operator()(int pixels) const;
  QSize operator()(QSize size) const;
  QRect operator()(const QRect& rect) const;
  // The font with its pixel size (at 96 dpi) scaled.
  QFont operator()(QFont font) const;

 private:
  int numerator_ = 1;
  int denominator_ = 1;
};

inline constexpr int kLayoutDpi = 96;

// pixels at 96 dpi, at dpi, rounded half away from zero.
int pixelsAtDpi(int pixelsAt96, qreal dpi);

// The font, its pixel size taken as meant for 96 dpi, sized for dpi.
QFont fontAtDpi(QFont font, qreal dpi);

}  // namespace ui
