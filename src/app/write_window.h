#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/line_counter.h"
#include "app/recent_files.h"
#include "core/run.h"
#include "history/history_recorder.h"
#include "input/server_clock.h"
#include "input/typing_input.h"
#include "lessons/word_list.h"
#include "os/sample_lines.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QShowEvent;

namespace ui {
class ResultsList;
class SampleLabel;
}  // namespace ui

// The window "Write": the sample in a label, the input box below it and the
// results list, under a menu bar that opens files, moves through their lines
// and tells which line is shown. It hands each change of the input to the
// run of trials and shows what the run decides; each trial that gives a row
// goes into the history.
//
// Its files: write_window.cpp the layout, the changes and the closing report;
// write_window_menus.cpp the menu bar; write_window_sample_file.cpp the
// sample file, its lines and the corner; write_window_history.cpp the
// trial's record and the window "History"; write_window_lessons.cpp the
// lessons and the drills.
class WriteWindow : public QWidget {
  Q_OBJECT

 public:
  // decimalSeparator: the locale's, for the numbers shown and logged;
  // clock: where the moments of the changes come from.
  explicit WriteWindow(char decimalSeparator,
                       input::ServerClock::Clock clock = &std::chrono::steady_clock::now,
                       QWidget* parent = nullptr);

  // Reads the sample from the first line of path, file.txt in the working
  // directory when none is given. An error shows in the error box and
  // leaves the label at "Sample text"; a sample that no keys can type is
  // told in a message.
  void loadSample(const std::optional<std::string>& path = std::nullopt);
  // As loadSample, starting on line (from 1), which the file must have.
  void loadSample(const std::optional<std::string>& path, std::size_t line);

  // Whether trials are to be recorded: Keep History, as remembered, unless
  // the run was told otherwise.
  bool keepsHistory() const;
  // --no-history: Keep History is off for this run; the remembered setting
  // stays as it is.
  void setHistoryOffForRun();

  // A new drill of the keys the history finds weakest, made of the sample
  // file's words when it has enough, else of the word list's; the file's
  // lines stay where they were, for Next Line and the rest.
  void drillWeakKeys();

 protected:
  // Reports the best result at every close attempt. A log that cannot be
  // written keeps the window open, so the user can mend it and close again;
  // when the next close fails too, the line goes to standard error and the
  // window closes, so the program can always be quit.
  void closeEvent(QCloseEvent* event) override;
  // The first show checks the display server's clock.
  void showEvent(QShowEvent* event) override;

 private slots:
  void onInputChanged(const input::TypingInput::Change& change);
  void onOpen();
  void onOpenRecent(const std::string& path);
  void onNextLine();
  void onPreviousLine();
  void onGoToLine();
  void onLessons();
  void onDrillWeakKeys();
  void onLinesCounted(std::shared_ptr<const os::LineIndex> index);
  void onCountFailed(std::exception_ptr error);
  void onHistory();
  void onKeepHistoryToggled(bool keep);
  void onHistoryTold(const QString& text);
  void onHistoryWritten();
  void onKeys();
  void onAbout();

 private:
  // Waits a moment for the trials handed to the history, for what reads it.
  void waitForTrialsWritten();
  // Every new sample comes in here, whichever way brought it: the trial in
  // progress is abandoned, the run takes the sample and the label shows it,
  // Tab types a tab when it holds one, and what cannot be typed or seen of
  // it is told, naming line (from 1), the line of the file it comes from.
  // drilled: the weak keys, when it is a drill.
  void useSample(std::string text, std::size_t line, std::u32string drilled = {});
  std::string readSampleFile(const std::string& path);
  void createMenus();
  // Opens path as the sample file, on its first line; the results stay.
  void openFile(const std::string& path);
  // Shows a line of the open file.
  void showLine(os::SampleLines::Line line);
  void abandonTrial();
  // Starts counting the open file's lines, the count of any other called off.
  void countLines();
  // The words a drill is made of: the sample file's, or the word list's.
  const std::vector<std::string>& drillSource(std::vector<std::string>& fileWords);
  void updateCorner();
  void reportBest();
  void appendToLog(const std::string& line);
  // Shows what the run decided; an error goes to the error box.
  void showDecision(const trial::Decision& decision);
  // A completed trial as the history keeps it.
  history::TrialRecord trialRecord(const trial::Completion& completed);
  // The run's sample, not copied; valid until the sample changes.
  QByteArray sampleBytes() const;

  const char decimalSeparator_;
  trial::Run run_;
  QMenuBar* menuBar_;
  QWidget* content_;  // the area under the menu bar, laid out in pixels for 96 dpi
  QLabel* corner_;    // the file and the line, in the menu bar's corner
  input::ServerClock* serverClock_;
  ui::SampleLabel* sample_;
  input::TypingInput* input_;
  ui::ResultsList* results_;
  // Made at the first record: Qt SQL and its thread do not start before.
  history::HistoryRecorder* history_ = nullptr;
  // The run's sample as the records hand it to the history's thread, one
  // copy a sample, shared; made at its first record.
  QByteArray recordedSample_;
  QPointer<QWidget> historyWindow_;
  QString historyWindowDigest_;             // the sample it shows
  std::optional<RecentFiles> recentFiles_;  // made with the menus
  QAction* keepHistory_ = nullptr;
  // The open sample file's lines; none when no file could be read.
  std::optional<os::SampleLines> lines_;
  std::unique_ptr<LineCounter> counter_;  // of the lines_ now open
  std::size_t lineNumber_ = 1;
  std::u32string drilled_;      // the weak keys of the drill shown; empty for a line
  lessons::WordList wordList_;  // read at the first drill that needs it
  bool historyOffForRun_ = false;
  bool logFailed_ = false;   // at the last close attempt
  bool logGivenUp_ = false;  // failed twice running: close without it
};
