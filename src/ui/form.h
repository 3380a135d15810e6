#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "layout_scale.h"

namespace ui {

// A window with a fixed-size dialog frame: a caption with the system menu
// and the close button only, on the button-face colour. Its layout is given
// in pixels at 96 dpi and scaled by the window font's rule (LayoutScale).
class Form : public QWidget {
 public:
  // windowFont: the window font as designed for 96 dpi, in pixels.
  explicit Form(const QFont& windowFont, QWidget* parent = nullptr);

  // The screen position as designed; the client size scaled, and fixed.
  void setDesignGeometry(QPoint position, QSize clientSize);
  // A control's client rectangle, scaled.
  void place(QWidget* control, const QRect& designRect) const;
  // A font designed in pixels at 96 dpi, scaled like the layout.
  QFont scaledFont(QFont designFont) const;

  const LayoutScale& layoutScale() const { return scale_; }

 private:
  LayoutScale scale_;
};

}  // namespace ui
