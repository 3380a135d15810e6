#include "static_text.h"

#include <QPainter>

namespace ui {
namespace {

// Far more than the box shows. Lines wrap from the start, so the visible ones
// do not depend on the rest, and a multi-megabyte sample laid out in full on
// every paint costs hundreds of megabytes and a stall.
constexpr qsizetype kMostDrawn = 64 * 1024;

}  // namespace

StaticText::StaticText(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void StaticText::setCaption(const std::string& caption) {
  const std::string cut = caption.substr(0, caption.find('\0'));
  if (cut == caption_) return;
  caption_ = cut;
  const QString text =
      QString::fromLocal8Bit(caption_.data(), static_cast<qsizetype>(caption_.size()));
  // A screen reader reads the text to type, every "&" included.
  setAccessibleDescription(text);
  shown_ = text.left(kMostDrawn);
  if (!shown_.isEmpty() && shown_.back().isHighSurrogate()) shown_.chop(1);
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
