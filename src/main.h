#pragma once

#include <string>

#include "edit.h"
#include "form.h"
#include "static_text.h"
#include "timer.h"
#include "trial_window.h"
#include "value_list_editor.h"

// The window "Write": the sample in a label, the input box below it, the
// results list and the 10 ms trial timer. It reads its controls, calls the
// trial rules and shows what they decide.
class TForm1 : public ui::Form, private trial::TrialWindow {
 public:
  explicit TForm1(QWidget* parent = nullptr);

  void FormCreate();
  void FormClose();
  void Edit1Change();
  void Timer1Timer();

 private:
  // The window operations of the trial rules.
  std::string inputText() const override;
  const std::string& sampleText() const override;
  bool timerEnabled() const override;
  void enableTimer() override;
  void disableTimer() override;
  void insertResultRow(const std::string& key, const std::string& value) override;
  void clearInput() override;

 public:
  ui::StaticText* StaticText1;
  ui::Edit* Edit1;
  ui::ValueListEditor* ValueListEditor1;
  ui::Timer* Timer1;
};

// The program's one window, created at start-up.
extern TForm1* Form1;
