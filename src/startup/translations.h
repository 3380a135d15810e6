#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace startup {

// The program's own texts and Qt's in the user's language: the first of the
// locale's UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES or LANG) that
// the program has a translation for, else English, whose translation holds
// only its plural forms ("1 line", "2 lines"). Qt's own translation of the
// same language (Debian's qt6-translations-l10n) words the standard
// dialogs' buttons.
//
// Loaded before the application exists, so that the command line answers
// in the same language: Qt takes translators only from an application
// object, and translate() serves until there is one.
class Translations {
 public:
  explicit Translations(const QLocale& locale = QLocale());
  Translations(const Translations&) = delete;
  Translations& operator=(const Translations&) = delete;

  // Into the application, which must exist by now; each is taken out again
  // when this goes.
  void install();

  // text of context in the language (the form of a plural for n, when n
  // is not negative, its %n left as it is); the text itself when the
  // language has none for it. Needs no application.
  QString translate(const char* context, const char* text, int n = -1) const;

  // The language of the program's texts, as the file names it: "de",
  // "pt_BR", "en".
  QString language() const;

 private:
  QTranslator program_;
  QTranslator qt_;
};

// The folders the program's translations are looked for in, in order: the
// build tree's for a program of the build tree, then the one installed
// beside the program (<prefix>/share/typetrial/translations for
// <prefix>/bin/typetrial). Needs no application.
QStringList translationFolders();

}  // namespace startup
