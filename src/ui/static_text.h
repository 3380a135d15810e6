#pragma once

#include <QFrame>
#include <QString>
#include <string>

class QPaintEvent;

namespace ui {

// A label in a sunken box that keeps its size: the caption is centred at the
// top and wrapped at words, and lines beyond the box are out of sight. "&"
// is drawn as a mnemonic, hidden and underlining the next character, "&&" as
// one "&"; the caption itself keeps every "&". Never takes the focus.
class StaticText : public QFrame {
 public:
  explicit StaticText(QWidget* parent = nullptr);

  // The caption as bytes of the locale's character set.
  const std::string& caption() const { return caption_; }
  // Ends at the first NUL; changes nothing when the text is the same.
  void setCaption(const std::string& caption);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::string caption_;
  QString shown_;
};

}  // namespace ui
