#include "ui/fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {
namespace {

constexpr char kSansSerifFallback[] = "DejaVu Sans";
constexpr char kMonospaceFallback[] = "DejaVu Sans Mono";

// The name, then the fallback. A name that is not installed is left out
// rather than asked for: Qt would match it in vain, through fontconfig's
// whole fallback list, before it came to the fallback it chooses anyway.
QStringList familiesFor(const QString& family, const char* fallback) {
  const QString next = QString::fromLatin1(fallback);
  const QStringList installed = QFontDatabase::families();
  if (!installed.contains(family, Qt::CaseInsensitive) &&
      installed.contains(next, Qt::CaseInsensitive)) {
    return {next};
  }
  return {family, next};
}

}  // namespace

QFont sansSerifFont(const QString& family, int pixelSize) {
  QFont font;
  font.setFamilies(familiesFor(family, kSansSerifFallback));
  font.setPixelSize(pixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

QFont monospaceFont(const QString& family, int pixelSize) {
  QFont font;
  font.setFamilies(familiesFor(family, kMonospaceFallback));
  font.setPixelSize(pixelSize);
  // TypeWriter maps to fontconfig's "monospace"; fixed pitch keeps the match
  // monospaced should that alias be missing.
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace ui
