#include "ui/figure_label.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {
namespace {

// Texts such as a speed's have a handful of runs; a label told ever new
// words starts its store afresh rather than grow it.
constexpr qsizetype kMostPieces = 64;

}  // namespace

FigureLabel::FigureLabel(QWidget* parent) : QWidget(parent) {
  // It draws all of itself, so neither the menu bar nor anything else under
  // it is drawn again with it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

void FigureLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setAccessibleName(text);
  QList<Placed> placed = place(text);
  // A run at the same place as before with the same text is left as it is
  // drawn: a new figure of as many digits draws the digits that changed.
  QRect changed;
  for (qsizetype i = 0; i < std::max(placed.size(), placed_.size()); ++i) {
    if (i < placed.size() && i < placed_.size() && placed[i].x == placed_[i].x &&
        placed[i].run.piece == placed_[i].run.piece) {
      continue;
    }
    if (i < placed_.size()) changed |= rectOf(placed_[i]);
    if (i < placed.size()) changed |= rectOf(placed[i]);
  }
  placed_ = std::move(placed);
  if (!changed.isEmpty()) update(changed);
}

int FigureLabel::textWidth(const QString& text) {
  int width = 0;
  for (const Run& each : runsOf(text)) width += each.width;
  return width;
}

FigureLabel::Run FigureLabel::laidOut(const QString& piece) const {
  Run run{piece, QStaticText(piece),
          static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(piece)))};
  run.text.setTextFormat(Qt::PlainText);
  run.text.prepare(QTransform(), font());
  return run;
}

const FigureLabel::Run& FigureLabel::digitRun(QChar digit) {
  Run& run = digits_[digit.unicode()];
  if (run.piece.isEmpty()) run = laidOut(QString(digit));
  return run;
}

FigureLabel::Run FigureLabel::textRun(QStringView piece, qsizetype index) const {
  // Mostly the same words as the text before, at the same place.
  if (index < placed_.size() && placed_[index].run.piece == piece) return placed_[index].run;
  const QString key = piece.toString();
  if (pieces_.size() >= kMostPieces && !pieces_.contains(key)) pieces_.clear();
  Run& run = pieces_[key];
  if (run.piece.isEmpty()) run = laidOut(key);
  return run;
}

QList<FigureLabel::Run> FigureLabel::runsOf(const QString& text) {
  struct Piece {
    qsizetype start;
    qsizetype length;
    bool number;
  };
  QVarLengthArray<Piece, 8> pieces;
  const qsizetype size = text.size();
  const auto digitAt = [&](qsizetype i) { return i >= 0 && i < size && text.at(i).isDigit(); };
  for (qsizetype at = 0; at < size;) {
    qsizetype end = at + 1;
    const bool number = digitAt(at);
    if (number) {
      while (end < size &&
             (digitAt(end) || ((text.at(end) == u'.' || text.at(end) == u',') && digitAt(end + 1))))
        ++end;
    } else {
      while (end < size && !digitAt(end)) ++end;
    }
    pieces.append({at, end - at, number});
    at = end;
  }
  // Right to left, the runs go from the right; a number reads left to right.
  if (text.isRightToLeft()) std::reverse(pieces.begin(), pieces.end());
  QList<Run> runs;
  runs.reserve(size);
  for (const Piece& piece : pieces) {
    if (!piece.number) {
      runs.append(textRun(QStringView(text).mid(piece.start, piece.length), runs.size()));
      continue;
    }
    for (qsizetype i = piece.start; i < piece.start + piece.length; ++i) {
      runs.append(digitRun(text.at(i)));
    }
  }
  return runs;
}

QList<FigureLabel::Placed> FigureLabel::place(const QString& text) {
  const QList<Run> runs = runsOf(text);
  int width = 0;
  for (const Run& each : runs) width += each.width;
  const QRect area = contentsRect();
  // Where the text begins reading: a figure that grows by a digit moves
  // what follows it, and nothing before.
  int x = text.isRightToLeft() ? area.x() + area.width() - width : area.x();
  QList<Placed> placed;
  placed.reserve(runs.size());
  for (const Run& each : runs) {
    placed.append({each, x});
    x += each.width;
  }
  return placed;
}

QRect FigureLabel::rectOf(const Placed& placed) const {
  return QRect(placed.x, 0, placed.run.width, height());
}

void FigureLabel::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), palette().window());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.setFont(font());
  const QRect area = contentsRect();
  const qreal top = area.top() + (area.height() - QFontMetricsF(font()).height()) / 2;
  for (const Placed& each : placed_) {
    if (rectOf(each).intersects(event->rect())) {
      painter.drawStaticText(QPointF(each.x, top), each.run.text);
    }
  }
}

void FigureLabel::resizeEvent(QResizeEvent* event) {
  placed_ = place(text_);
  QWidget::resizeEvent(event);
}

void FigureLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    digits_.clear();
    pieces_.clear();
    placed_.clear();
    placed_ = place(text_);
  }
  QWidget::changeEvent(event);
}

}  // namespace ui
