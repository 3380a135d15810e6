#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "history/lesson_progress.h"
#include "lessons/course.h"

// The folders the lessons are looked for in, in order: the build tree's for
// a program of the build tree, then the one installed beside the program
// (<prefix>/share/typetrial/lessons for <prefix>/bin/typetrial). Found from
// the program's own file, so also before there is a QCoreApplication.
QStringList lessonFolders();

// The file of a lesson: in the first folder that has it; where an install
// puts it when none does, so that opening it tells "File not found".
QString lessonFile(const lessons::Lesson& lesson);

// A lesson's title in the user's language.
QString lessonTitle(const lessons::Lesson& lesson);

// A lesson with the best reached on it.
struct LessonProgress {
  const lessons::Lesson* lesson;
  QString file;
  std::optional<history::SampleBest> best;  // none before its first trial
};

// The course in its order, each lesson with the best of its trials in the
// history at historyPath: the trials on any of its file's lines, known by
// their digests.
std::vector<LessonProgress> courseProgress(const QByteArray& historyPath);
