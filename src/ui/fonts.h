#pragma once

#include <QFont>
#include <QString>

namespace ui {

// Fonts are asked for by name. Where the name is not installed, the DejaVu
// font of the same kind is next, so the window looks alike wherever DejaVu
// is there, and then the style hint picks any font of that kind.

// A proportional sans-serif font, pixelSize pixels high.
QFont sansSerifFont(const QString& family, int pixelSize);

// A monospaced font with Cyrillic, pixelSize pixels high.
QFont monospaceFont(const QString& family, int pixelSize);

}  // namespace ui
