#include "ui/sample_label.h"

#include <QPainter>

#include "ui/local_text.h"

namespace ui {
namespace {

// Far more than the box shows. Lines wrap from the start, so the visible ones
// do not depend on the rest, and a multi-megabyte sample laid out in full on
// every paint costs hundreds of megabytes and a stall.
constexpr qsizetype kMostDrawn = 64 * 1024;

}  // namespace

SampleLabel::SampleLabel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void SampleLabel::setText(const std::string& text) {
  const std::string cut = text.substr(0, text.find('\0'));
  if (cut == text_) return;
  text_ = cut;
  const QString shown = fromLocalBytes(text_);
  // A screen reader reads the text to type, every "&" included.
  setAccessibleDescription(shown);
  shown_ = shown.left(kMostDrawn);
  if (!shown_.isEmpty() && shown_.back().isHighSurrogate()) shown_.chop(1);
  update();
}

void SampleLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  const QRect box = contentsRect();
  painter.setClipRect(box);
  painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                   shown_);
}

}  // namespace ui
