#include "layout_scale.h"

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

int LayoutScale::operator()(int designPixels) const {
  return mulDiv(designPixels, numerator_, denominator_);
}

int pixelsAtDpi(int pixelsAt96, qreal dpi) {
  return mulDiv(pixelsAt96, static_cast<int>(std::lround(dpi)), kDesignDpi);
}

int textHeightAtDpi(QFont font, int pixelSizeAt96, qreal dpi) {
  font.setPixelSize(pixelsAtDpi(pixelSizeAt96, dpi));
  return QFontMetrics(font).height();
}

}  // namespace ui
