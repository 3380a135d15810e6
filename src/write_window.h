#pragma once

#include <QWidget>
#include <chrono>
#include <optional>
#include <string>

#include "trial/trial_rules.h"
#include "trial/trial_state.h"

class QCloseEvent;
class QShowEvent;

namespace ui {
class ResultsList;
class SampleLabel;
class ServerClock;
class TypingInput;
}  // namespace ui

// The window "Write": the sample in a label, the input box below it and the
// results list. It reads its controls and the moment of each change, hands
// them to the trial rules and does what they decide.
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

 private:
  void readSampleFile(const std::string& path);
  void reportBest();
  void appendToLog(const std::string& line);
  // When the change being reported happened.
  std::chrono::steady_clock::time_point changeTime() const;
  // Does what the rules decided; an error goes to the error box.
  void apply(const trial::Decision& decision);

  const char decimalSeparator_;
  trial::TrialState trial_;
  ui::SampleLabel* sample_;
  ui::TypingInput* input_;
  ui::ResultsList* results_;
  ui::ServerClock* serverClock_;
  bool logFailed_ = false;   // at the last close attempt
  bool logGivenUp_ = false;  // failed twice running: close without it
};
