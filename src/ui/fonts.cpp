#include "ui/fonts.h"

#include <QStringList>

namespace ui {
namespace {

constexpr char kSansSerifFallback[] = "DejaVu Sans";
constexpr char kMonospaceFallback[] = "DejaVu Sans Mono";

}  // namespace

QFont sansSerifFont(const QString& family, int pixelSize) {
  QFont font;
  font.setFamilies({family, QString::fromLatin1(kSansSerifFallback)});
  font.setPixelSize(pixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont monospaceFont(const QString& family, int pixelSize) {
  QFont font;
  font.setFamilies({family, QString::fromLatin1(kMonospaceFallback)});
  font.setPixelSize(pixelSize);
  // TypeWriter maps to fontconfig's "monospace"; fixed pitch keeps the match
  // monospaced should that alias be missing.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace ui
