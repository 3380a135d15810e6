#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

#include "dispatch.h"
#include "layout_scale.h"

class QCloseEvent;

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

  // Runs OnCreate once the window's layout is in place, before it is shown.
  void create();

  Event OnCreate;
  // Every close attempt; a handler that raises an error keeps the window open.
  Event OnClose;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  LayoutScale scale_;
};

}  // namespace ui
