/*
 * Scales pixel sizes given for 96 dpi by two different ratios that share one rounding helper. The
 * free functions use dpi / 96, while LayoutScale uses a measured text height / 13. forWindowFont
 * links the two: it sizes the font by dpi first, then measures it.
 */
#include "ui/layout_scale.h"

#include <QFontMetrics>
#include <cassert>
#include <cmath>

namespace ui {
namespace {

// The window font's text height at 96 dpi that the layout is given for.
constexpr int kLayoutTextHeight = 13;

// value * numerator / denominator, rounded half away from zero, without
// overflowing in between.
int scaledRounded(int value, int numerator, int denominator) {
  assert(denominator > 0);
  const long long product = static_cast<long long>(value) * numerator;
  // Division truncates toward zero, so half is added away from zero first: 7 at 16 / 13 gives (112
  // + 6) / 13 = 9, and -7 gives -9.
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

LayoutScale::LayoutScale(int heightAt96, int heightNow) {
  // Equal heights keep the default 1 / 1, so a font measuring 15 at both densities is not scaled
  // by 15 / 13.
  if (heightNow == heightAt96 || heightNow <= 0) return;
  numerator_ = heightNow;
  denominator_ = kLayoutTextHeight;
}

LayoutScale LayoutScale::forWindowFont(const QFont& windowFont, qreal dpi) {
  return LayoutScale(QFontMetrics(fontAtDpi(windowFont, kLayoutDpi)).height(),
                     QFontMetrics(fontAtDpi(windowFont, dpi)).height());
}

int LayoutScale::operator()(int pixels) const {
  return scaledRounded(pixels, numerator_, denominator_);
}

QSize LayoutScale::operator()(QSize size) const {
  return {(*this)(size.width()), (*this)(size.height())};
}

QRect LayoutScale::operator()(const QRect& rect) const {
  return {(*this)(rect.x()), (*this)(rect.y()), (*this)(rect.width()), (*this)(rect.height())};
}

QFont LayoutScale::operator()(QFont font) const {
  font.setPixelSize((*this)(font.pixelSize()));
  return font;
}

int pixelsAtDpi(int pixelsAt96, qreal dpi) {
  // The dpi is made whole before it scales: 143.6 counts as 144, and 13 pixels become (1872 + 48)
  // / 96 = 20.
  return scaledRounded(pixelsAt96, static_cast<int>(std::lround(dpi)), kLayoutDpi);
}

QFont fontAtDpi(QFont font, qreal dpi) {
  font.setPixelSize(pixelsAtDpi(font.pixelSize(), dpi));
  return font;
}

}  // namespace ui
