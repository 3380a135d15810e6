#include "write_window.h"

#include <QCloseEvent>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <chrono>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "os/file_exists.h"
#include "os/text_file.h"
#include "os/user_paths.h"
#include "trial/report.h"
#include "trial/trial_rules.h"
#include "trial/typing_progress.h"
#include "ui/dispatch.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"
#include "ui/local_text.h"
#include "ui/message_dialog.h"
#include "ui/results_list.h"
#include "ui/sample_label.h"
#include "ui/server_clock.h"
#include "ui/typing_input.h"
#include "ui/window_placement.h"

namespace {

// A fixed-size dialog frame with the system menu and the close button only.
constexpr Qt::WindowFlags kFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr char kTitle[] = "Write";
// The layout in pixels at 96 dpi; LayoutScale fits it to the screen.
constexpr QPoint kPosition{168, 205};
constexpr QSize kClientSize{584, 418};
constexpr char kWindowFontFamily[] = "MS Sans Serif";
constexpr int kWindowFontPixels = 11;
constexpr char kTextFontFamily[] = "Lucida Console";
constexpr int kTextFontPixels = 19;
constexpr QRect kSampleRect{16, 8, 553, 25};
constexpr QRect kInputRect{16, 40, 553, 161};
constexpr QRect kResultsRect{16, 216, 553, 193};

constexpr char kPlaceholderSample[] = "Sample text";
constexpr char kKeyTitle[] = "Character count";
constexpr char kValueTitle[] = "Time  (chars per second)";
// In the working directory, not the program's folder: each folder of samples
// is its own exercise.
constexpr char kSampleFileName[] = "file.txt";
// After the error of a log that failed at the close before as well.
constexpr char kLogGivenUp[] =
    "The log failed twice: the line goes to standard error instead, and the program closes";
constexpr char kLineEnd[] = "\r\n";

// What a screen reader calls each control.
constexpr char kSampleName[] = "Sample text";
constexpr char kInputName[] = "Typing input";
constexpr char kResultsName[] = "Results";

}  // namespace

WriteWindow::WriteWindow(char decimalSeparator, QWidget* parent)
    : QWidget(parent, kFrame),
      decimalSeparator_(decimalSeparator),
      sample_(new ui::SampleLabel(this)),
      input_(new ui::TypingInput(this)),
      results_(new ui::ResultsList(this)),
      serverClock_(new ui::ServerClock(this)) {
  connect(input_, &QLineEdit::textChanged, this, &WriteWindow::onInputChanged);

  const QFont windowFont = ui::sansSerifFont(kWindowFontFamily, kWindowFontPixels);
  const ui::LayoutScale scale = ui::LayoutScale::forWindowFont(windowFont, logicalDpiY());
  setFont(ui::fontAtDpi(windowFont, logicalDpiY()));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setWindowTitle(kTitle);
  setFixedSize(scale(kClientSize));
  move(ui::placedOnScreen(screen()->availableGeometry(), QRect(kPosition, size())));

  sample_->setGeometry(scale(kSampleRect));
  input_->setGeometry(scale(kInputRect));
  results_->setGeometry(scale(kResultsRect));
  const QFont textFont = scale(ui::monospaceFont(kTextFontFamily, kTextFontPixels));
  sample_->setFont(textFont);
  input_->setFont(textFont);
  sample_->setText(kPlaceholderSample);
  results_->setTitles(kKeyTitle, kValueTitle);

  sample_->setObjectName("sample");
  input_->setObjectName("input");
  results_->setObjectName("results");
  serverClock_->setObjectName("serverClock");
  sample_->setAccessibleName(kSampleName);
  input_->setAccessibleName(kInputName);
  results_->setAccessibleName(kResultsName);
  setTabOrder(input_, results_);
  input_->setFocus();
}

void WriteWindow::loadSample(const std::optional<std::string>& path) {
  ui::dispatch([this, &path] { readSampleFile(path.value_or(kSampleFileName)); });
}

void WriteWindow::closeEvent(QCloseEvent* event) {
  const bool reported = ui::dispatch([this] { reportBest(); });
  event->setAccepted(reported || logGivenUp_);
}

void WriteWindow::showEvent(QShowEvent* event) {
  // As the window first appears: nothing holds the program up yet, and no
  // key can come before it.
  serverClock_->check(windowHandle());
  QWidget::showEvent(event);
}

void WriteWindow::onInputChanged() {
  const auto time = changeTime();
  const auto how = input_->typing() ? trial::InputChange::typed : trial::InputChange::untyped;
  ui::dispatch([this, time, how] {
    const std::string input = ui::toLocalBytes(input_->text());
    sample_->setTyped(input);
    const trial::Step step =
        trial::step(trial_, {input, sample_->text(), how, time}, decimalSeparator_);
    trial_ = step.state;
    apply(step.decision);
  });
}

std::chrono::steady_clock::time_point WriteWindow::changeTime() const {
  if (const QInputEvent* event = input_->changingEvent()) return serverClock_->timeOf(*event);
  // Typed without an event of its own: an input method's commit, which
  // belongs to the key that produced it.
  if (input_->typing()) return serverClock_->timeOfLatestKeyPress();
  return serverClock_->now();
}

void WriteWindow::apply(const trial::Decision& decision) {
  if (decision.row) {
    results_->insertRow(ui::fromLocalBytes(decision.row->key),
                        ui::fromLocalBytes(decision.row->value));
  }
  // The change this makes is the next step of the rules: an empty input.
  if (decision.clearInput) input_->clearByProgram();
  if (decision.error != trial::TrialError::none) {
    throw std::runtime_error(trial::errorMessage(decision.error));
  }
}

void WriteWindow::readSampleFile(const std::string& path) {
  os::TextFile sampleFile(path);
  sampleFile.openRead();
  sample_->setText(sampleFile.readLine());  // moved: a sample may be megabytes
  sampleFile.close();
  input_->setTypesTabs(sample_->text().find('\t') != std::string::npos);
  std::string note = trial::untypeableNote(sample_->text());
  if (const std::string invisible = trial::invisibleNote(sample_->text()); !invisible.empty()) {
    note += (note.empty() ? "" : " ") + invisible;
  }
  if (!note.empty()) ui::showMessage(note);
}

void WriteWindow::reportBest() {
  const std::size_t characters = trial::reportedCharacters(trial_, sample_->text());
  ui::showMessage(
      trial::closingMessage(characters, trial_.bestTime, trial_.bestCps, decimalSeparator_));

  const std::string line =
      trial::logLine(characters, trial_.bestTime, trial_.bestCps, decimalSeparator_);
  try {
    appendToLog(line);
    logFailed_ = false;
  } catch (const std::exception& error) {
    if (!std::exchange(logFailed_, true)) throw;
    // Exactly the bytes the log would have had, so 2>>best.txt keeps them.
    std::cerr << line << kLineEnd << std::flush;
    logGivenUp_ = true;
    throw std::runtime_error(ui::errorBoxText(error.what()) + "\n" + kLogGivenUp);
  }
}

void WriteWindow::appendToLog(const std::string& line) {
  // The log is the user's to create; without it there is nothing to append to.
  const auto logPath = os::bestLogPath();
  if (!logPath || !os::fileExists(*logPath)) return;
  os::TextFile log(*logPath);
  log.openAppend();
  log.write(line);
  log.writeLineEnd();
  log.close();
}
