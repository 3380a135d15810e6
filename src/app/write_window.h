#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

#include "app/recent_files.h"
#include "core/trial_rules.h"
#include "core/trial_state.h"
#include "core/typing_accuracy.h"
#include "history/history_recorder.h"
#include "input/input_bytes.h"
#include "os/sample_lines.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenuBar;
class QShowEvent;

namespace input {
class ServerClock;
class TypingInput;
}  // namespace input

namespace ui {
class ResultsList;
class SampleLabel;
}  // namespace ui

// The window "Write": the sample in a label, the input box below it and the
// results list, under a menu bar that opens files, moves through their lines
// and tells which line is shown. It reads its controls and the moment of each
// change, hands them to the trial rules and does what they decide; each
// typed change also goes to the accuracy count, and each trial that gives a
// row into the history.
//
// Its files: write_window.cpp the layout, the trial and the closing report;
// write_window_menus.cpp the menu bar; write_window_sample_file.cpp the
// sample file, its lines and the corner; write_window_history.cpp the
// trial's record and the window "History".
class WriteWindow : public QWidget {
  Q_OBJECT

 public:
  // decimalSeparator: the locale's, for the numbers shown and logged.
  explicit WriteWindow(char decimalSeparator, QWidget* parent = nullptr);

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

 signals:
  // History... was chosen; the window "History" opens.
  void historyRequested();
  // Keep History was switched by the user.
  void keepHistoryChanged(bool keep);

 protected:
  // Reports the best result at every close attempt. A log that cannot be
  // written keeps the window open, so the user can mend it and close again;
  // when the next close fails too, the line goes to standard error and the
  // window closes, so the program can always be quit.
  void closeEvent(QCloseEvent* event) override;
  // The first show checks the display server's clock.
  void showEvent(QShowEvent* event) override;

 private slots:
  void onInputChanged();
  void onOpen();
  void onOpenRecent(const QString& path);
  void onNextLine();
  void onPreviousLine();
  void onGoToLine();
  void onHistory();
  void onKeepHistoryToggled(bool keep);
  void onHistoryTold(const QString& text);
  void onKeys();
  void onAbout();

 private:
  void readSampleFile(const std::string& path);
  void showSample(std::string text);
  void createMenus();
  // Opens path as the sample file, on its first line; the results stay.
  void openFile(const std::string& path);
  // Shows a line of the open file, abandoning a trial in progress.
  void showLine(os::SampleLines::Line line);
  void abandonTrial();
  void countLines();
  void updateCorner();
  void reportBest();
  void appendToLog(const std::string& line);
  // The typed change in hand, for the accuracy of the trial it is part of.
  void countAccuracy(bool emptied, trial::InputChange how);
  // A completed trial as the history keeps it, with the accuracy so far.
  history::TrialRecord trialRecord(const trial::CompletedTrial& completed);
  // The sample as the history knows it, the same shared bytes while it stays.
  const QByteArray& sampleBytes();
  // When the change being reported happened.
  std::chrono::steady_clock::time_point changeTime() const;
  // Does what the rules decided; an error goes to the error box.
  void apply(const trial::Decision& decision);

  const char decimalSeparator_;
  trial::TrialState trial_;
  input::InputBytes inputBytes_;  // the input box's text as local bytes
  QMenuBar* menuBar_;
  QWidget* content_;  // the area under the menu bar, laid out in pixels for 96 dpi
  QLabel* corner_;    // the file and the line, in the menu bar's corner
  ui::SampleLabel* sample_;
  input::TypingInput* input_;
  ui::ResultsList* results_;
  input::ServerClock* serverClock_;
  trial::TypingAccuracy accuracy_;
  // Made at the first record: Qt SQL and its thread do not start before.
  history::HistoryRecorder* history_ = nullptr;
  QByteArray sampleBytes_;
  QPointer<QWidget> historyWindow_;
  QString historyWindowDigest_;             // the sample it shows
  bool historyStale_ = false;               // a trial was recorded since it opened
  std::optional<RecentFiles> recentFiles_;  // made with the menus
  QAction* keepHistory_ = nullptr;
  // The open sample file's lines; none when no file could be read.
  std::optional<os::SampleLines> lines_;
  std::size_t lineNumber_ = 1;
  bool historyOffForRun_ = false;
  bool logFailed_ = false;   // at the last close attempt
  bool logGivenUp_ = false;  // failed twice running: close without it
};
