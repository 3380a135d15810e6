#include "startup/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <algorithm>

namespace startup {
namespace {

constexpr char kProgramFile[] = "typetrial";
constexpr char kQtFile[] = "qtbase";
constexpr char kEnglish[] = "en";
// The program's own file: QCoreApplication::applicationDirPath() wants an
// application, which the command line is read without.
constexpr char kRunningProgram[] = "/proc/self/exe";

}  // namespace

QStringList translationFolders() {
  const QString program =
      QFileInfo(QFileInfo(QString::fromLatin1(kRunningProgram)).symLinkTarget()).absolutePath();
  const QString installed =
      QDir::cleanPath(program + u'/' + QStringLiteral(TYPETRIAL_TRANSLATIONS_FROM_PROGRAM));
  // A program of the build tree takes the build's translations, never those
  // of another install.
  if (program.startsWith(QStringLiteral(TYPETRIAL_BUILD_ROOT))) {
    return {QStringLiteral(TYPETRIAL_TRANSLATIONS_BUILD_DIR), installed};
  }
  return {installed};
}

Translations::Translations(const QLocale& locale) {
  const QString name = QString::fromLatin1(kProgramFile);
  const QStringList folders = translationFolders();
  const auto loadedFrom = [&folders](const auto& load) {
    return std::any_of(folders.begin(), folders.end(), load);
  };
  const bool found = loadedFrom([&](const QString& folder) {
                       return program_.load(locale, name, QStringLiteral("_"), folder);
                     }) ||
                     loadedFrom([&](const QString& folder) {
                       return program_.load(name + u'_' + QLatin1String(kEnglish), folder);
                     });
  // English needs none of Qt's; another language takes Qt's of its own,
  // not one of the locale's that the program has no words for.
  if (!found || program_.language() == QLatin1String(kEnglish)) return;
  (void)qt_.load(QLocale(program_.language()), QString::fromLatin1(kQtFile), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

void Translations::install() {
  if (!qt_.isEmpty()) QCoreApplication::installTranslator(&qt_);
  // Installed last, so asked first.
  if (!program_.isEmpty()) QCoreApplication::installTranslator(&program_);
}

QString Translations::translate(const char* context, const char* text, int n) const {
  const QString translated = program_.translate(context, text, nullptr, n);
  return translated.isNull() ? QString::fromUtf8(text) : translated;
}

QString Translations::language() const {
  return program_.isEmpty() ? QString::fromLatin1(kEnglish) : program_.language();
}

}  // namespace startup
