#pragma once

#include <QProxyStyle>

namespace startup {

// The style Qt picked for the application, with the one standard icon a
// widget of the window asks for as it is made, the menu bar's overflow
// button's, read from its files only when first drawn or measured: the
// button never shows in a window of a fixed size, and reading the icon has
// Qt load every image-format plugin to ask whether it reads PNG, then
// decode the PNG files.
class DeferredIconStyle : public QProxyStyle {
  Q_OBJECT

 public:
  // Takes over Qt's style; set it with QApplication::setStyle.
  explicit DeferredIconStyle(QStyle* picked);

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};

// Sets DeferredIconStyle over the style QApplication picked, before the
// first widget is made.
void deferStandardIcons();

}  // namespace startup
