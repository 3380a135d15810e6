#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

namespace ui {

// The one-line box the sample is typed into: text at the top left, scrolling
// sideways and without a length limit. Focus that arrives by Tab or Backtab
// selects the whole text; Enter does nothing.
class TypingInput : public QLineEdit {
 public:
  explicit TypingInput(QWidget* parent = nullptr);

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace ui
