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
#include <algorithm>
#include <climits>
#include <functional>
#include <utility>

#include "core/typing_progress.h"
#include "input/typing_input.h"
#include "os/text_file.h"
#include "ui/dispatch.h"
#include "ui/local_text.h"
#include "ui/message_dialog.h"
#include "ui/sample_label.h"
#include "ui/typed_ahead.h"

namespace {

// In the working directory, not the program's folder: each folder of samples
// is its own exercise.
constexpr char kSampleFileName[] = "file.txt";

constexpr char kOpenTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "Open Sample");
constexpr char kTextFilesFilter[] = QT_TRANSLATE_NOOP("WriteWindow", "Text files (*.txt)");
constexpr char kAllFilesFilter[] = QT_TRANSLATE_NOOP("WriteWindow", "All files (*)");
constexpr char kGoToLineTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "Go to Line");
constexpr char kGoToLineLabel[] = QT_TRANSLATE_NOOP("WriteWindow", "Line (1 to %1):");
constexpr char kGoToLineName[] = "goToLineDialog";
constexpr char kNoSuchLine[] =
    QT_TRANSLATE_NOOP("WriteWindow", "There is no line “%1”. Type a number from 1 to %2.");

// The corner: "lessons.txt, line 3 of 40".
constexpr char kCornerLine[] = QT_TRANSLATE_NOOP("WriteWindow", "%1, line %2 of %3");
constexpr char kCornerLineUncounted[] = QT_TRANSLATE_NOOP("WriteWindow", "%1, line %2");
constexpr char kCornerCounting[] = QT_TRANSLATE_NOOP("WriteWindow", "%1, line %2, counting lines");
constexpr char kCornerNoFile[] = QT_TRANSLATE_NOOP("WriteWindow", "No file open");
// A drill, with its weak keys: "Drill: q z x".
constexpr char kCornerDrill[] = QT_TRANSLATE_NOOP("WriteWindow", "Drill: %1");

// The notes on a sample that no trial can complete, or that holds what
// shows as nothing; each names the line of the file the sample is.
constexpr char kEmptyNote[] = QT_TRANSLATE_NOOP(
    "WriteWindow",
    "This sample is empty: line %1 of the file holds no text, so no trial can be completed.");
constexpr char kStrayByteNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample, line %1 of the file, cannot be typed: character %2 is a byte "
                      "that is not UTF-8 text%3. No key types it, so no trial can be completed; "
                      "the sample is used as it is.");
constexpr char kControlNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample, line %1 of the file, cannot be typed: character %2 is the "
                      "control character %3%4. No key types it, so no trial can be completed; "
                      "the sample is used as it is.");
constexpr char kByteOrderMarkNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample, line %1 of the file, starts with a byte-order mark (U+FEFF), "
                      "which shows as nothing: type it first (%2), or save the file without it.");
constexpr char kInvisibleNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "This sample, line %1 of the file, holds characters that show as nothing: "
                      "character %2 is %3%4; the label marks each one, and each is typed as it "
                      "is (%5).");
// After the byte-order mark's note, which has named the sample.
constexpr char kAlsoInvisibleNote[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "It also holds characters that show as nothing: character %1 is %2%3; the "
                      "label marks each one, and each is typed as it is (%4).");
constexpr char kSuchInAll[] = QT_TRANSLATE_N_NOOP("WriteWindow", " (%n such characters in all)");
// How a character without a key is typed where the input method offers it
// (IBus and GTK do); the label marks each one where it stands.
constexpr char kHowToType[] =
    QT_TRANSLATE_NOOP("WriteWindow", "Ctrl+Shift+U, its code in hexadecimal, then Space");

QString codeOf(char32_t c) {
  return QStringLiteral("U+%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0')).toUpper();
}

QString inAll(std::size_t count) {
  // Qt's plurals take an int, and a line of more such characters than that
  // is past any sample a label shows.
  const int told = static_cast<int>(std::min<std::size_t>(count, INT_MAX));
  return count > 1 ? WriteWindow::tr(kSuchInAll, nullptr, told) : QString();
}

// What the user is told of a sample, line (from 1) of its file, before
// typing it; empty when nothing.
QString sampleNote(std::string_view sample, std::size_t line) {
  if (sample.empty()) return WriteWindow::tr(kEmptyNote).arg(line);
  QStringList notes;
  if (const trial::Untypeable untypeable = trial::untypeableCharacters(sample);
      untypeable.count > 0) {
    notes << (untypeable.control ? WriteWindow::tr(kControlNote)
                                       .arg(line)
                                       .arg(untypeable.first)
                                       .arg(codeOf(*untypeable.control), inAll(untypeable.count))
                                 : WriteWindow::tr(kStrayByteNote)
                                       .arg(line)
                                       .arg(untypeable.first)
                                       .arg(inAll(untypeable.count)));
  }
  const trial::Invisible invisible = trial::invisibleCharacters(sample, line == 1);
  if (invisible.startsWithByteOrderMark) {
    notes << WriteWindow::tr(kByteOrderMarkNote).arg(line).arg(WriteWindow::tr(kHowToType));
  }
  if (invisible.count > 0) {
    const QString what = codeOf(invisible.character);
    const QString howToType = WriteWindow::tr(kHowToType);
    notes << (invisible.startsWithByteOrderMark
                  ? WriteWindow::tr(kAlsoInvisibleNote)
                        .arg(invisible.first)
                        .arg(what, inAll(invisible.count), howToType)
                  : WriteWindow::tr(kInvisibleNote)
                        .arg(line)
                        .arg(invisible.first)
                        .arg(what, inAll(invisible.count), howToType));
  }
  return notes.join(u' ');
}

// The line typed into Go to Line, when it is a number from 1 to count.
std::optional<std::size_t> lineNumberIn(const QString& typed, std::size_t count) {
  const QString number = typed.trimmed();
  const bool digitsOnly =
      !number.isEmpty() && std::all_of(number.begin(), number.end(), [](QChar c) {
        return c.unicode() >= u'0' && c.unicode() <= u'9';
      });
  bool fits = false;
  const qulonglong line = digitsOnly ? number.toULongLong(&fits) : 0;
  if (!fits || line < 1 || line > count) return std::nullopt;
  return static_cast<std::size_t>(line);
}

// Go to Line's box, taking the line as text, since a file can have more
// lines than a QSpinBox counts. A number that is no line of the file is
// told, and the box stays with it, to be mended. The window goes on while
// the box shows: the file is the one open when a line is chosen.
class GoToLineBox : public QInputDialog {
 public:
  // The open file's count of lines; none before it is counted, or without a
  // file.
  using LineCount = std::function<std::optional<std::size_t>()>;

  GoToLineBox(std::size_t shown, LineCount count, QWidget* parent)
      : QInputDialog(parent), count_(std::move(count)) {
    setObjectName(QString::fromLatin1(kGoToLineName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(WriteWindow::tr(kGoToLineTitle));
    setInputMode(QInputDialog::TextInput);
    setTextValue(QString::number(shown));
    showCount(count_().value_or(0));
  }

  // The line chosen, once the box is accepted.
  std::size_t line() const { return line_; }

  void done(int result) override {
    if (result != Accepted) return QInputDialog::done(result);
    const std::optional<std::size_t> count = count_();
    if (!count) {
      QApplication::beep();
      return QInputDialog::done(Rejected);
    }
    if (const auto line = lineNumberIn(textValue(), *count)) {
      line_ = *line;
      return QInputDialog::done(result);
    }
    showCount(*count);
    ui::MessageDialog(WriteWindow::tr(kNoSuchLine).arg(textValue().trimmed()).arg(*count), this)
        .exec();
    activateWindow();  // back to mend the number, whatever the desktop brings up
  }

 private:
  void showCount(std::size_t count) { setLabelText(WriteWindow::tr(kGoToLineLabel).arg(count)); }

  LineCount count_;
  std::size_t line_ = 0;
};

}  // namespace

void WriteWindow::loadSample(const std::optional<std::string>& path) {
  loadSample(path, 1);
}

void WriteWindow::loadSample(const std::optional<std::string>& path, std::size_t line) {
  const std::string file = path.value_or(kSampleFileName);
  // The count of the file before must not arrive while an error box waits.
  counter_.reset();
  lines_.reset();
  ui::dispatch([this, &file, line] {
    if (line == 1) {
      useSample(readSampleFile(file), 1);  // as ever: the rest is counted meanwhile
      lines_.emplace(file);
    } else {
      os::SampleLines lines(file);
      useSample(lines.line(line), line);
      lines_ = std::move(lines);
    }
    lineNumber_ = line;
  });
  if (path && lines_) recentFiles_->remember(*path);
  countLines();
}

std::string WriteWindow::readSampleFile(const std::string& path) {
  os::TextFile sampleFile(path);
  sampleFile.openRead();
  std::string line = sampleFile.readLine();
  sampleFile.close();
  return line;
}

void WriteWindow::useSample(std::string text, std::size_t line, std::u32string drilled) {
  abandonTrial();
  drilled_ = std::move(drilled);
  // Moved: a sample may be megabytes, held once, by the run.
  if (run_.setSample(std::move(text))) {
    sample_->setText(run_.sample());
    recordedSample_ = QByteArray();  // the records of trials on it keep their own
  }
  const std::string& sample = run_.sample();
  input_->setTypesTabs(sample.find('\t') != std::string::npos);
  if (const QString note = sampleNote(sample, line); !note.isEmpty()) {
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
  useSample(readSampleFile(path), 1);
  lines_.emplace(path);
  lineNumber_ = 1;
  recentFiles_->remember(path);
  countLines();
}

// The moves wait for the count, which tells where the lines are.
void WriteWindow::onNextLine() {
  ui::dispatch([this] {
    const auto next = lines_ && lines_->counted() ? lines_->nextAfter(lineNumber_) : std::nullopt;
    if (!next) return QApplication::beep();
    showLine(*next);
  });
}

void WriteWindow::onPreviousLine() {
  ui::dispatch([this] {
    const auto previous =
        lines_ && lines_->counted() ? lines_->previousBefore(lineNumber_) : std::nullopt;
    if (!previous) return QApplication::beep();
    showLine(*previous);
  });
}

void WriteWindow::onGoToLine() {
  ui::dispatch([this] {
    if (!lines_ || !lines_->counted() || lines_->count() < 2) return QApplication::beep();
    if (auto* shown = findChild<QInputDialog*>(QString::fromLatin1(kGoToLineName));
        shown != nullptr && shown->isVisible()) {
      return shown->activateWindow();
    }
    auto* box = new GoToLineBox(
        lineNumber_,
        [this]() -> std::optional<std::size_t> {
          if (lines_ && lines_->counted()) return lines_->count();
          return std::nullopt;
        },
        this);
    connect(box, &QDialog::accepted, this, [this, box] {
      ui::dispatch([this, line = box->line()] {
        // The line shown, typed again from the start; after a drill, shown again.
        if (line == lineNumber_ && drilled_.empty()) return abandonTrial();
        showLine({line, lines_->line(line)});
      });
    });
    // Over the window, which it leaves usable: the keys typed ahead of it
    // are the input's.
    ui::showInFrontOfTyping(*box);
  });
}

void WriteWindow::showLine(os::SampleLines::Line line) {
  useSample(std::move(line.text), line.number);
  lineNumber_ = line.number;
  updateCorner();
}

void WriteWindow::abandonTrial() {
  // As deleting the input does: the rules see it empty.
  input_->clearByProgram();
}

void WriteWindow::countLines() {
  counter_ = lines_ ? std::make_unique<LineCounter>(lines_->path()) : nullptr;
  if (counter_) {
    connect(counter_.get(), &LineCounter::counted, this, &WriteWindow::onLinesCounted);
    connect(counter_.get(), &LineCounter::failed, this, &WriteWindow::onCountFailed);
  }
  updateCorner();
}

void WriteWindow::onLinesCounted(std::shared_ptr<const os::LineIndex> index) {
  ui::dispatch([this, &index] {
    lines_->setIndex(std::move(index));
    updateCorner();
  });
}

// Told as any error of the file is; the count stays unknown, the moves with it.
void WriteWindow::onCountFailed(std::exception_ptr error) {
  ui::dispatch([this, &error] {
    updateCorner();
    std::rethrow_exception(error);
  });
}

void WriteWindow::updateCorner() {
  QString shown = tr(kCornerNoFile);
  if (!drilled_.empty()) {
    QStringList keys;
    for (const char32_t c : drilled_) keys << QString::fromUcs4(&c, 1);
    shown = tr(kCornerDrill).arg(keys.join(u' '));
  } else if (lines_) {
    const auto withName = [this](const QString& name) {
      if (lines_->counted()) return tr(kCornerLine).arg(name).arg(lineNumber_).arg(lines_->count());
      if (counter_ && counter_->counting()) return tr(kCornerCounting).arg(name).arg(lineNumber_);
      return tr(kCornerLineUncounted).arg(name).arg(lineNumber_);
    };
    // The line and its words whole, in any language; the name in what is left.
    const QFontMetrics metrics = corner_->fontMetrics();
    const int room = corner_->contentsRect().width() - metrics.horizontalAdvance(withName({}));
    const QString name = QFileInfo(QFile::decodeName(lines_->path().c_str())).fileName();
    shown = withName(metrics.elidedText(name, Qt::ElideMiddle, std::max(room, 0)));
  }
  corner_->setText(shown);
  corner_->setAccessibleName(shown);
  sample_->setAccessibleDescription(shown);
  showSpeed(run_.speed());
}
