#pragma once

#include <QLineEdit>

class QFocusEvent;
class QKeyEvent;

namespace ui {

// The one-line box the sample is typed into: text at the top left, scrolling
// sideways and without a length limit. Focus that arrives by Tab or Backtab
// selects the whole text; Enter does nothing. While it types tabs, Tab types
// one and Ctrl+Tab and Ctrl+Shift+Tab move the focus, as in Qt's text
// editors.
class TypingInput : public QLineEdit {
 public:
  explicit TypingInput(QWidget* parent = nullptr);

  bool typesTabs() const { return typesTabs_; }
  void setTypesTabs(bool typesTabs) { typesTabs_ = typesTabs; }

 protected:
  bool event(QEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool typesTabs_ = false;
};

}  // namespace ui
