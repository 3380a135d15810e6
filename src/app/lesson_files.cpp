#include "app/lesson_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QStringList lessonFolders() {
  const QString program = QCoreApplication::applicationDirPath();
  const QString installed =
      QDir::cleanPath(program + u'/' + QStringLiteral(TYPETRIAL_LESSONS_FROM_PROGRAM));
  // A program of the build tree takes the build's lessons, never those of
  // another install.
  if (program.startsWith(QStringLiteral(TYPETRIAL_BUILD_ROOT))) {
    return {QStringLiteral(TYPETRIAL_LESSONS_BUILD_DIR), installed};
  }
  return {installed};
}

QString lessonFile(const lessons::Lesson& lesson) {
  for (const QString& folder : lessonFolders()) {
    const QString path = folder + u'/' + QString::fromUtf8(lesson.name) + QStringLiteral(".txt");
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

QString lessonTitle(const lessons::Lesson& lesson) {
  return QCoreApplication::translate("Lessons", lesson.title);
}
