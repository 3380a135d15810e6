#include "ui/sample_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "trial/typing_progress.h"
#include "ui/local_text.h"

namespace ui {
namespace {

// A tab is as wide as this many spaces, so that it reads as a gap.
constexpr int kTabSpaces = 4;
// The next character stays in the part of the box from an eighth of its
// width (some of what was typed stays in view) to two thirds (a third of
// words ahead); leaving it, the view jumps so that it sits at a third.
constexpr int kNearLeft = 8;
constexpr int kPlacedAt = 3;
// The error mark: red with light text, also underlined, so that it shows
// without colour.
constexpr QRgb kWrongBackground = 0xFFD01010;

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
  // The whole text as drawn: two bytes a character more, which the view
  // needs to find its place anywhere in the text. It is shared with the
  // accessible description, so it is only ever read through const access:
  // a write would copy it.
  shown_ = fromLocalBytes(text_);
  // A screen reader reads the text to type, every "&" included.
  setAccessibleDescription(shown_);
  next_ = 0;
  wrong_ = false;
  viewStart_ = 0;
  relayOut();
}

void SampleLabel::relayOut() {
  fits_ = false;
  if (shown_.size() <= pieceLength()) {
    QTextLayout layout;
    layOut(layout, {0, shown_.size(), {}});
    fits_ = layout.lineAt(0).naturalTextWidth() <= contentsRect().width();
  }
  follow();
  update();
}

void SampleLabel::setTyped(std::string_view typed) {
  const std::size_t matched = trial::matchedLength(text_, typed);
  // The matched bytes end on a character boundary, so they convert alone.
  const qsizetype next = matched == text_.size()
                             ? shown_.size()
                             : fromLocalBytes(std::string_view(text_).substr(0, matched)).size();
  const bool wrong = typed.size() > matched;
  if (next == next_ && wrong == wrong_) return;
  next_ = next;
  wrong_ = wrong;
  follow();
  update();
}

qsizetype SampleLabel::pieceLength() const {
  const int narrowest = std::max(1, fontMetrics().horizontalAdvance(u'i'));
  return 2 * contentsRect().width() / narrowest + 8;
}

qreal SampleLabel::characterAdvance(qsizetype index) const {
  const QFontMetricsF metrics(font());
  if (index >= shown_.size()) return metrics.horizontalAdvance(u' ');
  if (shown_[index] == u'\t') return kTabSpaces * metrics.horizontalAdvance(u' ');
  return metrics.horizontalAdvance(shown_[index]);
}

qsizetype SampleLabel::startPlacing(qsizetype index, qreal leftWidth) const {
  qsizetype start = index;
  for (qreal width = 0; start > 0 && width + characterAdvance(start - 1) <= leftWidth;) {
    width += characterAdvance(--start);
  }
  if (start > 0 && shown_[start].isLowSurrogate()) --start;
  return start;
}

void SampleLabel::follow() {
  if (fits_) {
    viewStart_ = 0;
    return;
  }
  const int width = contentsRect().width();
  bool jump = next_ < viewStart_;
  if (!jump) {
    QTextLayout layout;
    const Piece shown = piece();
    layOut(layout, shown);
    const qsizetype inPiece = next_ - shown.start;
    const qreal x = inPiece <= shown.length ? layout.lineAt(0).cursorToX(int(inPiece)) : width;
    const bool restFits =
        layout.lineAt(0).naturalTextWidth() <= width && shown.start + shown.length == shown_.size();
    jump = (!restFits && x + characterAdvance(next_) > width - width / kPlacedAt) ||
           (viewStart_ > 0 && x < width / kNearLeft);
  }
  if (!jump) return;
  // Never further than the start that brings the end of the text to the
  // right edge, so the box stays full; and straight there from close to it,
  // rather than in a last small step.
  const qsizetype last = startPlacing(shown_.size(), width);
  const qsizetype nearLast = startPlacing(shown_.size(), width + width / kPlacedAt);
  const qsizetype placing = startPlacing(next_, width / kPlacedAt);
  viewStart_ = placing >= nearLast ? last : placing;
}

SampleLabel::Piece SampleLabel::piece() const {
  const QRect box = contentsRect();
  if (fits_) return {0, shown_.size(), QPointF(box.topLeft())};
  qsizetype length = std::min(pieceLength(), shown_.size() - viewStart_);
  if (length > 0 && shown_[viewStart_ + length - 1].isHighSurrogate()) --length;
  return {viewStart_, length, QPointF(box.topLeft())};
}

void SampleLabel::layOut(QTextLayout& layout, const Piece& shown) const {
  // A sample that fits is centred in a line as wide as the box, the way Qt
  // draws a centred text, so that it looks as it always did.
  QTextOption option(fits_ ? Qt::AlignHCenter : Qt::AlignLeft);
  option.setWrapMode(fits_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTabStopDistance(kTabSpaces * fontMetrics().horizontalAdvance(u' '));
  layout.setText(shown_.mid(shown.start, shown.length));
  layout.setFont(font());
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (fits_) {
    line.setLineWidth(contentsRect().width());
  } else {
    line.setNumColumns(int(shown.length) + 1);
  }
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

std::pair<qsizetype, qsizetype> SampleLabel::visibleRange() const {
  const Piece shown = piece();
  QTextLayout layout;
  layOut(layout, shown);
  const qreal right = contentsRect().width();
  qsizetype end = shown.start;
  while (end < shown.start + shown.length &&
         layout.lineAt(0).cursorToX(int(end + 1 - shown.start)) <= right) {
    ++end;
  }
  return {shown.start, end};
}

QRect SampleLabel::characterRect(qsizetype index) const {
  const auto [first, end] = visibleRange();
  if (index < first || index >= end) return {};
  const Piece shown = piece();
  QTextLayout layout;
  layOut(layout, shown);
  const QTextLine line = layout.lineAt(0);
  const qreal left = line.cursorToX(int(index - shown.start));
  const qreal right = line.cursorToX(int(index + 1 - shown.start));
  return QRectF(shown.origin.x() + left, shown.origin.y(), right - left, line.height())
      .toAlignedRect();
}

void SampleLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  const Piece shown = piece();
  QTextLayout layout;
  layOut(layout, shown);
  const QTextLine line = layout.lineAt(0);

  QList<QTextLayout::FormatRange> marks;
  const auto inPiece = [&](qsizetype index) { return int(index - shown.start); };
  const int matchedEnd = std::clamp(inPiece(next_), 0, int(shown.length));
  if (matchedEnd > 0) {
    QTextCharFormat matched;
    matched.setBackground(palette().color(QPalette::Highlight));
    matched.setForeground(palette().color(QPalette::HighlightedText));
    marks.append({0, matchedEnd, matched});
  }
  const bool wrongInPiece = wrong_ && next_ >= shown.start && next_ < shown.start + shown.length;
  if (wrongInPiece) {
    QTextCharFormat wrong;
    wrong.setBackground(QColor(kWrongBackground));
    wrong.setForeground(palette().color(QPalette::BrightText));
    wrong.setFontUnderline(true);
    marks.append({inPiece(next_), 1, wrong});
  }
  layout.draw(&painter, shown.origin, marks);

  // A tab is a gap; an arrow in a quiet colour tells it from spaces.
  painter.setPen(palette().color(QPalette::PlaceholderText));
  for (qsizetype i = 0; i < shown.length; ++i) {
    if (shown_.at(shown.start + i) != u'\t') continue;
    const qreal left = shown.origin.x() + line.cursorToX(int(i)) + 2;
    const qreal right = shown.origin.x() + line.cursorToX(int(i + 1)) - 2;
    const qreal y = shown.origin.y() + line.ascent() - fontMetrics().xHeight() / 2.0;
    painter.drawLine(QLineF(left, y, right, y));
    painter.drawLine(QLineF(right - 4, y - 3, right, y));
    painter.drawLine(QLineF(right - 4, y + 3, right, y));
  }

  // Typed past the end: the mark stands after the last character.
  if (wrong_ && next_ == shown_.size() && next_ == shown.start + shown.length) {
    const QRectF end(shown.origin.x() + line.cursorToX(int(shown.length)), shown.origin.y(),
                     characterAdvance(next_), line.height());
    painter.fillRect(end, QColor(kWrongBackground));
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal underline = end.top() + line.ascent() + fontMetrics().underlinePos();
    painter.drawLine(QLineF(end.left(), underline, end.right(), underline));
  }
}

void SampleLabel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  relayOut();
}

void SampleLabel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  if (event->type() == QEvent::FontChange) relayOut();
}

}  // namespace ui
