#include "app/write_window.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QShowEvent>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "app/keyboard_window.h"
#include "app/window_text.h"
#include "core/report.h"
#include "history/row_tool_tip.h"
#include "input/server_clock.h"
#include "input/typing_input.h"
#include "os/file_exists.h"
#include "os/text_file.h"
#include "os/user_paths.h"
#include "ui/dispatch.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/layout_scale.h"
#include "ui/local_text.h"
#include "ui/message_dialog.h"
#include "ui/results_list.h"
#include "ui/sample_label.h"
#include "ui/window_placement.h"

namespace {

// A fixed-size dialog frame with the system menu and the close button only.
constexpr Qt::WindowFlags kFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
constexpr char kTitle[] = "Write";
// The layout in pixels at 96 dpi; LayoutScale fits it to the screen.
constexpr QPoint kPosition{168, 205};
constexpr QSize kContentSize{584, 418};  // under the menu bar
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
// After the error of a log that failed at the close before as well.
constexpr char kLogGivenUp[] = QT_TRANSLATE_NOOP(
    "WriteWindow",
    "The log failed twice: the line goes to standard error instead, and the program closes");
constexpr char kLineEnd[] = "\r\n";

// What a screen reader calls each control.
// The same words as the placeholder, which is never translated; this name is.
struct TextWithComment {
  const char* source;
  const char* comment;
};
constexpr TextWithComment kSampleName =
    QT_TRANSLATE_NOOP3("WriteWindow", "Sample text", "the label's name for screen readers");
constexpr char kInputName[] = QT_TRANSLATE_NOOP("WriteWindow", "Typing input");
constexpr char kResultsName[] = QT_TRANSLATE_NOOP("WriteWindow", "Results");
constexpr char kCornerName[] = QT_TRANSLATE_NOOP("WriteWindow", "Sample file and line");
constexpr char kCornerRunningName[] =
    QT_TRANSLATE_NOOP("WriteWindow", "Sample file and line, and the words per minute so far");
constexpr char kCornerCompletedName[] = QT_TRANSLATE_NOOP(
    "WriteWindow", "Sample file and line, and the last trial's words per minute and accuracy");
// The speed after the file and line: "lessons.txt, line 3 of 40 · 42 WPM"
// while a trial runs, "… · 57.4 WPM, 96 %" after it, as its row's tooltip
// has the figures.
constexpr char kCornerRunning[] = QT_TRANSLATE_NOOP("WriteWindow", "%1 · %2 WPM");
constexpr char kCornerCompleted[] = QT_TRANSLATE_NOOP("WriteWindow", "%1 · %2 WPM, %3 %");
constexpr int kCompletedWpmDecimals = 1;
// Wider than any speed a typist reaches, in the widest digits.
const QString kWidestWpm = QStringLiteral("888.8");
const QString kWidestPercent = QStringLiteral("100");
// Room for the binary error of a product such as 0.29 * 100, which is just
// under 29.
constexpr double kPercentSlack = 1e-9;

// The corner is wide enough for any file and line it tells.
constexpr int kCornerWidth = 330;
constexpr int kCornerMargin = 8;

}  // namespace

WriteWindow::WriteWindow(char decimalSeparator, input::ServerClock::Clock clock, QWidget* parent)
    : QWidget(parent, kFrame),
      decimalSeparator_(decimalSeparator),
      run_(decimalSeparator),
      menuBar_(new QMenuBar(this)),
      content_(new QWidget(this)),
      corner_(new QLabel(menuBar_)),
      serverClock_(new input::ServerClock(std::move(clock), this)),
      sample_(new ui::SampleLabel(content_)),
      input_(new input::TypingInput(*serverClock_, content_)),
      results_(new ui::ResultsList(content_)) {
  connect(input_, &input::TypingInput::changed, this, &WriteWindow::onInputChanged);
  createMenus();

  const QFont windowFont = ui::sansSerifFont(uiText(kWindowFontFamily), kWindowFontPixels);
  const ui::LayoutScale scale = ui::LayoutScale::forWindowFont(windowFont, logicalDpiY());
  setFont(ui::fontAtDpi(windowFont, logicalDpiY()));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setWindowTitle(uiText(kTitle));
  // In the window, never a desktop's global menu: the layout below it is
  // the same everywhere.
  menuBar_->setNativeMenuBar(false);
  menuBar_->setCornerWidget(corner_);
  // Wide enough for any text it shows, so a new text never needs the menu
  // bar laid out again.
  corner_->setFixedWidth(scale(kCornerWidth));
  corner_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  corner_->setContentsMargins(0, 0, scale(kCornerMargin), 0);
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, scale(kContentSize).width(), menuHeight);
  content_->setGeometry(QRect(QPoint(0, menuHeight), scale(kContentSize)));
  setFixedSize(scale(kContentSize) + QSize(0, menuHeight));
  move(ui::placedOnScreen(screen()->availableGeometry(), QRect(kPosition, size())));

  sample_->setGeometry(scale(kSampleRect));
  input_->setGeometry(scale(kInputRect));
  results_->setGeometry(scale(kResultsRect));
  const QFont textFont = scale(ui::monospaceFont(uiText(kTextFontFamily), kTextFontPixels));
  sample_->setFont(textFont);
  input_->setFont(textFont);
  useSample(kPlaceholderSample);  // a trial can be typed on it too
  results_->setTitles(uiText(kKeyTitle), uiText(kValueTitle));

  sample_->setObjectName("sample");
  input_->setObjectName("input");
  results_->setObjectName("results");
  serverClock_->setObjectName("serverClock");
  menuBar_->setObjectName("menuBar");
  content_->setObjectName("content");
  corner_->setObjectName("corner");
  sample_->setAccessibleName(tr(kSampleName.source, kSampleName.comment));
  input_->setAccessibleName(tr(kInputName));
  results_->setAccessibleName(tr(kResultsName));
  setTabOrder(input_, results_);
  input_->setFocus();
  updateCorner();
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

void WriteWindow::onInputChanged(const input::TypingInput::Change& change) {
  ui::dispatch([this, &change] {
    const std::string inserted = ui::toLocalBytes(change.edit.inserted);
    const trial::InputEdit edit{static_cast<std::size_t>(change.edit.start),
                                static_cast<std::size_t>(change.edit.removed), inserted};
    const auto how = change.typed ? trial::InputChange::typed : trial::InputChange::untyped;
    showDecision(run_.change({edit, how, change.time}));
  });
}

void WriteWindow::showDecision(const trial::Decision& decision) {
  sample_->setTyped(decision.match);
  showSpeed(decision.speed);
  // Nothing for a window that is not shown, or not made.
  if (keyboard_ && keyboard_->isVisible()) keyboard_->setNextCharacter(decision.next);
  if (decision.row) {
    const QString toolTip =
        decision.completed ? history::rowToolTip(decision.completed->rate,
                                                 decision.completed->accuracy, decimalSeparator_)
                           : QString();
    results_->insertRow(ui::fromLocalBytes(decision.row->key),
                        ui::fromLocalBytes(decision.row->value), toolTip);
  }
  // The change this makes is the run's next: an empty input.
  if (decision.clearInput) input_->clearByProgram();
  if (decision.error != trial::TrialError::none) {
    throw std::runtime_error(trial::errorMessage(decision.error));
  }
  // After the row and the clear: a history that waits for a lock holds up
  // neither.
  if (!decision.completed || !keepsHistory()) return;
  if (!history_) history_.emplace();
  historyStale_ = true;
  if (const auto error = history_->record(trialRecord(*decision.completed))) {
    throw std::runtime_error(ui::toLocalBytes(*error));
  }
  if (keyboard_) keyboard_->historyChanged();
}

void WriteWindow::showSpeed(const std::optional<trial::Speed>& speed) {
  QString shown = cornerPlace_;
  const char* name = kCornerName;
  if (speed) {
    // A long name is shortened further, once for each place, to leave room
    // for the widest figures.
    if (cornerPlaceMeasured_ != cornerPlace_) {
      cornerPlaceMeasured_ = cornerPlace_;
      const QFontMetrics metrics = corner_->fontMetrics();
      const int room = corner_->contentsRect().width() -
                       metrics.horizontalAdvance(
                           tr(kCornerCompleted).arg(QString(), kWidestWpm, kWidestPercent));
      cornerPlaceBesideSpeed_ = metrics.elidedText(cornerPlace_, Qt::ElideMiddle, room);
    }
    if (speed->accuracy) {
      // As the row's tooltip: a tenth of a word, the accuracy rounded down.
      QString wpm = QString::number(speed->wordsPerMinute, 'f', kCompletedWpmDecimals);
      wpm.replace(u'.', QLatin1Char(decimalSeparator_));
      const auto percent = static_cast<int>(std::floor(*speed->accuracy * 100 + kPercentSlack));
      shown = tr(kCornerCompleted).arg(cornerPlaceBesideSpeed_, wpm).arg(percent);
      name = kCornerCompletedName;
    } else {
      shown =
          tr(kCornerRunning).arg(cornerPlaceBesideSpeed_).arg(std::lround(speed->wordsPerMinute));
      name = kCornerRunningName;
    }
  }
  corner_->setText(shown);
  corner_->setAccessibleName(shown);
  corner_->setAccessibleDescription(tr(name));
}

void WriteWindow::onKeyboardToggled(bool shown) {
  ui::dispatch([this, shown] {
    if (!shown) {
      if (keyboard_) keyboard_->hide();
      return;
    }
    if (!keyboard_) {
      keyboard_ = new KeyboardWindow(this);
      connect(keyboard_, &KeyboardWindow::shownChanged, keyboardShown_, &QAction::setChecked);
    }
    keyboard_->setNextCharacter(run_.next());
    keyboard_->showBesideOwner();
  });
}

void WriteWindow::reportBest() {
  const trial::Best best = run_.best();
  ui::showMessage(trial::closingMessage(best.characters, best.time, best.cps, decimalSeparator_));

  const std::string line = trial::logLine(best.characters, best.time, best.cps, decimalSeparator_);
  try {
    appendToLog(line);
    logFailed_ = false;
  } catch (const std::exception& error) {
    if (!std::exchange(logFailed_, true)) throw;
    // Exactly the bytes the log would have had, so 2>>best.txt keeps them.
    // Through stdio, not <iostream>: its streams and their locale would be
    // set up at every start for this one line.
    std::fputs((line + kLineEnd).c_str(), stderr);
    std::fflush(stderr);
    logGivenUp_ = true;
    throw std::runtime_error(ui::errorBoxText(error.what()) + "\n" +
                             ui::toLocalBytes(tr(kLogGivenUp)));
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
