#pragma once

#include <QString>

namespace ui {

// The application title: the program file's name without its folder, cut at
// its first ".", every character after the first in lower case:
// "/usr/bin/TypeTrial.bin" -> "Typetrial".
QString applicationTitle(const QString& programFilePath);

// The title of this process, from its program file.
QString applicationTitle();

}  // namespace ui
