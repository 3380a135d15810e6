#pragma once

#include <QSettings>
#include <QString>

// What the program remembers between runs, and the keys it keeps it under.
constexpr char kSettingsOrganization[] = "typetrial";
constexpr char kSettingsApplication[] = "typetrial";
constexpr char kKeepHistoryKey[] = "history/keep";
constexpr char kRecentFilesKey[] = "files/recent";

inline QSettings rememberedSettings() {
  return QSettings(QString::fromLatin1(kSettingsOrganization),
                   QString::fromLatin1(kSettingsApplication));
}
