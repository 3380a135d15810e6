#include "static_text.h"

#include <QPainter>

namespace ui {

StaticText::StaticText(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void StaticText::setCaption(const std::string& caption) {
  const std::string cut = caption.substr(0, caption.find('\0'));
  if (cut == caption_) return;
  caption_ = cut;
  shown_ = QString::fromLocal8Bit(caption_.data(), static_cast<qsizetype>(caption_.size()));
  // A screen reader reads the text to type, every "&" included.
  setAccessibleDescription(shown_);
  update();
}

void StaticText::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect box = contentsRect();
  painter.setClipRect(box);
  painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   shown_);
}

}  // namespace ui
