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
#include <QTimer>
#include <algorithm>
#include <climits>
#include <utility>

#include "app/window_text.h"
#include "core/typing_progress.h"
#include "input/typing_input.h"
#include "os/text_file.h"
#include "ui/dispatch.h"
#include "ui/message_dialog.h"
#include "ui/sample_label.h"
#include "ui/typed_ahead.h"

namespace {

// In the working directory, not the program's folder: each folder of samples
// is its own exercise.
constexpr char kSampleFileName[] = "file.txt";

constexpr char kOpenTitle[] = "Open Sample";
constexpr char kTextFilesFilter[] = "Text files (*.txt)";
constexpr char kAllFilesFilter[] = "All files (*)";
constexpr char kGoToLineTitle[] = "Go to Line";
constexpr char kGoToLineLabel[] = "Line (1 to %1):";
constexpr char kGoToLineName[] = "goToLineDialog";

// The corner: "lessons.txt, line 3 of 40".
constexpr char kCornerLine[] = "%1, line %2 of %3";
constexpr char kCornerLineUncounted[] = "%1, line %2";
constexpr char kCornerNoFile[] = "No file open";
// Room for the name, so that a long one never crowds out the menus.
constexpr int kCornerNameWidth = 200;

}  // namespace

void WriteWindow::loadSample(const std::optional<std::string>& path) {
  loadSample(path, 1);
}

void WriteWindow::loadSample(const std::optional<std::string>& path, std::size_t line) {
  const std::string file = path.value_or(kSampleFileName);
  lines_.reset();
  ui::dispatch([this, &file, line] {
    if (line == 1) {
      readSampleFile(file);  // as ever: the lines of the rest are read when first needed
      lines_.emplace(file);
    } else {
      os::SampleLines lines(file);
      showSample(lines.line(line), line);
      lines_ = std::move(lines);
      lineNumber_ = line;
    }
  });
  if (path && lines_) recentFiles_->remember(*path);
  updateCorner();
  // Counted once the window is up, so a big file never holds up its first paint.
  if (lines_) QTimer::singleShot(0, this, [this] { ui::dispatch([this] { countLines(); }); });
}

void WriteWindow::readSampleFile(const std::string& path) {
  os::TextFile sampleFile(path);
  sampleFile.openRead();
  std::string line = sampleFile.readLine();
  sampleFile.close();
  showSample(std::move(line), 1);  // moved: a sample may be megabytes
}

void WriteWindow::showSample(std::string text, std::size_t line) {
  sample_->setText(std::move(text));
  accuracy_.setSample(sample_->text());
  input_->setTypesTabs(sample_->text().find('\t') != std::string::npos);
  if (const std::string note = trial::sampleNote(sample_->text(), line); !note.empty()) {
    ui::showMessage(note);
  }
}

void WriteWindow::onOpen() {
  QFileDialog dialog(this, uiText(kOpenTitle));
  dialog.setObjectName(QStringLiteral("openDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({uiText(kTextFilesFilter), uiText(kAllFilesFilter)});
  if (lines_)
    dialog.setDirectory(QFileInfo(QFile::decodeName(lines_->path().c_str())).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  const std::string path = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  ui::dispatch([this, &path] { openFile(path); });
}

void WriteWindow::onOpenRecent(const QString& path) {
  ui::dispatch([this, &path] { openFile(QFile::encodeName(path).toStdString()); });
}

void WriteWindow::openFile(const std::string& path) {
  abandonTrial();
  readSampleFile(path);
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
    if (auto* shown = findChild<QInputDialog*>(QString::fromLatin1(kGoToLineName))) {
      return shown->activateWindow();
    }
    const int most = static_cast<int>(std::min<std::size_t>(lines_->count(), INT_MAX));
    auto* dialog = new QInputDialog(this);
    dialog->setObjectName(kGoToLineName);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(uiText(kGoToLineTitle));
    dialog->setLabelText(uiText(kGoToLineLabel).arg(most));
    dialog->setInputMode(QInputDialog::IntInput);
    dialog->setIntRange(1, most);
    dialog->setIntValue(static_cast<int>(lineNumber_));
    connect(dialog, &QInputDialog::intValueSelected, this, [this](int number) {
      ui::dispatch([this, number] {
        // The window went on while the box showed: another file may be open.
        const auto line = static_cast<std::size_t>(number);
        if (!lines_ || line > lines_->count()) return QApplication::beep();
        if (line == lineNumber_) return abandonTrial();
        showLine({line, lines_->line(line)});
      });
    });
    // Over the window, which it leaves usable: the keys typed ahead of it
    // are the input's.
    ui::showInFrontOfTyping(*dialog);
  });
}

void WriteWindow::showLine(os::SampleLines::Line line) {
  abandonTrial();
  showSample(std::move(line.text), line.number);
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
  QString shown = uiText(kCornerNoFile);
  if (lines_) {
    const QString name = QFileInfo(QFile::decodeName(lines_->path().c_str())).fileName();
    const QString elided =
        corner_->fontMetrics().elidedText(name, Qt::ElideMiddle, kCornerNameWidth);
    shown = lines_->counted()
                ? uiText(kCornerLine).arg(elided).arg(lineNumber_).arg(lines_->count())
                : uiText(kCornerLineUncounted).arg(elided).arg(lineNumber_);
  }
  corner_->setText(shown);
  corner_->setAccessibleName(shown);
  sample_->setAccessibleDescription(shown);
}
