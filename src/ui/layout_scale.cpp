#include "ui/layout_scale.h"

#include <QFontMetrics>
#include <cassert>
#include <cmath>

namespace ui {
namespace {

constexpr int kDesignTextHeight = 13;

int mulDiv(int value, int numerator, int denominator) {
  assert(denominator > 0);
  const long long product = static_cast<long long>(value) * numerator;
  const long long half = denominator / 2;
  return static_cast<int>(product >= 0 ? (product + half) / denominator
                                       : (product - half) / denominator);
}

}  // namespace

LayoutScale::LayoutScale(int heightAt96, int heightNow) {
  if (heightNow == heightAt96 || heightNow <= 0) return;
  numerator_ = heightNow;
  denominator_ = kDesignTextHeight;
}

LayoutScale LayoutScale::forWindowFont(const QFont& windowFont, qreal dpi) {
  return LayoutScale(QFontMetrics(fontAtDpi(windowFont, kDesignDpi)).height(),
                     QFontMetrics(fontAtDpi(windowFont, dpi)).height());
}

int LayoutScale::operator()(int designPixels) const {
  return mulDiv(designPixels, numerator_, denominator_);
}

QSize LayoutScale::operator()(QSize designSize) const {
  return {(*this)(designSize.width()), (*this)(designSize.height())};
}

QRect LayoutScale::operator()(const QRect& designRect) const {
  return {(*this)(designRect.x()), (*this)(designRect.y()), (*this)(designRect.width()),
          (*this)(designRect.height())};
}

QFont LayoutScale::operator()(QFont designFont) const {
  designFont.setPixelSize((*this)(designFont.pixelSize()));
  return designFont;
}

int pixelsAtDpi(int pixelsAt96, qreal dpi) {
  return mulDiv(pixelsAt96, static_cast<int>(std::lround(dpi)), kDesignDpi);
}

QFont fontAtDpi(QFont font, qreal dpi) {
  font.setPixelSize(pixelsAtDpi(font.pixelSize(), dpi));
  return font;
}

}  // namespace ui
