#pragma once

#include <QFrame>
#include <QString>
#include <string>

class QPaintEvent;

namespace ui {

// The label that shows the sample, in a sunken box that keeps its size: the
// text is centred at the top and wrapped at words, and lines beyond the box
// are out of sight. "&" is drawn as a mnemonic, hidden and underlining the
// next character, "&&" as one "&"; the text itself keeps every "&". Never
// takes the focus.
class SampleLabel : public QFrame {
 public:
  explicit SampleLabel(QWidget* parent = nullptr);

  // The text as local bytes.
  const std::string& text() const { return text_; }
  // Ends at the first NUL; changes nothing when the text is the same. Taken
  // by value, so that a sample of many megabytes can be moved in, not copied.
  void setText(std::string text);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string text_;
  QString shown_;
};

}  // namespace ui
