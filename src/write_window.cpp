/*
 * Builds and runs the main window of a typing trial: a sample line, the box it is typed into, a
 * results list and the menus. Each text change in the box is timed, counted for accuracy and
 * stepped through the trial rules, whose decision then adds a row, clears the box, raises an error
 * or records history. That clear is itself a change and runs the same path again before the outer
 * one is done, so the trial state and the completed trial's figures have to be saved before it.
 * Opening a file or moving to another line first empties the box, then replaces the sample, the
 * accuracy's copy of it and the line number together. Closing the window reports the best trial
 * and appends it to a log, and a failure there can keep the window open.
 */
#include "write_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <utility>

#include "history/history_window_loader.h"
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
constexpr QSize kContentSize{584, 418};  // under the menu bar
constexpr char kWindowFontFamily[] = "MS Sans Serif";
constexpr int kWindowFontPixels = 11;
constexpr char kTextFontFamily[] = "Lucida Console";
constexpr int kTextFontPixels = 19;
// This and the two below are relative to the content area, so their tops leave out the menu bar:
// the results end at 216 + 193 = 409 of its 418 pixels.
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
// Written only after a line that goes to standard error; the log file gets its line ends from
// TextFile.
constexpr char kLineEnd[] = "\r\n";

// What a screen reader calls each control.
constexpr char kSampleName[] = "Sample text";
constexpr char kInputName[] = "Typing input";
constexpr char kResultsName[] = "Results";
constexpr char kCornerName[] = "Sample file and line";

// The menus. Keys without a standard sequence of their own are given here.
constexpr char kFileMenu[] = "&File";
constexpr char kOpenItem[] = "&Open…";
constexpr char kOpenRecentMenu[] = "Open &Recent";
constexpr char kNoRecentItem[] = "No recent files";
constexpr char kQuitItem[] = "&Quit";
constexpr char kSampleMenu[] = "&Sample";
constexpr char kNextLineItem[] = "&Next Line";
constexpr char kPreviousLineItem[] = "&Previous Line";
constexpr char kGoToLineItem[] = "&Go to Line…";
constexpr char kHistoryMenu[] = "Hi&story";
constexpr char kHistoryItem[] = "&History…";
constexpr char kKeepHistoryItem[] = "&Keep History";
constexpr char kHelpMenu[] = "&Help";
constexpr char kKeysItem[] = "&Keys";
constexpr char kAboutItem[] = "&About Typetrial";
constexpr QKeyCombination kQuitKey = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination kCloseKey = Qt::CTRL | Qt::Key_W;
constexpr QKeyCombination kNextLineKey = Qt::CTRL | Qt::Key_PageDown;
constexpr QKeyCombination kPreviousLineKey = Qt::CTRL | Qt::Key_PageUp;
constexpr QKeyCombination kGoToLineKey = Qt::CTRL | Qt::Key_G;
constexpr QKeyCombination kHistoryKey = Qt::CTRL | Qt::Key_H;

constexpr char kOpenTitle[] = "Open Sample";
constexpr char kTextFilesFilter[] = "Text files (*.txt)";
constexpr char kAllFilesFilter[] = "All files (*)";
constexpr char kGoToLineTitle[] = "Go to Line";
constexpr char kGoToLineLabel[] = "Line (1 to %1):";
constexpr char kKeysTitle[] = "Keys";
constexpr char kKeysText[] =
    "<p><b>Typing</b><br>"
    "The input box takes every key a line edit takes; paste is refused.<br>"
    "Tab: to the results list (Ctrl+Tab when the sample holds a tab)</p>"
    "<p><b>Results list</b><br>"
    "Insert: a blank row &nbsp; Esc: remove a blank row &nbsp; Ctrl+Delete: delete a row<br>"
    "Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move</p>"
    "<p><b>Menus</b><br>"
    "Ctrl+O: open a text file &nbsp; Ctrl+Q, Ctrl+W: quit<br>"
    "Ctrl+Page Down: next line &nbsp; Ctrl+Page Up: previous line &nbsp; Ctrl+G: go to "
    "line<br>"
    "Ctrl+H: history &nbsp; F1: these keys &nbsp; Alt and the underlined letter: a menu</p>";
constexpr char kAboutTitle[] = "About Typetrial";
constexpr char kAboutText[] =
    "<p><b>Typetrial</b> " TYPETRIAL_VERSION
    "</p><p>Measures how fast you type a line of text.</p><p>MIT License</p>";

// The corner: "lessons.txt, line 3 of 40".
constexpr char kCornerLine[] = "%1, line %2 of %3";
constexpr char kCornerLineUncounted[] = "%1, line %2";
constexpr char kCornerNoFile[] = "No file open";
// Room for the name, so that a long one never crowds out the menus.
constexpr int kCornerNameWidth = 200;
// At 96 dpi, 330 less the margin of 8 and the name's 200 leaves 122 pixels for the line numbers.
constexpr int kCornerWidth = 330;
constexpr int kCornerMargin = 8;

// Remembered between runs.
constexpr char kSettingsOrganization[] = "typetrial";
constexpr char kSettingsApplication[] = "typetrial";
constexpr char kKeepHistoryKey[] = "history/keep";
constexpr char kRecentFilesKey[] = "files/recent";
// Kept below ten so that each entry of the menu has a single digit as its mnemonic.
constexpr qsizetype kMostRecentFiles = 6;

// A new object on each call, returned without a copy, which QSettings does not allow; callers that
// read and then write hold on to one.
QSettings settings() {
  return QSettings(QString::fromLatin1(kSettingsOrganization),
                   QString::fromLatin1(kSettingsApplication));
}

// The texts above hold characters outside ASCII, such as the ellipsis in the menu items, so they
// must be decoded as UTF-8, not as Latin-1.
QString uiText(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// A result row's tooltip: "57.4 WPM, 96 % accuracy", a percentage as the
// window History writes it. The accuracy is rounded down, so that 100 % is
// only ever a trial without a miss.
constexpr char kRowToolTip[] = "%1 WPM, %2 % accuracy";

QString rowToolTip(double cps, double accuracy, char decimalSeparator) {
  QString wpm = QString::number(history::wordsPerMinute(cps), 'f', 1);
  wpm.replace(u'.', QLatin1Char(decimalSeparator));
  // The small addend makes up for binary rounding: 0.29 * 100 comes out as 28.999999999999996 and
  // would be floored to 28. It is far too small to lift a real 99.99 to 100.
  const auto percent = static_cast<int>(std::floor(accuracy * 100 + 1e-9));
  return uiText(kRowToolTip).arg(wpm).arg(percent);
}

}  // namespace

// The order below matters: the menus and the font come before the menu bar is measured, its height
// before the content is placed, and the fixed size before the window is moved.
WriteWindow::WriteWindow(char decimalSeparator, QWidget* parent)
    : QWidget(parent, kFrame),
      decimalSeparator_(decimalSeparator),
      menuBar_(new QMenuBar(this)),
      content_(new QWidget(this)),
      corner_(new QLabel(menuBar_)),
      sample_(new ui::SampleLabel(content_)),
      input_(new ui::TypingInput(content_)),
      results_(new ui::ResultsList(content_)),
      serverClock_(new ui::ServerClock(this)) {
  // TypingInput connects its own slot to this signal in its constructor, and Qt calls slots in the
  // order they were connected. So the change has already been classed as typed or not when
  // onInputChanged asks.
  connect(input_, &QLineEdit::textChanged, this, &WriteWindow::onInputChanged);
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
  // Depends on the menus' titles and on the font, so both must be set by now. The window's height
  // is this plus that of the content.
  const int menuHeight = menuBar_->sizeHint().height();
  menuBar_->setGeometry(0, 0, scale(kContentSize).width(), menuHeight);
  content_->setGeometry(QRect(QPoint(0, menuHeight), scale(kContentSize)));
  setFixedSize(scale(kContentSize) + QSize(0, menuHeight));
  // The position is not scaled, and size() is already the fixed size. A window of 584 x 450 on a
  // free area of 1024 x 600 stays at 168 from the left but moves up from 205 to 600 - 450 = 150.
  move(ui::placedOnScreen(screen()->availableGeometry(), QRect(kPosition, size())));

  sample_->setGeometry(scale(kSampleRect));
  input_->setGeometry(scale(kInputRect));
  results_->setGeometry(scale(kResultsRect));
  const QFont textFont = scale(ui::monospaceFont(uiText(kTextFontFamily), kTextFontPixels));
  sample_->setFont(textFont);
  input_->setFont(textFont);
  sample_->setText(kPlaceholderSample);
  accuracy_.setSample(sample_->text());  // a trial can be typed on it too
  results_->setTitles(uiText(kKeyTitle), uiText(kValueTitle));

  sample_->setObjectName("sample");
  input_->setObjectName("input");
  results_->setObjectName("results");
  serverClock_->setObjectName("serverClock");
  menuBar_->setObjectName("menuBar");
  content_->setObjectName("content");
  corner_->setObjectName("corner");
  corner_->setAccessibleDescription(uiText(kCornerName));
  sample_->setAccessibleName(uiText(kSampleName));
  input_->setAccessibleName(uiText(kInputName));
  results_->setAccessibleName(uiText(kResultsName));
  setTabOrder(input_, results_);
  input_->setFocus();
  updateCorner();
}

void WriteWindow::loadSample(const std::optional<std::string>& path) {
  loadSample(path, 1);
}

// Without a path the default file name is used, resolved against the working directory. lines_ is
// emptied first and filled only after a successful read, so after a failure the window counts as
// having no file, and the corner says so.
void WriteWindow::loadSample(const std::optional<std::string>& path, std::size_t line) {
  const std::string file = path.value_or(kSampleFileName);
  lines_.reset();
  ui::dispatch([this, &file, line] {
    if (line == 1) {
      readSampleFile(file);  // as ever: the lines of the rest are read when first needed
      lines_.emplace(file);
    } else {
      // Kept local until the line has been read and shown: if either throws, lines_ stays empty
      // and lineNumber_ keeps its value.
      os::SampleLines lines(file);
      showSample(lines.line(line));
      lines_ = std::move(lines);
      lineNumber_ = line;
    }
  });
  // Only a file that was asked for and could be read is remembered; the default one never enters
  // the recent files here.
  if (path && lines_) rememberRecent(*path);
  updateCorner();
  // Counted once the window is up, so a big file never holds up its first paint.
  if (lines_) QTimer::singleShot(0, this, [this] { ui::dispatch([this] { countLines(); }); });
}

bool WriteWindow::keepsHistory() const {
  return keepHistory_->isChecked();
}

void WriteWindow::setHistoryOffForRun() {
  // Must be set before the box is unchecked: that emits toggled, and onKeepHistoryToggled would
  // otherwise store "off" for later runs too.
  historyOffForRun_ = true;
  keepHistory_->setChecked(false);
  keepHistory_->setEnabled(false);
}

void WriteWindow::closeEvent(QCloseEvent* event) {
  const bool reported = ui::dispatch([this] { reportBest(); });
  // The first failure of the log leaves both false, so the window stays open and the user can try
  // again. At a second failure in a row reportBest sets logGivenUp_ before it throws, and the
  // window closes in spite of the error.
  event->setAccepted(reported || logGivenUp_);
}

void WriteWindow::showEvent(QShowEvent* event) {
  // As the window first appears: nothing holds the program up yet, and no
  // key can come before it.
  serverClock_->check(windowHandle());
  QWidget::showEvent(event);
}

void WriteWindow::onInputChanged() {
  // The time and the kind are read before the work below, because clearing the input there is a
  // further change and replaces what the input says about its latest one.
  const auto time = changeTime();
  const auto how = input_->typing() ? trial::InputChange::typed : trial::InputChange::untyped;
  ui::dispatch([this, time, how] {
    // Last used by the step below, before apply can clear the input and run this method again on
    // the same inputBytes_.
    const std::string& input = inputBytes_.update(input_->text());
    sample_->setTyped(input);
    // Counted before the decision is applied, so that the key that completes a trial is part of
    // the accuracy apply reads.
    countAccuracy(input.empty(), how);
    const trial::Step step =
        trial::step(trial_, {input, sample_->text(), how, time}, decimalSeparator_);
    // Stored before apply: its clear runs this method again, and that inner step has to start from
    // this state. Stored afterwards, it would overwrite the result of the inner step.
    trial_ = step.state;
    apply(step.decision);
  });
}

std::chrono::steady_clock::time_point WriteWindow::changeTime() const {
  if (const QInputEvent* event = input_->changingEvent()) return serverClock_->timeOf(*event);
  // Typed without an event of its own: an input method's commit, which
  // belongs to the key that produced it.
  if (input_->typing()) return serverClock_->timeOfLatestKeyPress();
  // Left for a change with neither an event nor typing behind it, such as an undo from the context
  // menu that puts text back.
  return serverClock_->now();
}

void WriteWindow::countAccuracy(bool emptied, trial::InputChange how) {
  // An emptied input abandons the trial, or ends a completed one.
  if (emptied) return accuracy_.reset();
  // Text put back by undo was not typed, so it counts neither for nor against the accuracy. The
  // test for an emptied input comes first because that resets the count however it came about.
  if (how != trial::InputChange::typed) return;
  const ui::TypingInput::Edit& edit = input_->edit();
  const std::string inserted = ui::toLocalBytes(edit.inserted);
  accuracy_.applyEdit(
      {static_cast<std::size_t>(edit.start), static_cast<std::size_t>(edit.removed), inserted});
}

// Carries out the decision in a fixed order: take the figures, add the row, clear the input, raise
// the error, record the history. A row that comes without a completed trial gets an empty tooltip.
void WriteWindow::apply(const trial::Decision& decision) {
  QString toolTip;
  std::optional<history::TrialRecord> record;
  if (decision.completed) {  // taken before the clear below starts the next trial
    toolTip = rowToolTip(decision.completed->rate, accuracy_.accuracy(), decimalSeparator_);
    if (keepsHistory()) record = trialRecord(*decision.completed);
  }
  if (decision.row) {
    results_->insertRow(ui::fromLocalBytes(decision.row->key),
                        ui::fromLocalBytes(decision.row->value), toolTip);
  }
  // The change this makes is the next step of the rules: an empty input.
  if (decision.clearInput) input_->clearByProgram();
  // The row and the clear have taken effect by now; the throw only skips the history record below.
  if (decision.error != trial::TrialError::none) {
    throw std::runtime_error(trial::errorMessage(decision.error));
  }
  // After the row and the clear: a history that waits for a lock holds up
  // neither.
  if (!record) return;
  // Opened with the first trial to be recorded, so a run with history switched off never opens it
  // here.
  if (!history_) history_.emplace();
  // Set before the attempt, so that even after a failed record the next request for the history
  // window builds a fresh one.
  historyStale_ = true;
  if (const auto error = history_->record(*record)) {
    throw std::runtime_error(ui::toLocalBytes(*error));
  }
}

// Must run before the input is cleared, since clearing resets the accuracy it reads. With no file
// open, as with the placeholder sample, the path is empty and the line is 1.
history::TrialRecord WriteWindow::trialRecord(const trial::CompletedTrial& completed) {
  history::TrialRecord trial;
  trial.samplePath =
      lines_ ? QFileInfo(QFile::decodeName(lines_->path().c_str())).absoluteFilePath() : QString();
  trial.line = static_cast<int>(std::min<std::size_t>(lines_ ? lineNumber_ : 1, INT_MAX));
  trial.sampleBytes = sampleBytes();
  trial.characters = static_cast<qint64>(completed.characters);
  trial.ticks = completed.ticks;
  trial.cps = completed.rate;
  trial.accuracy = accuracy_.accuracy();
  trial.corrections = static_cast<qint64>(accuracy_.corrections());
  trial.characterMisses = accuracy_.characterMisses();
  return trial;
}

// Keeps the sample as a QByteArray and converts it again only when the text has changed. Copies of
// a QByteArray share its buffer, so a sample of megabytes is not duplicated for every trial.
const QByteArray& WriteWindow::sampleBytes() {
  const std::string& text = sample_->text();
  // The sizes are compared first, which also keeps memcmp from reading past the end of the shorter
  // text.
  const bool same = static_cast<std::size_t>(sampleBytes_.size()) == text.size() &&
                    std::memcmp(sampleBytes_.constData(), text.data(), text.size()) == 0;
  if (!same) sampleBytes_ = QByteArray::fromStdString(text);
  return sampleBytes_;
}

// Shows the first line of the file. The sample is replaced only after the read and the close have
// succeeded, so an error leaves the old one in place; lines_ is left to the caller.
void WriteWindow::readSampleFile(const std::string& path) {
  os::TextFile sampleFile(path);
  sampleFile.openRead();
  std::string line = sampleFile.readLine();
  sampleFile.close();
  showSample(std::move(line));  // moved: a sample may be megabytes
}

void WriteWindow::showSample(std::string text) {
  sample_->setText(std::move(text));
  accuracy_.setSample(sample_->text());
  // With a tab in the sample the Tab key has to type one; otherwise it keeps moving the focus to
  // the results.
  input_->setTypesTabs(sample_->text().find('\t') != std::string::npos);
  std::string note = trial::untypeableNote(sample_->text());
  if (const std::string invisible = trial::invisibleNote(sample_->text()); !invisible.empty()) {
    note += (note.empty() ? "" : " ") + invisible;
  }
  // Shown last, as one message for both notes, when the sample, the accuracy and the handling of
  // Tab already agree.
  if (!note.empty()) ui::showMessage(note);
}

// Tells the user the best trial, then logs it. After a failed log the window stays open, so the
// next close shows the message and tries the log again.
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
    // The exchange yields the previous value: false at the first failure, which is passed on, and
    // true at the second in a row, which goes on to standard error. A success in between resets
    // it.
    if (!std::exchange(logFailed_, true)) throw;
    // Exactly the bytes the log would have had, so 2>>best.txt keeps them.
    std::cerr << line << kLineEnd << std::flush;
    logGivenUp_ = true;
    // Thrown although the line has been written out, so that the user still learns why the log
    // does not have it.
    throw std::runtime_error(ui::errorBoxText(error.what()) + "\n" + kLogGivenUp);
  }
}

void WriteWindow::appendToLog(const std::string& line) {
  // The log is the user's to create; without it there is nothing to append to.
  const auto logPath = os::bestLogPath();
  // A missing log is not a failure: the method returns before it opens anything, and the close
  // goes on.
  if (!logPath || !os::fileExists(*logPath)) return;
  os::TextFile log(*logPath);
  log.openAppend();
  log.write(line);
  log.writeLineEnd();
  log.close();
}

void WriteWindow::createMenus() {
  QMenu* file = menuBar_->addMenu(uiText(kFileMenu));
  QAction* open = file->addAction(uiText(kOpenItem), this, &WriteWindow::onOpen);
  open->setShortcut(QKeySequence::Open);
  recentMenu_ = file->addMenu(uiText(kOpenRecentMenu));
  file->addSeparator();
  QAction* quit = file->addAction(uiText(kQuitItem), this, &QWidget::close);
  // Not QKeySequence::Quit, which some desktops leave empty.
  quit->setShortcuts({QKeySequence(kQuitKey), QKeySequence(kCloseKey)});

  QMenu* sample = menuBar_->addMenu(uiText(kSampleMenu));
  sample->addAction(uiText(kNextLineItem), kNextLineKey, this, &WriteWindow::onNextLine);
  sample->addAction(uiText(kPreviousLineItem), kPreviousLineKey, this,
                    &WriteWindow::onPreviousLine);
  sample->addAction(uiText(kGoToLineItem), kGoToLineKey, this, &WriteWindow::onGoToLine);

  QMenu* history = menuBar_->addMenu(uiText(kHistoryMenu));
  history->addAction(uiText(kHistoryItem), kHistoryKey, this, &WriteWindow::onHistory);
  keepHistory_ = history->addAction(uiText(kKeepHistoryItem));
  keepHistory_->setCheckable(true);
  // Set before the connection below, so that loading the stored choice does not write it back or
  // announce it as a change. History is kept when nothing is stored yet.
  keepHistory_->setChecked(settings().value(QString::fromLatin1(kKeepHistoryKey), true).toBool());
  connect(keepHistory_, &QAction::toggled, this, &WriteWindow::onKeepHistoryToggled);

  QMenu* help = menuBar_->addMenu(uiText(kHelpMenu));
  help->addAction(uiText(kKeysItem), QKeySequence::HelpContents, this, &WriteWindow::onKeys);
  help->addAction(uiText(kAboutItem), this, &WriteWindow::onAbout);

  for (QMenu* menu : {file, recentMenu_, sample, history, help}) {
    // Names follow the titles without mnemonics and spaces: "Hi&story" gives "history" and "Open
    // &Recent" gives "openrecent".
    menu->setObjectName(menu->title().remove(u'&').remove(u' ').toLower());
  }
  updateRecentMenu();
}

void WriteWindow::onOpen() {
  QFileDialog dialog(this, uiText(kOpenTitle));
  dialog.setObjectName(QStringLiteral("openDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({uiText(kTextFilesFilter), uiText(kAllFilesFilter)});
  if (lines_)
    dialog.setDirectory(QFileInfo(QFile::decodeName(lines_->path().c_str())).absolutePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  // Back to the file system's bytes, the form in which paths are kept here; QFile::decodeName
  // reverses it wherever one is shown.
  const std::string path = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  ui::dispatch([this, &path] { openFile(path); });
}

void WriteWindow::onOpenRecent(const QString& path) {
  // The path is turned into a string of its own first, since opening the file rebuilds the recent
  // menu and with it the action that was chosen.
  ui::dispatch([this, &path] { openFile(QFile::encodeName(path).toStdString()); });
}

// The old trial is abandoned while its own sample is still in place. If the first line cannot be
// read, the old sample, lines and line number stay and the file is not remembered, but the input
// is already empty.
void WriteWindow::openFile(const std::string& path) {
  abandonTrial();
  readSampleFile(path);
  lines_.emplace(path);
  lineNumber_ = 1;
  rememberRecent(path);
  countLines();
}

void WriteWindow::onNextLine() {
  ui::dispatch([this] {
    const auto next = lines_ ? lines_->nextAfter(lineNumber_) : std::nullopt;
    // With no file or no further line there is only a beep; the trial in hand goes on.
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
    // A file of one line offers nowhere to go. Asking for the count may read the whole file, which
    // the dialog needs for its upper limit: 40 lines give "Line (1 to 40):".
    if (!lines_ || lines_->count() < 2) return QApplication::beep();
    const int most = static_cast<int>(std::min<std::size_t>(lines_->count(), INT_MAX));
    bool chosen = false;
    const int number =
        QInputDialog::getInt(this, uiText(kGoToLineTitle), uiText(kGoToLineLabel).arg(most),
                             static_cast<int>(lineNumber_), 1, most, 1, &chosen);
    if (!chosen) return;
    const auto line = static_cast<std::size_t>(number);
    // Choosing the current line starts its trial afresh without reading it again.
    if (line == lineNumber_) return abandonTrial();
    // The line is read before showLine is entered, so a read that fails leaves the trial and the
    // sample as they were.
    showLine({line, lines_->line(line)});
  });
}

void WriteWindow::showLine(os::SampleLines::Line line) {
  // Comes before the new sample, so that the rules see the emptied input against the sample it was
  // typed for.
  abandonTrial();
  showSample(std::move(line.text));
  lineNumber_ = line.number;
  updateCorner();
}

void WriteWindow::abandonTrial() {
  // As deleting the input does: the rules see it empty.
  input_->clearByProgram();
}

void WriteWindow::countLines() {
  // The result is dropped on purpose: the call is made so that updateCorner finds the lines
  // counted and can show the total.
  if (lines_) lines_->count();
  updateCorner();
}

void WriteWindow::updateCorner() {
  QString shown = uiText(kCornerNoFile);
  if (lines_) {
    const QString name = QFileInfo(QFile::decodeName(lines_->path().c_str())).fileName();
    const QString elided =
        corner_->fontMetrics().elidedText(name, Qt::ElideMiddle, kCornerNameWidth);
    // counted() is asked first, because count() on a file not yet counted would read it through
    // just to label the corner.
    shown = lines_->counted()
                ? uiText(kCornerLine).arg(elided).arg(lineNumber_).arg(lines_->count())
                : uiText(kCornerLineUncounted).arg(elided).arg(lineNumber_);
  }
  corner_->setText(shown);
  corner_->setAccessibleName(shown);
  sample_->setAccessibleDescription(shown);
}

void WriteWindow::onHistory() {
  emit historyRequested();
  ui::dispatch([this] {
    const QString digest = history::sampleDigest(sampleBytes());
    // The window reads what it showed when it opened: with the same sample
    // and no trial since, it is only brought forward; else a fresh one takes
    // its place.
    QRect place;
    if (QWidget* open = historyWindow_.data()) {
      // Both must hold: no trial handed to the history since the window opened, and the same
      // sample, compared by digest.
      if (!historyStale_ && historyWindowDigest_ == digest) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
      }
      place = open->geometry();
      // Gone before the new window opens, so if that fails none is left, and the next request
      // starts from nothing.
      delete open;
    }
    const history::OpenedHistoryWindow opened = history::openHistoryWindow(this, digest);
    if (!opened.window) throw std::runtime_error(ui::toLocalBytes(opened.error));
    // Invalid unless an old window was replaced, in which case the new one takes over its position
    // and size.
    if (place.isValid()) opened.window->setGeometry(place);
    historyWindow_ = opened.window;
    historyWindowDigest_ = digest;
    historyStale_ = false;
  });
}

void WriteWindow::onKeepHistoryToggled(bool keep) {
  // The box was unchecked for this run only, so nothing is stored and no signal is sent.
  if (historyOffForRun_) return;
  settings().setValue(QString::fromLatin1(kKeepHistoryKey), keep);
  emit keepHistoryChanged(keep);
}

void WriteWindow::onKeys() {
  QMessageBox::information(this, uiText(kKeysTitle), uiText(kKeysText));
}

void WriteWindow::onAbout() {
  QMessageBox::about(this, uiText(kAboutTitle), uiText(kAboutText));
}

void WriteWindow::rememberRecent(const std::string& path) {
  const QString absolute = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
  QSettings remembered = settings();
  QStringList recent = remembered.value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  // The absolute path makes one file compare equal whichever way it was named. Opening c from the
  // list a, b, c thus gives c, a, b rather than a second c, and a seventh file drops the oldest.
  recent.removeAll(absolute);
  recent.prepend(absolute);
  if (recent.size() > kMostRecentFiles) recent.resize(kMostRecentFiles);
  remembered.setValue(QString::fromLatin1(kRecentFilesKey), recent);
  updateRecentMenu();
}

void WriteWindow::updateRecentMenu() {
  // Rebuilt from the settings each time, so the menu shows what is stored there.
  recentMenu_->clear();
  const QStringList recent = settings().value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  int number = 0;
  for (const QString& path : recent) {
    const QString item = QStringLiteral("&%1 %2").arg(++number).arg(QFileInfo(path).fileName());
    // The path is captured by copy, since the list it comes from ends with this method while the
    // action lives on.
    QAction* action = recentMenu_->addAction(item, this, [this, path] { onOpenRecent(path); });
    action->setToolTip(path);
    action->setStatusTip(path);
  }
  // A disabled entry, so that the menu never opens empty.
  if (recent.isEmpty()) recentMenu_->addAction(uiText(kNoRecentItem))->setEnabled(false);
}
