#pragma once

#include <QLabel>

class QPaintEvent;

namespace ui {

// A one-line label that shows its text shortened in the middle ("a-long-na…
// .txt, line 3") when the text is wider than the label; text() and what a
// screen reader reads stay whole.
class ElidedLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace ui
