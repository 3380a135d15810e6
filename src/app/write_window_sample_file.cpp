// The sample file of the window "Write": reading it, moving through its
// lines, and the file and line told in the menu bar's corner.
#include "app/write_window.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>

#include "core/typing_progress.h"
#include "input/typing_input.h"
#include "os/text_file.h"
#include "ui/dispatch.h"
#include "ui/local_text.h"
#include "ui/message_dialog.h"
#include "ui/sample_label.h"

namespace {

// In the working directory, not the program's folder: each folder of samples
// is its own exercise.
constexpr char kSampleFileName[] = "file.txt";

constexpr char kOpenTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "Open Sample");
constexpr char kTextFilesFilter[] = QT_TRANSLATE_NOOP("WriteWindow", "Text files (*.txt)");
constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("WriteWindow", "All files (*)");
constexpr char kGoToLineTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "Go to Line");
constexpr char kGoToLineLabel[] = QT_TRANSLATE_NOOP("WriteWindow", "Line (1 to %1):");

// The corner: "lessons.txt, line 3 of 40".
constexpr char kCornerLine[] = QT_TRANSLATE_NOOP("WriteWindow", "%1, line %2 of %3");
constexpr char kCornerLineUncounted[] = QT_TRANSLATE_NOOP("WriteWindow", "%1, line %2");
constexpr char kCornerNoFile[] = QT_TRANSLATE_NOOP("WriteWindow", "No file open");
// Room for the name, so that a long one never crowds out the menus.
constexpr int kCornerNameWidth = 200;

// The notes on a sample that no trial can complete, or that holds what
// shows as nothing.
constexpr char kEmptyNote[] = QT_TRANSLATE_NOOP(
    "WriteWindow",
    "This sample is empty: the first line of the file holds no text, so no trial can be "
    "completed.");
constexpr char kStrayByteNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample cannot be typed: character %1 is a byte that is not UTF-8 "
                      "text%2. No key types it, so no trial can be completed; the sample is used "
                      "as it is.");
constexpr char kControlNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample cannot be typed: character %1 is the control character "
                      "%2%3. No key types it, so no trial can be completed; the sample is used as "
                      "it is.");
constexpr char kByteOrderMarkNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample starts with a byte-order mark (U+FEFF), which shows as "
                      "nothing: type it first (%1), or save the file without it.");
constexpr char kInvisibleNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample holds characters that show as nothing: character %1 is "
                      "%2%3; the label marks each one, and each is typed as it is (%4).");
constexpr char kSuchInAll[] = QT_TRANSLATE_NOOP("WriteWindow", " (%1 such characters in all)");
// How a character without a key is typed where the input method offers it
// (IBus and GTK do); the label marks each one where it stands.
constexpr char kHowToType[] =
    QT_TRANSLATE_NOOP("WriteWindow", "Ctrl+Shift+U, its code in hexadecimal, then Space");

QString codeOf(char32_t c) {
  return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString inAll(std::size_t count) {
  return count > 1 ? WriteWindow::tr(kSuchInAll).arg(count) : QString();
}

// What the user is told of a sample before typing it; empty when nothing.
QString sampleNote(std::string_view sample) {
  if (sample.empty()) return WriteWindow::tr(kEmptyNote);
  QStringList notes;
  if (const trial::Untypeable untypeable = trial::untypeableCharacters(sample);
      untypeable.count > 0) {
    notes << (untypeable.control ? WriteWindow::tr(kControlNote)
                                       .arg(untypeable.first)
                                       .arg(codeOf(*untypeable.control), inAll(untypeable.count))
                                 : WriteWindow::tr(kStrayByteNote)
                                       .arg(untypeable.first)
                                       .arg(inAll(untypeable.count)));
  }
  const trial::Invisible invisible = trial::invisibleCharacters(sample);
  if (invisible.startsWithByteOrderMark) {
    notes << WriteWindow::tr(kByteOrderMarkNote).arg(WriteWindow::tr(kHowToType));
  }
  if (invisible.count > 0) {
    notes << WriteWindow::tr(kInvisibleNote)
                 .arg(invisible.first)
                 .arg(codeOf(invisible.character), inAll(invisible.count),
                      WriteWindow::tr(kHowToType));
  }
  return notes.join(u' ');
}

}  // namespace

void WriteWindow::loadSample(const std::optional<std::string>& path) {
  loadSample(path, 1);
}

void WriteWindow::loadSample(const std::optional<std::string>& path, std::size_t line) {
  const std::string file = path.value_or(kSampleFileName);
  lines_.reset();
  ui::dispatch([this, &file, line] {
    if (line == 1) {
      useSample(readSampleFile(file));  // as ever: the rest is read when first needed
      lines_.emplace(file);
    } else {
      os::SampleLines lines(file);
      useSample(lines.line(line));
      lines_ = std::move(lines);
    }
    lineNumber_ = line;
  });
  if (path && lines_) recentFiles_->remember(*path);
  updateCorner();
  // Counted once the window is up, so a big file never holds up its first paint.
  if (lines_) QTimer::singleShot(0, this, [this] { ui::dispatch([this] { countLines(); }); });
}

std::string WriteWindow::readSampleFile(const std::string& path) {
  os::TextFile sampleFile(path);
  sampleFile.openRead();
  std::string line = sampleFile.readLine();
  sampleFile.close();
  return line;
}

void WriteWindow::useSample(std::string text) {
  abandonTrial();
  // Moved: a sample may be megabytes, held once, by the run.
  if (run_.setSample(std::move(text))) sample_->setText(run_.sample());
  const std::string& sample = run_.sample();
  input_->setTypesTabs(sample.find('\t') != std::string::npos);
  if (const QString note = sampleNote(sample); !note.isEmpty()) {
    ui::showMessage(ui::toLocalBytes(note));
  }
}

void WriteWindow::onOpen() {
  QFileDialog dialog(this, tr(kOpenTitle));
  dialog.setObjectName(QStringLiteral("openDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({tr(kTextFilesFilter), tr(kAllFilesFilter)});
  if (lines_)
    dialog.setDirectory(QFileInfo(QFile::decodeName(lines_->path().c_str())).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string path = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  ui::dispatch([this, &path] { openFile(path); });
}

void WriteWindow::onOpenRecent(const std::string& path) {
  ui::dispatch([this, &path] { openFile(path); });
}

void WriteWindow::openFile(const std::string& path) {
  useSample(readSampleFile(path));
  lines_.emplace(path);
  lineNumber_ = 1;
  recentFiles_->remember(path);
  countLines();
}

void WriteWindow::onNextLine() {
  ui::dispatch([this] {
    const auto next = lines_ ? lines_->nextAfter(lineNumber_) : std::nullopt;
    if (!next) return QApplication::beep();
    showLine(*next);
  });
}

void WriteWindow::onPreviousLine() {
  ui::dispatch([this] {
    const auto previous = lines_ ? lines_->previousBefore(lineNumber_) : std::nullopt;
    if (!previous) return QApplication::beep();
    showLine(*previous);
  });
}

void WriteWindow::onGoToLine() {
  ui::dispatch([this] {
    if (!lines_ || lines_->count() < 2) return QApplication::beep();
    const int most = static_cast<int>(std::min<std::size_t>(lines_->count(), INT_MAX));
    bool chosen = false;
    const int number = QInputDialog::getInt(this, tr(kGoToLineTitle), tr(kGoToLineLabel).arg(most),
                                            static_cast<int>(lineNumber_), 1, most, 1, &chosen);
    if (!chosen) return;
    const auto line = static_cast<std::size_t>(number);
    if (line == lineNumber_) return abandonTrial();
    showLine({line, lines_->line(line)});
  });
}

void WriteWindow::showLine(os::SampleLines::Line line) {
  useSample(std::move(line.text));
  lineNumber_ = line.number;
  updateCorner();
}

void WriteWindow::abandonTrial() {
  // As deleting the input does: the rules see it empty.
  input_->clearByProgram();
}

void WriteWindow::countLines() {
  if (lines_) lines_->count();
  updateCorner();
}

void WriteWindow::updateCorner() {
  QString shown = tr(kCornerNoFile);
  if (lines_) {
    const QString name = QFileInfo(QFile::decodeName(lines_->path().c_str())).fileName();
    const QString elided =
        corner_->fontMetrics().elidedText(name, Qt::ElideMiddle, kCornerNameWidth);
    shown = lines_->counted() ? tr(kCornerLine).arg(elided).arg(lineNumber_).arg(lines_->count())
                              : tr(kCornerLineUncounted).arg(elided).arg(lineNumber_);
  }
  corner_->setText(shown);
  corner_->setAccessibleName(shown);
  sample_->setAccessibleDescription(shown);
  showSpeed(run_.speed());
}
