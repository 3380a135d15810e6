#include "ui/sample_label.h"

#include <QPainter>
#include <string_view>
#include <utility>

#include "ui/local_text.h"

namespace ui {
namespace {

// Far more than the box shows. Lines wrap from the start, so the visible ones
// do not depend on the rest, and a multi-megabyte sample laid out in full on
// every paint costs hundreds of megabytes and a stall.
constexpr qsizetype kMostDrawn = 64 * 1024;
// Enough bytes for kMostDrawn UTF-16 units, a unit taking at most three. Only
// these are converted: the whole of a huge sample in UTF-16 would cost two
// bytes more for each of its bytes.
constexpr std::size_t kMostConverted = 3 * std::size_t{kMostDrawn};

}  // namespace

SampleLabel::SampleLabel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

void SampleLabel::setText(std::string text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    text.resize(nul);
    text.shrink_to_fit();
  }
  if (text == text_) return;
  text_ = std::move(text);
  shown_ = fromLocalBytes(std::string_view(text_).substr(0, kMostConverted)).left(kMostDrawn);
  if (!shown_.isEmpty() && shown_.back().isHighSurrogate()) shown_.chop(1);
  // A screen reader reads the text to type, every "&" included (of a huge
  // sample, as much as is drawn).
  setAccessibleDescription(shown_);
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
