#pragma once

#include <QSettings>

class QIODevice;

// The settings file in the INI form Qt's own IniFormat writes and reads,
// read without the one part of that form that can hurt: "@Variant(...)" and
// "@DateTime(...)" values, which Qt reads through QDataStream. A list of a
// claimed 2^31 strings there made QSettings reserve 51 GB before reading a
// single one, and QSettings reads every value of the file whenever it writes
// one. The program never writes such values, so they are read as invalid
// (no value), as are the geometry forms; every other value reads as Qt reads
// it, and each form reads the other's files.

// The most a settings file of ours holds: two settings, six paths of at most
// PATH_MAX bytes each, a byte at most four when escaped: under 100 KiB. A
// bigger file is none of ours and is not read.
inline constexpr qint64 kMostSettingsFileBytes = 1024 * 1024;

// QSettings' ReadFunc and WriteFunc for the file. Reading fails only for a
// file bigger than kMostSettingsFileBytes; a line it cannot make sense of
// is passed over.
bool readSettingsFile(QIODevice& device, QSettings::SettingsMap& map);
bool writeSettingsFile(QIODevice& device, const QSettings::SettingsMap& map);
