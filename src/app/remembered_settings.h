#pragma once

#include <QSettings>

// What the program remembers between runs, in the file QSettings() finds by
// the names prepareSettings() gives the application.

// Every key the program keeps a setting under.
constexpr char kKeepHistoryKey[] = "history/keep";
constexpr char kRecentFilesKey[] = "files/recent";
constexpr char kKeyboardGeometryKey[] = "keyboard/geometry";
constexpr char kKeyboardHeatMapKey[] = "keyboard/heatMap";

// Names the application and has QSettings() read and write its file in the
// bounded form of app/settings_file.h. main() calls it once, before the
// first setting is read, and so does each test that makes a window.
void prepareSettings();

// Whether trials go into the history: as last chosen; true at first, and
// when the file holds anything other than true or false there.
bool rememberedKeepHistory();
void rememberKeepHistory(bool keep);
