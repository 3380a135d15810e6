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
constexpr qsizetype kMostRuns = 64;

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
    if (i < placed.size() && i < placed_.size() && placed[i].piece == placed_[i].piece &&
        placed[i].x == placed_[i].x) {
      continue;
    }
    if (i < placed_.size()) changed |= rectOf(placed_[i]);
    if (i < placed.size()) changed |= rectOf(placed[i]);
  }
  placed_ = std::move(placed);
  if (!changed.isEmpty()) update(changed);
}

int FigureLabel::textWidth(const QString& text) {
  qreal width = 0;
  forEachRun(text, [&width](const QString&, const Run& each) { width += each.width; });
  return static_cast<int>(std::ceil(width));
}

const FigureLabel::Run& FigureLabel::run(const QString& piece) {
  auto found = runs_.find(piece);
  if (found != runs_.end()) return *found;
  if (runs_.size() >= kMostRuns) runs_.clear();
  Run laidOut{QStaticText(piece), QFontMetricsF(font()).horizontalAdvance(piece)};
  laidOut.text.setTextFormat(Qt::PlainText);
  laidOut.text.prepare(QTransform(), font());
  return *runs_.insert(piece, laidOut);
}

template <typename Each>
void FigureLabel::forEachRun(const QString& text, Each each) {
  // Runs in the text's order: a number (digits, and a point or a comma
  // between two of them) or the text up to the next one.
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
  for (const Piece& piece : pieces) {
    const qsizetype step = piece.number ? 1 : piece.length;
    for (qsizetype i = piece.start; i < piece.start + piece.length; i += step) {
      const QString part = text.mid(i, step);
      each(part, run(part));
    }
  }
}

QList<FigureLabel::Placed> FigureLabel::place(const QString& text) {
  QList<Placed> placed;
  const QRect area = contentsRect();
  qreal x = area.x() + area.width() - textWidth(text);
  forEachRun(text, [&](const QString& piece, const Run& each) {
    placed.append({piece, each.text, x, each.width});
    x += each.width;
  });
  return placed;
}

QRect FigureLabel::rectOf(const Placed& placed) const {
  return QRectF(placed.x, 0, placed.width, height()).toAlignedRect();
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
      painter.drawStaticText(QPointF(each.x, top), each.text);
    }
  }
}

void FigureLabel::resizeEvent(QResizeEvent* event) {
  placed_ = place(text_);
  QWidget::resizeEvent(event);
}

void FigureLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) {
    runs_.clear();
    placed_ = place(text_);
  }
  QWidget::changeEvent(event);
}

}  // namespace ui
