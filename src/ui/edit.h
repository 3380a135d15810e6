#pragma once

#include <QLineEdit>
#include <string>

#include "dispatch.h"

class QFocusEvent;
class QKeyEvent;

namespace ui {

// A one-line input box with its text at the top left, scrolling sideways and
// without a length limit. OnChange follows every change of the text, setting
// it to the text it already has included. Focus that arrives by Tab or
// Backtab selects the whole text; Enter does nothing.
class Edit : public QLineEdit {
 public:
  explicit Edit(QWidget* parent = nullptr);

  // The text as bytes of the locale's character set. These hide QLineEdit's
  // own, so that the text is always bytes and clearing always runs OnChange.
  std::string text() const;
  void setText(const std::string& text);
  void clear();

  Event OnChange;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void changed();
};

}  // namespace ui
