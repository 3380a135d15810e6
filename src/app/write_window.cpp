#include "app/write_window.h"

#include <QCloseEvent>
#include <QHBoxLayout>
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
#include "history/history_window_loader.h"
#include "history/row_tool_tip.h"
#include "input/server_clock.h"
#include "input/typing_input.h"
#include "os/file_exists.h"
#include "os/text_file.h"
#include "os/user_paths.h"
#include "ui/dispatch.h"
#include "ui/elided_label.h"
#include "ui/error_box.h"
#include "ui/figure_label.h"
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
// The speed after the file and line: "lessons.txt, line 3 of 40 · 42 WPM"
// while a trial runs, "… · 57.4 WPM, 96 %" after it, as its row's tooltip
// has the figures.
constexpr char kSpeedRunning[] = QT_TRANSLATE_NOOP("WriteWindow", " · %1 WPM");
constexpr char kSpeedCompleted[] = QT_TRANSLATE_NOOP("WriteWindow", " · %1 WPM, %2 %");
constexpr int kCompletedWpmDecimals = 1;
// Wider than any speed a typist reaches, in the widest digits.
constexpr int kWidestRunningWpm = 888;
constexpr char kWidestCompletedWpm[] = "888.8";
constexpr int kWidestPercent = 100;
// Room for the binary error of a product such as 0.29 * 100, which is just
// under 29.
constexpr double kPercentSlack = 1e-9;

constexpr int kCornerMargin = 8;

// The corner's area. The menu bar gives its corner the width of its size
// hint, which for this one is the width it is made.
class CornerArea : public QWidget {
 public:
  using QWidget::QWidget;
  QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSize()); }
};

}  // namespace

WriteWindow::WriteWindow(char decimalSeparator, input::ServerClock::Clock clock, QWidget* parent)
    : QWidget(parent, kFrame),
      decimalSeparator_(decimalSeparator),
      run_(decimalSeparator),
      menuBar_(new QMenuBar(this)),
      content_(new QWidget(this)),
      corner_(new ui::ElidedLabel),
      speed_(new ui::FigureLabel),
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
  // The menus take the width their titles need in the user's language, the
  // corner all the rest: fixed, so a new text never needs the menu bar laid
  // out again; the file's name is elided to what the line leaves of it, and
  // the speed's figures change in a place of their own.
  const int menusWidth = menuBar_->sizeHint().width();
  auto* cornerArea = new CornerArea(menuBar_);
  auto* cornerRow = new QHBoxLayout(cornerArea);
  cornerRow->setContentsMargins(0, 0, scale(kCornerMargin), 0);
  cornerRow->setSpacing(0);
  cornerRow->addWidget(corner_, 1);
  cornerRow->addWidget(speed_);
  menuBar_->setCornerWidget(cornerArea);
  cornerArea->setFixedWidth(scale(kContentSize).width() - menusWidth);
  corner_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  speed_->hide();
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
  useSample(kPlaceholderSample, 1);  // a trial can be typed on it too
  results_->setTitles(uiText(kKeyTitle), uiText(kValueTitle));

  sample_->setObjectName("sample");
  input_->setObjectName("input");
  results_->setObjectName("results");
  serverClock_->setObjectName("serverClock");
  menuBar_->setObjectName("menuBar");
  content_->setObjectName("content");
  corner_->setObjectName("corner");
  speed_->setObjectName("speed");
  corner_->setAccessibleDescription(tr(kCornerName));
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
  // The trials the history has not taken yet are waited for a while, and
  // those it cannot take told of.
  if (event->isAccepted() && history_) {
    ui::dispatch([this] {
      if (const auto lost = history_->finish()) throw std::runtime_error(ui::toLocalBytes(*lost));
    });
  }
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
  // After the row and the clear, and only handed over: the history's thread
  // writes it, so a file another program holds locked holds up neither.
  if (!decision.completed || !keepsHistory()) return;
  if (!history_) {
    history_ = new history::HistoryRecorder(history::defaultHistoryPath(), this);
    connect(history_, &history::HistoryRecorder::told, this, &WriteWindow::onHistoryTold);
    connect(history_, &history::HistoryRecorder::written, this, &WriteWindow::onHistoryWritten);
  }
  history_->enqueue(trialRecord(*decision.completed));
}

void WriteWindow::showSpeed(const std::optional<trial::Speed>& speed) {
  // Each kind of speed has room for its widest figures, so that the corner
  // is laid out again only when the kind changes. Measured when first shown,
  // not before the first paint (0.5 million instructions).
  if (speed && !speedWidths_) {
    speedWidths_ = SpeedWidths{
        speed_->textWidth(tr(kSpeedRunning).arg(kWidestRunningWpm)),
        speed_->textWidth(
            tr(kSpeedCompleted).arg(QString::fromLatin1(kWidestCompletedWpm)).arg(kWidestPercent))};
  }
  if (speed && speed->accuracy) {
    // As the row's tooltip: a tenth of a word, the accuracy rounded down.
    QString wpm = QString::number(speed->wordsPerMinute, 'f', kCompletedWpmDecimals);
    wpm.replace(u'.', QLatin1Char(decimalSeparator_));
    const auto percent = static_cast<int>(std::floor(*speed->accuracy * 100 + kPercentSlack));
    speed_->setFixedWidth(speedWidths_->completed);
    speed_->setText(tr(kSpeedCompleted).arg(wpm).arg(percent));
  } else if (speed) {
    speed_->setFixedWidth(speedWidths_->running);
    speed_->setText(tr(kSpeedRunning).arg(std::lround(speed->wordsPerMinute)));
  }
  speed_->setVisible(speed.has_value());
  // A screen reader finds the corner in the label's description: the menu
  // bar tells it of its menus alone.
  const QString told = speed ? corner_->text() + speed_->text() : corner_->text();
  if (sample_->accessibleDescription() != told) sample_->setAccessibleDescription(told);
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
