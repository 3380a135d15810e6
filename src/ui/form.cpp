/*
 * Lays out a window by the height of its text: the constructor measures the window font at the
 * design resolution and at the screen's, and the client size, control rectangles and further fonts
 * go through the resulting scale_. Creating and closing run their handlers through dispatch(),
 * whose result decides whether a close goes ahead.
 */
#include "form.h"

#include <QCloseEvent>
#include <QPalette>

namespace ui {

Form::Form(const QFont& windowFont, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  const qreal dpi = logicalDpiY();
  const int designPixels = windowFont.pixelSize();
  scale_ = LayoutScale(textHeightAtDpi(windowFont, designPixels, kDesignDpi),
                       textHeightAtDpi(windowFont, designPixels, dpi));
  QFont font = windowFont;
  font.setPixelSize(pixelsAtDpi(designPixels, dpi));
  setFont(font);

  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
}

void Form::setDesignGeometry(QPoint position, QSize clientSize) {
  move(position);
  setFixedSize(scale_(clientSize.width()), scale_(clientSize.height()));
}

void Form::place(QWidget* control, const QRect& designRect) const {
  control->setGeometry(scale_(designRect.x()), scale_(designRect.y()), scale_(designRect.width()),
                       scale_(designRect.height()));
}

QFont Form::scaledFont(QFont designFont) const {
  // The font must be sized in pixels: pixelSize() is -1 for one set in points.
  designFont.setPixelSize(scale_(designFont.pixelSize()));
  return designFont;
}

void Form::create() {
  dispatch(OnCreate.handler());
}

void Form::closeEvent(QCloseEvent* event) {
  event->setAccepted(dispatch(OnClose.handler()));
}

}  // namespace ui
