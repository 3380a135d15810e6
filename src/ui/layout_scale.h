#pragma once

#include <QFont>

namespace ui {

// The window's layout is given for 96 dpi, where the window font's text is
// 13 pixels high. When another density changes that font's text height, the
// positions, sizes, fonts and client size grow by height / 13. A substitute
// font alone, measured at 96 dpi, never changes the layout.
class LayoutScale {
 public:
  LayoutScale() = default;
  // heightAt96: the window font's text height at 96 dpi; heightNow: at the
  // current logical density.
  LayoutScale(int heightAt96, int heightNow);

  // designPixels * height / 13, rounded half away from zero.
  int operator()(int designPixels) const;
  bool isIdentity() const { return numerator_ == denominator_; }

 private:
  int numerator_ = 1;
  int denominator_ = 1;
};

inline constexpr int kDesignDpi = 96;

// pixels at 96 dpi, at dpi, rounded half away from zero.
int pixelsAtDpi(int pixelsAt96, qreal dpi);

// The text height of font, its pixel size taken as pixelSizeAt96 at 96 dpi
// and scaled to dpi.
int textHeightAtDpi(QFont font, int pixelSizeAt96, qreal dpi);

}  // namespace ui
