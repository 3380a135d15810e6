#pragma once

#include <string>

namespace trial {

// The window operations the trial rules need, and nothing more: the seam
// between the rules and whatever draws the window.
class TrialWindow {
 public:
  virtual ~TrialWindow() = default;

  virtual std::string inputText() const = 0;
  // By reference: a sample may be megabytes, and it is read at every keystroke.
  virtual const std::string& sampleText() const = 0;

  virtual bool timerEnabled() const = 0;
  // Ticks follow every 10 ms from this moment; a no-op when already enabled.
  virtual void enableTimer() = 0;
  virtual void disableTimer() = 0;

  // Placed before the list's current row, or into it when that row is blank.
  virtual void insertResultRow(const std::string& key, const std::string& value) = 0;

  // Empties the input; the change it makes reaches applyInputChange before this
  // returns.
  virtual void clearInput() = 0;
};

}  // namespace trial
