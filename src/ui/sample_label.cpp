#include "ui/sample_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/typing_progress.h"
#include "ui/local_text.h"

namespace ui {
namespace {

// The next character stays in the part of the box from an eighth of its
// width (some of what was typed stays in view) to two thirds (a third of
// words ahead); leaving it, the view jumps so that it sits at a third.
constexpr int kNearLeft = 8;
constexpr int kPlacedAt = 3;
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

// White space that stands at the start or the end of a line, where nothing
// shows where it begins or ends.
bool isBlank(QChar c) {
  return c.isSpace();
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
  return SampleLooks::typedBackground(palette);
}

void SampleLabel::setText(std::string_view text) {
  // The whole text as decoded: two bytes a character, which the view needs
  // to find its place anywhere in the text. The old one goes first, so that
  // two never live at once. It is shared with the accessible interface, so
  // it is only ever read through const access: a write would copy it.
  shown_ = QString();
  shown_ = fromLocalBytes(text);
  rightToLeft_ = std::as_const(shown_).isRightToLeft();
  hasTabs_ = text.find('\t') != std::string_view::npos;
  leadingBlankEnd_ = 0;
  while (leadingBlankEnd_ < shown_.size() && isBlank(shown_.at(leadingBlankEnd_))) {
    ++leadingBlankEnd_;
  }
  trailingBlankStart_ = shown_.size();
  while (trailingBlankStart_ > leadingBlankEnd_ && isBlank(shown_.at(trailingBlankStart_ - 1))) {
    --trailingBlankStart_;
  }
  next_ = 0;
  nextCharacter_ = 0;
  wrong_ = false;
  typing_ = false;
  viewStart_ = 0;
  relayOut();
}

void SampleLabel::relayOut() {
  viewLayout_.reset();
  piece_.reset();
  pieceLength_ = 0;
  endStarts_.reset();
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

void SampleLabel::setTyped(const trial::InputMatch& match) {
  // A character of the run is one UTF-16 unit of the decoded text, or a
  // surrogate pair: the decoder gives a stray byte one U+FFFD, as the run
  // counts it one character. From the last next character to this one: a
  // key steps over no more than what it typed or took back.
  const auto pairAt = [this](qsizetype at) {
    return at + 1 < shown_.size() && shown_.at(at).isHighSurrogate() &&
           shown_.at(at + 1).isLowSurrogate();
  };
  qsizetype next = next_;
  for (std::size_t at = nextCharacter_; at < match.matched && next < shown_.size(); ++at) {
    next += pairAt(next) ? 2 : 1;
  }
  for (std::size_t at = nextCharacter_; at > match.matched && next > 0; --at) {
    next -= next >= 2 && pairAt(next - 2) ? 2 : 1;
  }
  nextCharacter_ = match.matched;
  const bool wrong = match.typed > match.matched;
  const bool typing = match.typed > 0;
  if (next == next_ && wrong == wrong_ && typing_ == typing) return;
  const qsizetype before = next_;
  const bool wrongBefore = wrong_;
  const qsizetype viewBefore = viewStart_;
  next_ = next;
  wrong_ = wrong;
  typing_ = typing;
  follow();
  // Past the end the mark stands outside every cell.
  const bool pastTheEnd = (wrong_ || wrongBefore) && std::max(before, next_) == shown_.size();
  if (viewStart_ != viewBefore || pastTheEnd) {
    update(contentsRect());  // the frame stays as it is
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
  QRectF cells;
  for (qsizetype i = from; i < to; i = boundaryAfter(i)) cells |= cellAt(i);
  const int reach = fontMetrics().horizontalAdvance(u' ') + 1;
  const QRect changed = cells.toAlignedRect().adjusted(-reach, 0, reach, 0);
  return QRect(changed.left(), box.top(), changed.width(), box.height()) & box;
}

const QTextLayout& SampleLabel::viewLayout(const Piece& shown) const {
  if (!viewLayout_ || laidOut_.start != shown.start || laidOut_.length != shown.length) {
    viewLayout_ = std::make_unique<QTextLayout>();
    layOut(*viewLayout_, shown.start, shown.length, startXs_.at(viewStart_));
    laidOut_ = shown;
    cells_.assign(std::size_t(shown.length), QRectF());
    cursorXs_.assign(std::size_t(shown.length) + 1, std::numeric_limits<qreal>::quiet_NaN());
    viewOrigin_ = lineOrigin(shown, viewLayout_->lineAt(0));
    oneRun_ = SampleLooks::readsAsOneRun(viewLayout_->text(), rightToLeft_);
    trailingSpaceFrom_ = shown.start + SampleLooks::trailingSpaceStart(viewLayout_->text());
    looks_.forget();
  }
  return *viewLayout_;
}

QRectF SampleLabel::cellAt(qsizetype index) const {
  const Piece shown = piece();
  const QTextLayout& layout = viewLayout(shown);
  QRectF& cell = cells_[std::size_t(index - shown.start)];
  if (cell.isNull())
    cell = cellOf(layout.lineAt(0), viewOrigin_, shown, index, boundaryAfter(index));
  return cell;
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

qreal SampleLabel::viewCursorX(qsizetype inPiece) const {
  qreal& known = cursorXs_[std::size_t(inPiece)];
  if (std::isnan(known)) known = viewLayout_->lineAt(0).cursorToX(int(inPiece));
  return known;
}

qreal SampleLabel::viewOnward(qsizetype inPiece) const {
  // As onward() counts it.
  const qreal distance = viewCursorX(inPiece) - viewCursorX(0);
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
    const qreal x = viewOnward(inPiece);
    const qreal after =
        viewOnward(std::min(boundaryAfter(next_), shown.start + shown.length) - shown.start);
    const bool restFits =
        shown.start + shown.length == shown_.size() && layout.lineAt(0).naturalTextWidth() <= width;
    jump = (!restFits && std::max(x, after) > width - width / kPlacedAt) ||
           (viewStart_ > 0 && x < width / kNearLeft);
  }
  if (!jump) return;
  // Never further than the start that brings the end of the text to the
  // far edge, so the box stays full; and straight there from close to it,
  // rather than in a last small step; but never past the next character.
  const qsizetype placing = startPlacing(next_, width / kPlacedAt);
  // Those starts lie within a piece of the end, and placing never after the
  // next character: until that is as near, they need not be looked for.
  if (next_ < boundaryBefore(std::max(qsizetype(0), shown_.size() - pieceLength()))) {
    setViewStart(placing);
    return;
  }
  if (!endStarts_) {
    endStarts_.emplace(startPlacing(shown_.size(), width),
                       startPlacing(shown_.size(), width + width / kPlacedAt));
  }
  const auto [last, nearLast] = *endStarts_;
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
  viewLayout(shown);  // what viewOnward() measures
  const qreal width = contentsRect().width();
  qsizetype end = shown.start;
  for (qsizetype after = boundaryAfter(end);
       end < shown.start + shown.length && viewOnward(after - shown.start) <= width;
       after = boundaryAfter(end)) {
    end = after;
  }
  return {shown.start, end};
}

QRect SampleLabel::characterRect(qsizetype index) const {
  const auto [first, end] = visibleRange();
  if (index < first || index >= end) return {};
  return cellAt(index).toAlignedRect();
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
  const QPointF origin = viewOrigin_;
  if (!copyMarked(painter, event->region(), shown)) {
    drawMarked(painter, shown, layout, origin);
  }

  // The next character to type, once typing has begun: a bar under it, in
  // the text's colour, so that a space shows too, and without telling
  // colours apart.
  const bool nextInPiece = next_ >= shown.start && next_ < shown.start + shown.length;
  if (!wrong_ && typing_ && nextInPiece) {
    const QRectF under = cellAt(next_);
    const qreal y = origin.y() + line.height() - 2;
    painter.fillRect(QRectF(under.left(), y, under.width(), 2),
                     palette().color(QPalette::WindowText));
  }

  // Typed past the end: the mark stands after the last character.
  if (wrong_ && next_ == shown_.size() && next_ == shown.start + shown.length) {
    const qreal width = QFontMetricsF(font()).horizontalAdvance(u' ');
    const qreal edge = origin.x() + line.cursorToX(int(shown.length));
    const QRectF end(rightToLeft_ ? edge - width : edge, origin.y(), width, line.height());
    painter.fillRect(end, QColor(SampleLooks::kWrongBackground));
    painter.setPen(palette().color(QPalette::WindowText));
    const qreal underline = end.top() + line.ascent() + fontMetrics().underlinePos();
    painter.drawLine(QLineF(end.left(), underline, end.right(), underline));
  }
}

void SampleLabel::drawMarked(QPainter& painter, const Piece& shown, const QTextLayout& layout,
                             QPointF origin) const {
  const auto inPiece = [&](qsizetype index) { return int(index - shown.start); };
  QList<QTextLayout::FormatRange> marks;
  const int matchedEnd = std::clamp(inPiece(next_), 0, int(shown.length));
  if (matchedEnd > 0) {
    marks.append({0, matchedEnd, SampleLooks::markFormat(SampleLooks::Look::typed, palette())});
  }
  const bool nextInPiece = next_ >= shown.start && next_ < shown.start + shown.length;
  if (wrong_ && nextInPiece) {
    marks.append({inPiece(next_), int(boundaryAfter(next_) - next_),
                  SampleLooks::markFormat(SampleLooks::Look::wrong, palette())});
  }
  layout.draw(&painter, origin, marks);
  drawQuietMarks(painter, shown, layout.lineAt(0), origin, next_, wrong_ ? next_ : -1);
}

void SampleLabel::drawQuietMarks(QPainter& painter, const Piece& shown, const QTextLine& line,
                                 QPointF origin, qsizetype typedEnd, qsizetype wrongAt) const {
  // In the placeholder's colour: a tab's arrow, tells it from spaces; a
  // dashed line, where a character shows as nothing; a dot, in a space at
  // either end of the line, which must be typed too: an indent, or a space
  // left at the end. The spaces between words stay as they are.
  const QFontMetricsF metrics(font());
  const qreal baseline = origin.y() + line.ascent();
  for (qsizetype i = shown.start; i < shown.start + shown.length; ++i) {
    const QChar c = shown_.at(i);
    const bool edgeSpace =
        c != u'\t' && (i < leadingBlankEnd_ || i >= trailingBlankStart_) && isBlank(c);
    if (c != u'\t' && !isInvisible(c) && !edgeSpace) continue;
    const QRectF box = cellOf(line, origin, shown, i, i + 1);
    const bool typed = i < typedEnd;
    painter.setPen(typed || i == wrongAt ? palette().color(QPalette::WindowText)
                                         : palette().color(QPalette::PlaceholderText));
    if (c == u'\t') {
      const qreal left = box.left() + 2;
      const qreal right = box.right() - 2;
      const qreal y = baseline - metrics.xHeight() / 2.0;
      painter.drawLine(QLineF(left, y, right, y));
      painter.drawLine(QLineF(right - 4, y - 3, right, y));
      painter.drawLine(QLineF(right - 4, y + 3, right, y));
    } else if (edgeSpace) {
      // Whole pixels, so that it is the same in every look it is copied from.
      const int size = std::max(2, int(std::lround(metrics.xHeight() / 4)));
      const QRect dot(int(std::lround(box.center().x() - size / 2.0)),
                      int(std::lround(baseline - metrics.xHeight() / 2 - size / 2.0)), size, size);
      painter.fillRect(dot, painter.pen().color());
    } else {
      QPen dashed = painter.pen();
      dashed.setStyle(Qt::DotLine);
      painter.setPen(dashed);
      const qreal x = std::floor(box.center().x()) + 0.5;
      painter.drawLine(QLineF(x, baseline - metrics.ascent() * 0.8, x, baseline));
    }
  }
}

bool SampleLabel::copyMarked(QPainter& painter, const QRegion& dirty, const Piece& shown) const {
  // Nothing typed: Qt draws the text unclipped, as at the first paint, and
  // so does the label, without making the looks before a key needs them.
  const qsizetype pieceEnd = shown.start + shown.length;
  const bool nextInPiece = next_ >= shown.start && next_ < pieceEnd;
  const bool typedInPiece = next_ > shown.start;
  const bool wrongInPiece = wrong_ && nextInPiece;
  if (!typedInPiece && !wrongInPiece) return false;
  if (!oneRun_) return false;
  const std::optional<SampleLooks::Target> target = looks_.targetOf(painter, dirty);
  if (!target) return false;
  if (target->area.isEmpty()) return true;
  // Where the next character stands inside one, or next to a tab (an item
  // of its own, whose neighbours Qt does not draw into its marks), or in
  // the white space at the end, the marks are Qt's own to draw.
  if (boundaryBefore(next_) != next_) return false;
  const auto holdsTab = [&](qsizetype from, qsizetype to) {
    for (qsizetype i = std::max(from, shown.start); i < std::min(to, pieceEnd); ++i) {
      if (shown_.at(i) == u'\t') return true;
    }
    return false;
  };
  const qsizetype lastTyped = typedInPiece ? boundaryBefore(next_ - 1) : next_;
  const qsizetype afterNext = nextInPiece ? boundaryAfter(next_) : next_;
  if (typedInPiece && (lastTyped >= trailingSpaceFrom_ || holdsTab(lastTyped, afterNext))) {
    return false;
  }
  if (wrongInPiece && (next_ >= trailingSpaceFrom_ ||
                       holdsTab(boundaryBefore(next_ - 1), boundaryAfter(afterNext)))) {
    return false;
  }

  // Qt's marks cover the characters' cells out to whole pixels, each in
  // turn over the one before: the typed start, then the wrong character.
  const QRect typed =
      typedInPiece ? (cellAt(shown.start) | cellAt(lastTyped)).toAlignedRect() : QRect();
  const QRect wrong = wrongInPiece ? cellAt(next_).toAlignedRect() : QRect();
  const QTextLayout& layout = *viewLayout_;
  const SampleLooks::LaidOut laidOut{layout, viewOrigin_, shown.length,
                                     [&](QPainter& onLook, bool typedLook) {
                                       drawQuietMarks(onLook, shown, layout.lineAt(0), viewOrigin_,
                                                      typedLook ? pieceEnd : qsizetype(-1), -1);
                                     }};
  looks_.copy(painter, *target, laidOut, typed, wrong);
  return true;
}

void SampleLabel::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  relayOut();
}

void SampleLabel::changeEvent(QEvent* event) {
  QFrame::changeEvent(event);
  switch (event->type()) {
    case QEvent::FontChange:
      relayOut();
      break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      // Their colours are checked at each paint too; this lets the old ones go.
      looks_.forget();
      break;
    default:
      break;
  }
}

}  // namespace ui
