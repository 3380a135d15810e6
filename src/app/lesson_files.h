#pragma once

#include <QString>
#include <QStringList>

#include "lessons/course.h"

// The folders the lessons are looked for in, in order: the build tree's for
// a program of the build tree, then the one installed beside the program
// (<prefix>/share/typetrial/lessons for <prefix>/bin/typetrial).
QStringList lessonFolders();

// The file of a lesson; empty when no folder has it.
QString lessonFile(const lessons::Lesson& lesson);

// A lesson's title in the user's language.
QString lessonTitle(const lessons::Lesson& lesson);
