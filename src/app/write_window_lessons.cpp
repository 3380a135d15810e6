// The lessons and drills of the window "Write": File > Lessons, with the
// best reached on each, and Sample > Drill Weak Keys.
#include <QFile>
#include <QFileInfo>
#include <QRect>
#include <cstdint>
#include <random>
#include <stdexcept>

#include "app/lesson_files.h"
#include "app/lessons_dialog.h"
#include "app/write_window.h"
#include "history/character_records.h"
#include "lessons/drill.h"
#include "lessons/weak_keys.h"
#include "os/io_error.h"
#include "os/text_file.h"
#include "ui/dispatch.h"
#include "ui/local_text.h"
#include "ui/typed_ahead.h"

namespace {

// How much of the sample file a drill takes its words from: words enough
// many times over, and no wait on a file of gigabytes.
constexpr std::size_t kDrillTextBytes = std::size_t{1} << 20;

constexpr char kNoDrill[] = QT_TRANSLATE_NOOP(
    "WriteWindow",
    "No drill can be made: the sample file has no words to drill on, and the word list "
    "/usr/share/dict/words cannot be read (Debian's package wamerican has it).");

// The sample file's first lines, up to about kDrillTextBytes; empty when it
// cannot be read.
std::string fileText(const std::string& path) {
  try {
    os::TextFile file(path);
    file.openRead();
    std::string text;
    while (text.size() < kDrillTextBytes && !file.textEnded()) {
      text += file.readLine();
      text += '\n';
    }
    file.close();
    return text;
  } catch (const os::IoError&) {
    return {};
  }
}

// Every drill new, also in two windows started in the same second.
std::uint64_t freshSeed() {
  std::random_device device;
  return (std::uint64_t{device()} << 32) | device();
}

std::vector<lessons::KeyRecord> keyRecords(const QByteArray& historyPath) {
  std::vector<lessons::KeyRecord> records;
  for (const history::CharacterRecord& record : history::recentCharacterRecords(historyPath)) {
    records.push_back({record.character, static_cast<std::uint64_t>(record.due),
                       static_cast<std::uint64_t>(record.missed),
                       static_cast<std::uint64_t>(record.timed), record.keySeconds});
  }
  return records;
}

}  // namespace

// One dialog at a time, with the figures as they are when it is asked for:
// one still open from before gives its place to a fresh one.
void WriteWindow::onLessons() {
  ui::dispatch([this] {
    waitForTrialsWritten();
    const QByteArray historyPath = history::defaultHistoryPath();
    const std::vector<LessonProgress> course = courseProgress(historyPath);
    const lessons::Lesson* shown = nullptr;
    if (lines_ && drilled_.empty()) {
      const QFileInfo file(QFile::decodeName(lines_->path().c_str()));
      for (const LessonProgress& lesson : course) {
        if (QFileInfo(lesson.file) == file) shown = lesson.lesson;
      }
    }
    QRect place;
    if (auto* before = findChild<LessonsDialog*>()) {
      place = before->geometry();
      delete before;
    }
    auto* dialog = new LessonsDialog(course, shown, decimalSeparator_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
      ui::dispatch([this, chosen = dialog->chosen()] {
        if (chosen != nullptr) openFile(QFile::encodeName(lessonFile(*chosen)).toStdString());
      });
    });
    if (place.isValid()) dialog->setGeometry(place);
    // Over the window, which it leaves usable: the keys typed ahead of it
    // are the input's.
    ui::showInFrontOfTyping(*dialog);
  });
}

void WriteWindow::onDrillWeakKeys() {
  ui::dispatch([this] { drillWeakKeys(); });
}

void WriteWindow::drillWeakKeys() {
  std::vector<std::string> fileWords;
  const std::vector<std::string>& words = drillSource(fileWords);
  waitForTrialsWritten();
  const QByteArray historyPath = history::defaultHistoryPath();
  const std::u32string drillable = lessons::charactersOf(words);
  std::u32string weak = lessons::weakKeys(keyRecords(historyPath), drillable);
  // Words of a script the history knows nothing of yet: a line of them all.
  if (weak.empty()) weak = drillable;
  std::string drill = lessons::makeDrill(words, weak, freshSeed());
  if (drill.empty()) throw std::runtime_error(ui::toLocalBytes(tr(kNoDrill)));
  useSample(std::move(drill), 1, std::move(weak));
  updateCorner();
}

const std::vector<std::string>& WriteWindow::drillSource(std::vector<std::string>& fileWords) {
  if (lines_) fileWords = lessons::drillWords(fileText(lines_->path()));
  if (lessons::hasWordsForDrills(fileWords) || wordList_.words().empty()) return fileWords;
  return wordList_.words();
}
