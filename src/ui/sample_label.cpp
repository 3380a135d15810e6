#include "ui/sample_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <utility>

#include "trial/typing_progress.h"
#include "ui/local_text.h"

namespace ui {
namespace {

// The next character stays in the part of the box from an eighth of its
// width (some of what was typed stays in view) to two thirds (a third of
// words ahead); leaving it, the view jumps so that it sits at a third.
constexpr int kNearLeft = 8;
constexpr int kPlacedAt = 3;
// The error mark: red with light text, also underlined, so that it shows
// without colour.
constexpr QRgb kWrongBackground = 0xFFD01010;
// How much of the text colour tints the typed part.
constexpr qreal kTypedTint = 0.18;
// Qt draws a tab in the input box to the next stop of this many pixels at
// 96 dpi, counted from the text's start, and lets a line edit set no other.
constexpr qreal kQtTabStop = 80;
constexpr qreal kDefaultDpi = 96;
// A character boundary is found within this many UTF-16 units around a
// position; no grapheme the label meets is longer.
constexpr qsizetype kBoundaryReach = 64;
// Drawn in place of a character that shows as nothing, so that it has a
// cell for its mark: a space, which takes no side in right-to-left text.
constexpr char16_t kInvisibleStandIn = u' ';
// A key repaints the cells it changed alone while they are this few; a
// paste or a cleared input repaints the whole label.
constexpr qsizetype kMostCellsRepainted = 8;

bool isInvisible(QChar c) {
  return trial::isInvisible(c.unicode());
}

// Between two ASCII characters there is always a character boundary, but
// between CR and LF: every rule that joins characters into one names
// characters beyond ASCII. The common case needs no boundary finder then.
bool asciiBoundary(QChar before, QChar after) {
  return before.unicode() < 0x80 && after.unicode() < 0x80 && before != u'\r';
}

}  // namespace

SampleLabel::SampleLabel(QWidget* parent) : QFrame(parent) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setFocusPolicy(Qt::NoFocus);
}

SampleLabel::~SampleLabel() = default;

QColor SampleLabel::typedBackground(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  const auto mix = [](int a, int b) { return int(std::lround(a + (b - a) * kTypedTint)); };
  return QColor(mix(window.red(), text.red()), mix(window.green(), text.green()),
                mix(window.blue(), text.blue()));
}

void SampleLabel::setText(std::string text) {
  const std::size_t nul = text.find('\0');
  if (nul != std::string::npos) {
    text.resize(nul);
    text.shrink_to_fit();
  }
  if (text == text_) return;
  text_ = std::move(text);
  // The whole text as decoded: two bytes a character more, which the view
  // needs to find its place anywhere in the text. It is shared with the
  // accessible interface, so it is only ever read through const access: a
  // write would copy it.
  shown_ = fromLocalBytes(text_);
  rightToLeft_ = std::as_const(shown_).isRightToLeft();
  hasTabs_ = text_.find('\t') != std::string::npos;
  next_ = 0;
  nextByte_ = 0;
  wrong_ = false;
  typing_ = false;
  viewStart_ = 0;
  relayOut();
}

void SampleLabel::relayOut() {
  viewLayout_.reset();
  piece_.reset();
  pieceLength_ = 0;
  const qsizetype start = viewStart_;
  startXs_.clear();
  startXs_[0] = 0;
  viewStart_ = 0;
  setViewStart(start);
  fits_ = false;
  if (shown_.size() <= pieceLength()) {
    QTextLayout layout;
    layOut(layout, 0, shown_.size(), 0);
    fits_ = layout.lineAt(0).naturalTextWidth() <= contentsRect().width();
  }
  follow();
  update();
}

void SampleLabel::setTyped(std::string_view typed) {
  const std::size_t matched = trial::matchedLength(text_, typed);
  // The matched bytes end on a character boundary, so the bytes between the
  // last next character and this one convert alone: a key converts no more
  // than what it typed or took back.
  const std::string_view between(text_.data() + std::min(matched, nextByte_),
                                 std::max(matched, nextByte_) - std::min(matched, nextByte_));
  const qsizetype moved = fromLocalBytes(between).size();
  const qsizetype next = matched == text_.size() ? shown_.size()
                         : matched >= nextByte_  ? next_ + moved
                                                 : next_ - moved;
  nextByte_ = matched;
  const bool wrong = typed.size() > matched;
  if (next == next_ && wrong == wrong_ && typing_ == !typed.empty()) return;
  const qsizetype before = next_;
  const bool wrongBefore = wrong_;
  const qsizetype viewBefore = viewStart_;
  next_ = next;
  wrong_ = wrong;
  typing_ = !typed.empty();
  follow();
  // Past the end the mark stands outside every cell.
  const bool pastTheEnd = (wrong_ || wrongBefore) && std::max(before, next_) == shown_.size();
  if (viewStart_ != viewBefore || pastTheEnd) {
    update();
  } else {
    update(changedRect(std::min(before, next_), std::max(before, next_)));
  }
}

QRect SampleLabel::changedRect(qsizetype first, qsizetype last) const {
  const Piece shown = piece();
  const QRect box = contentsRect();
  const qsizetype from = std::max(first, shown.start);
  const qsizetype to = std::min(boundaryAfter(last), shown.start + shown.length);
  if (to - from > kMostCellsRepainted) return rect();
  if (from >= to) return {};
  const QTextLayout& layout = viewLayout(shown);
  const QTextLine line = layout.lineAt(0);
  const QPointF origin = lineOrigin(shown, line);
  QRectF cells;
  for (qsizetype i = from; i < to;) {
    const qsizetype after = boundaryAfter(i);
    cells |= cellOf(line, origin, shown, i, after);
    i = after;
  }
  const int reach = fontMetrics().horizontalAdvance(u' ') + 1;
  const QRect changed = cells.toAlignedRect().adjusted(-reach, 0, reach, 0);
  return QRect(changed.left(), box.top(), changed.width(), box.height()) & box;
}

const QTextLayout& SampleLabel::viewLayout(const Piece& shown) const {
  if (!viewLayout_ || laidOut_.start != shown.start || laidOut_.length != shown.length) {
    viewLayout_ = std::make_unique<QTextLayout>();
    layOut(*viewLayout_, shown.start, shown.length, startXs_.at(viewStart_));
    laidOut_ = shown;
  }
  return *viewLayout_;
}

qsizetype SampleLabel::pieceLength() const {
  if (pieceLength_ == 0) pieceLength_ = countPieceLength();
  return pieceLength_;
}

qsizetype SampleLabel::countPieceLength() const {
  const int narrowest = std::max(1, fontMetrics().horizontalAdvance(u'i'));
  return 2 * contentsRect().width() / narrowest + 8;
}

qreal SampleLabel::tabDistance() const {
  return kQtTabStop * logicalDpiY() / kDefaultDpi;
}

qsizetype SampleLabel::boundaryBefore(qsizetype index) const {
  if (index <= 0 || index >= shown_.size()) return std::clamp(index, qsizetype(0), shown_.size());
  if (asciiBoundary(shown_.at(index - 1), shown_.at(index))) return index;
  const qsizetype from = std::max(qsizetype(0), index - kBoundaryReach);
  const qsizetype to = std::min(shown_.size(), index + kBoundaryReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown_.constData() + from, to - from);
  finder.setPosition(index - from);
  if (finder.isAtBoundary()) return index;
  const qsizetype before = finder.toPreviousBoundary();
  return before < 0 ? from : from + before;
}

qsizetype SampleLabel::boundaryAfter(qsizetype index) const {
  if (index >= shown_.size()) return shown_.size();
  if (index >= 0 && shown_.at(index).unicode() < 0x80 && shown_.at(index) != u'\r' &&
      (index + 1 == shown_.size() || asciiBoundary(shown_.at(index), shown_.at(index + 1)))) {
    return index + 1;
  }
  const qsizetype from = std::max(qsizetype(0), index - kBoundaryReach);
  const qsizetype to = std::min(shown_.size(), index + kBoundaryReach);
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, shown_.constData() + from, to - from);
  finder.setPosition(index - from);
  const qsizetype after = finder.toNextBoundary();
  return after < 0 ? to : from + after;
}

qreal SampleLabel::onward(const QTextLayout& layout, qsizetype inPiece) const {
  const QTextLine line = layout.lineAt(0);
  const qreal distance = line.cursorToX(int(inPiece)) - line.cursorToX(0);
  return rightToLeft_ ? -distance : distance;
}

qsizetype SampleLabel::startPlacing(qsizetype index, qreal leftWidth) const {
  const qsizetype from = boundaryBefore(std::max(qsizetype(0), index - pieceLength()));
  if (from == index) return index;
  // The tab stops of this stretch are not those of the view; a placement
  // needs no more than the widths of its characters.
  QTextLayout layout;
  layOut(layout, from, index - from, 0);
  const qreal end = onward(layout, index - from);
  qsizetype start = index;
  for (qsizetype before = boundaryBefore(start - 1); start > from;
       before = boundaryBefore(start - 1)) {
    if (end - onward(layout, before - from) > leftWidth) break;
    start = before;
  }
  return start;
}

void SampleLabel::follow() {
  if (fits_) {
    setViewStart(0);
    return;
  }
  const int width = contentsRect().width();
  const Piece shown = piece();
  bool jump = next_ < viewStart_ || next_ > shown.start + shown.length;
  if (!jump) {
    const QTextLayout& layout = viewLayout(shown);
    const qsizetype inPiece = next_ - shown.start;
    const qreal x = onward(layout, inPiece);
    const qreal after =
        onward(layout, std::min(boundaryAfter(next_), shown.start + shown.length) - shown.start);
    const bool restFits =
        shown.start + shown.length == shown_.size() && layout.lineAt(0).naturalTextWidth() <= width;
    jump = (!restFits && std::max(x, after) > width - width / kPlacedAt) ||
           (viewStart_ > 0 && x < width / kNearLeft);
  }
  if (!jump) return;
  // Never further than the start that brings the end of the text to the
  // far edge, so the box stays full; and straight there from close to it,
  // rather than in a last small step; but never past the next character.
  const qsizetype last = startPlacing(shown_.size(), width);
  const qsizetype nearLast = startPlacing(shown_.size(), width + width / kPlacedAt);
  const qsizetype placing = startPlacing(next_, width / kPlacedAt);
  setViewStart(placing >= nearLast && last <= next_ ? last : placing);
}

void SampleLabel::setViewStart(qsizetype start) {
  viewStart_ = start;
  if (startXs_.count(start) != 0) return;
  // From the nearest start before it whose distance is known; the view moves
  // a step at a time, so that is near.
  auto known = std::prev(startXs_.upper_bound(start));
  qreal x = known->second;
  if (hasTabs_) {
    QTextLayout layout;
    layOut(layout, known->first, start - known->first, x);
    x += onward(layout, start - known->first);
  }
  startXs_[start] = x;
}

SampleLabel::Piece SampleLabel::piece() const {
  if (piece_ && piece_->start == viewStart_) return *piece_;
  const QRect box = contentsRect();
  if (fits_) return {0, shown_.size(), QPointF(box.topLeft())};
  const qsizetype end = boundaryBefore(std::min(viewStart_ + pieceLength(), shown_.size()));
  piece_ = Piece{viewStart_,
                 std::max(end, std::min(boundaryAfter(viewStart_), shown_.size())) - viewStart_,
                 QPointF(box.topLeft())};
  return *piece_;
}

void SampleLabel::layOut(QTextLayout& layout, qsizetype start, qsizetype length,
                         qreal startX) const {
  QString drawn = shown_.mid(start, length);
  for (QChar& c : drawn) {
    if (isInvisible(c)) c = kInvisibleStandIn;
  }
  // A sample that fits is centred in a line as wide as the box, the way Qt
  // draws a centred text, so that it looks as it always did. A longer one is
  // laid out from the left and placed by its start.
  QTextOption option(fits_ ? Qt::AlignHCenter : Qt::AlignLeft | Qt::AlignAbsolute);
  option.setWrapMode(fits_ ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  option.setTextDirection(rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight);
  if (hasTabs_) {
    // The stops of the input box, counted from the text's start as there.
    const qreal distance = tabDistance();
    const qreal scale = logicalDpiY() / kDefaultDpi;
    const qreal shift = std::fmod(startX, distance);
    QList<QTextOption::Tab> stops;
    for (qreal stop = distance - shift; stop <= 4 * contentsRect().width() + distance;
         stop += distance) {
      stops.append(QTextOption::Tab(stop / scale, QTextOption::LeftTab));
    }
    option.setTabs(stops);
  }
  layout.setText(drawn);
  layout.setFont(font());
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (fits_) {
    line.setLineWidth(contentsRect().width());
  } else {
    line.setNumColumns(int(length) + 1);
  }
  line.setPosition(QPointF(0, 0));
  layout.endLayout();
}

std::pair<qsizetype, qsizetype> SampleLabel::visibleRange() const {
  const Piece shown = piece();
  if (fits_) return {0, shown_.size()};
  const QTextLayout& layout = viewLayout(shown);
  const qreal width = contentsRect().width();
  qsizetype end = shown.start;
  for (qsizetype after = boundaryAfter(end);
       end < shown.start + shown.length && onward(layout, after - shown.start) <= width;
       after = boundaryAfter(end)) {
    end = after;
  }
  return {shown.start, end};
}

QRect SampleLabel::characterRect(qsizetype index) const {
  const auto [first, end] = visibleRange();
  if (index < first || index >= end) return {};
  const Piece shown = piece();
  const QTextLayout& layout = viewLayout(shown);
  return cellOf(layout.lineAt(0), lineOrigin(shown, layout.lineAt(0)), shown, index,
                boundaryAfter(index))
      .toAlignedRect();
}

QPointF SampleLabel::lineOrigin(const Piece& shown, const QTextLine& line) const {
  // The start of the text at the box's edge on the side it is read from.
  QPointF origin = shown.origin;
  if (!fits_) {
    origin.rx() += rightToLeft_ ? contentsRect().width() - line.cursorToX(0) : -line.cursorToX(0);
  }
  return origin;
}

QRectF SampleLabel::cellOf(const QTextLine& line, QPointF origin, const Piece& shown,
                           qsizetype index, qsizetype end) const {
  // Where the glyphs of the characters are drawn: right in either direction
  // and where directions meet, where a cursor position has two places.
  QRectF glyphs;
  if (shown_.at(index) != u'\t') {
    for (const QGlyphRun& run : line.glyphRuns(int(index - shown.start), int(end - index))) {
      glyphs |= run.boundingRect();
    }
  }
  qreal a = glyphs.left();
  qreal b = glyphs.right();
  if (glyphs.width() <= 0) {
    // A tab's glyph is not as wide as its gap: it stands between its own two
    // edges. A space at the end of a line is not laid out at all, but is due.
    a = line.cursorToX(int(index - shown.start), QTextLine::Leading);
    b = line.cursorToX(int(end - 1 - shown.start), QTextLine::Trailing);
    if (a == b) b = line.cursorToX(int(end - shown.start), QTextLine::Leading);
    if (a == b) b = a + (rightToLeft_ ? -1 : 1) * QFontMetricsF(font()).horizontalAdvance(u' ');
  }
  return QRectF(origin.x() + std::min(a, b), origin.y(), std::abs(b - a), line.height());
}

void SampleLabel::paintEvent(QPaintEvent* event) {
  // A key's repaint of a few cells stays inside the frame.
  if (!contentsRect().contains(event->rect())) QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setClipRect(contentsRect());
  const Piece shown = piece();
  const QTextLayout& layout = viewLayout(shown);
  const QTextLine line = layout.lineAt(0);
  const QPointF origin = lineOrigin(shown, line);
  const auto inPiece = [&](qsizetype index) { return int(index - shown.start); };
  const auto cell = [&](qsizetype index, qsizetype end) {
    return cellOf(line, origin, shown, index, end);
  };

  QList<QTextLayout::FormatRange> marks;
  const int matchedEnd = std::clamp(inPiece(next_), 0, int(shown.length));
  if (matchedEnd > 0) {
    QTextCharFormat matched;
    matched.setBackground(typedBackground(palette()));
    matched.setForeground(palette().color(QPalette::WindowText));
    marks.append({0, matchedEnd, matched});
  }
  const qsizetype nextEnd = boundaryAfter(next_);
  const bool nextInPiece = next_ >= shown.start && next_ < shown.start + shown.length;
  if (wrong_ && nextInPiece) {
    QTextCharFormat wrong;
    wrong.setBackground(QColor(kWrongBackground));
    wrong.setForeground(palette().color(QPalette::BrightText));
    wrong.setFontUnderline(true);
    marks.append({inPiece(next_), int(nextEnd - next_), wrong});
  }
  layout.draw(&painter, origin, marks);

  // Quiet marks in the placeholder's colour: a tab's arrow, tells it from
  // spaces; a dashed line, where a character shows as nothing.
  const QFontMetricsF metrics(font());
  const qreal baseline = origin.y() + line.ascent();
  for (qsizetype i = shown.start; i < shown.start + shown.length; ++i) {
    const QChar c = shown_.at(i);
    if (c != u'\t' && !isInvisible(c)) continue;
    const QRectF box = cell(i, i + 1);
    const bool typed = i < next_;
    painter.setPen(typed || (wrong_ && i == next_) ? palette().color(QPalette::WindowText)
                                                   : palette().color(QPalette::PlaceholderText));
    if (c == u'\t') {
      const qreal left = box.left() + 2;
      const qreal right = box.right() - 2;
      const qreal y = baseline - metrics.xHeight() / 2.0;
      painter.drawLine(QLineF(left, y, right, y));
      painter.drawLine(QLineF(right - 4, y - 3, right, y));
      painter.drawLine(QLineF(right - 4, y + 3, right, y));
    } else {
      QPen dashed = painter.pen();
      dashed.setStyle(Qt::DotLine);
      painter.setPen(dashed);
      const qreal x = std::floor(box.center().x()) + 0.5;
      painter.drawLine(QLineF(x, baseline - metrics.ascent() * 0.8, x, baseline));
    }
  }

  // The next character to type, once typing has begun: a bar under it, in
  // the text's colour, so that a space shows too, and without telling
  // colours apart.
  if (!wrong_ && typing_ && nextInPiece) {
    const QRectF under = cell(next_, nextEnd);
    const qreal y = origin.y() + line.height() - 2;
    painter.fillRect(QRectF(under.left(), y, under.width(), 2),
                     palette().color(QPalette::WindowText));
  }

  // Typed past the end: the mark stands after the last character.
  if (wrong_ && next_ == shown_.size() && next_ == shown.start + shown.length) {
    const qreal width = metrics.horizontalAdvance(u' ');
    const qreal edge = origin.x() + line.cursorToX(int(shown.length));
    const QRectF end(rightToLeft_ ? edge - width : edge, origin.y(), width, line.height());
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
