#include "app/lesson_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "history/history_store.h"
#include "os/io_error.h"
#include "os/text_file.h"

namespace {

// What QCoreApplication::applicationDirPath() gives once there is an
// application; --lesson needs it before.
QString programFolder() {
  return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
}

// The digests of the lines of a lesson's file, as the history knows the
// samples typed on them; none when it cannot be read.
QStringList lineDigests(const QString& file) {
  QStringList digests;
  try {
    // Read as a sample's lines are, line by line: a lesson is a dozen.
    os::TextFile lines(QFile::encodeName(file).toStdString());
    lines.openRead();
    while (!lines.textEnded()) {
      const std::string line = lines.readLine();
      if (line.empty()) continue;
      digests << history::sampleDigest(
          QByteArray::fromRawData(line.data(), static_cast<qsizetype>(line.size())));
    }
    lines.close();
  } catch (const os::IoError&) {
    return {};
  }
  return digests;
}

}  // namespace

QStringList lessonFolders() {
  const QString program = programFolder();
  const QString installed =
      QDir::cleanPath(program + u'/' + QStringLiteral(TYPETRIAL_LESSONS_FROM_PROGRAM));
  // A program of the build tree takes the build's lessons, never those of
  // another install; and a build beside it ("dev" and "dev2") is another.
  if (QString(program + u'/').startsWith(QStringLiteral(TYPETRIAL_BUILD_ROOT "/"))) {
    return {QStringLiteral(TYPETRIAL_LESSONS_BUILD_DIR), installed};
  }
  return {installed};
}

QString lessonFile(const lessons::Lesson& lesson) {
  const QString name = QString::fromUtf8(lesson.name) + QStringLiteral(".txt");
  const QStringList folders = lessonFolders();
  for (const QString& folder : folders) {
    const QString path = folder + u'/' + name;
    if (QFileInfo(path).isFile()) return path;
  }
  return folders.constLast() + u'/' + name;
}

QString lessonTitle(const lessons::Lesson& lesson) {
  return QCoreApplication::translate("Lessons", lesson.title);
}

std::vector<LessonProgress> courseProgress(const QByteArray& historyPath) {
  std::vector<LessonProgress> course;
  QStringList digests;
  std::vector<QStringList> digestsOfEach;
  for (const lessons::Lesson& lesson : lessons::course()) {
    course.push_back({&lesson, lessonFile(lesson), std::nullopt});
    digestsOfEach.push_back(lineDigests(course.back().file));
    digests << digestsOfEach.back();
  }
  const std::map<QString, history::SampleBest> bests = history::bestOfSamples(historyPath, digests);
  for (std::size_t i = 0; i < course.size(); ++i) {
    for (const QString& digest : digestsOfEach[i]) {
      const auto found = bests.find(digest);
      if (found == bests.end()) continue;
      history::SampleBest& best = course[i].best ? *course[i].best : course[i].best.emplace();
      best.cps = std::max(best.cps, found->second.cps);
      best.accuracy = std::max(best.accuracy, found->second.accuracy);
      best.trials += found->second.trials;
    }
  }
  return course;
}
