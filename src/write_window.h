#pragma once

#include <QWidget>
#include <chrono>
#include <optional>
#include <string>

#include "trial/trial_state.h"
#include "trial/trial_window.h"

class QCloseEvent;

namespace ui {
class ResultsList;
class SampleLabel;
class TickTimer;
class TypingInput;
}  // namespace ui

// The window "Write": the sample in a label, the input box below it, the
// results list and the 10 ms trial timer. It reads its controls, hands them
// to the trial rules and shows what they decide.
class WriteWindow : public QWidget, private trial::TrialWindow {
  Q_OBJECT

 public:
  // decimalSeparator: the locale's, for the numbers shown and logged.
  explicit WriteWindow(char decimalSeparator, QWidget* parent = nullptr);

  // Reads the sample from the first line of path, file.txt in the working
  // directory when none is given. An error shows in the error box and
  // leaves the label at "Sample text"; a sample that no keys can type is
  // told in a message.
  void loadSample(const std::optional<std::string>& path = std::nullopt);

 protected:
  // Reports the best result at every close attempt. A log that cannot be
  // written keeps the window open, so the user can mend it and close again;
  // when the next close fails too, the line goes to standard error and the
  // window closes, so the program can always be quit.
  void closeEvent(QCloseEvent* event) override;

 private slots:
  void onInputChanged();
  void onTick();

 private:
  void readSampleFile(const std::string& path);
  void reportBest();
  void appendToLog(const std::string& line);

  // The window operations of the trial rules.
  std::string inputText() const override;
  const std::string& sampleText() const override;
  bool timerEnabled() const override;
  void enableTimer() override;
  void disableTimer() override;
  void insertResultRow(const std::string& key, const std::string& value) override;
  void clearInput() override;

  const char decimalSeparator_;
  trial::TrialState trial_;
  ui::SampleLabel* sample_;
  ui::TypingInput* input_;
  ui::ResultsList* results_;
  ui::TickTimer* ticks_;
  bool logFailed_ = false;   // at the last close attempt
  bool logGivenUp_ = false;  // failed twice running: close without it
  // When the change being handled happened; a trial's phase starts there.
  std::chrono::steady_clock::time_point changeTime_;
};
