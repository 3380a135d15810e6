#include "ui/results_drawing.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPen>

namespace ui {
namespace {

constexpr int kTextInset = 2;
constexpr int kFocusInset = 1;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// Clips rather than elides, as a grid does.
void drawCellText(QPainter* painter, const QRect& cell, const QString& text) {
  painter->save();
  painter->setClipRect(cell, Qt::IntersectClip);
  painter->drawText(cell.adjusted(kTextInset, kTextInset, 0, 0), kTextFlags, text);
  painter->restore();
}

}  // namespace

ResultsCellDelegate::ResultsCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void ResultsCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  const bool current = view != nullptr && view->currentIndex() == index;
  const bool enabled = option.state & QStyle::State_Enabled;
  // The input box holds the focus most of the time; the current cell must
  // still stand out then, so the highlight never fades to the inactive colours.
  const QPalette::ColorGroup group = enabled ? QPalette::Active : QPalette::Disabled;

  painter->save();
  if (current) painter->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
  painter->setPen(
      option.palette.color(group, current ? QPalette::HighlightedText : QPalette::Text));
  painter->setFont(option.font);
  drawCellText(painter, option.rect, index.data(Qt::DisplayRole).toString());
  // Shows that the keys now go to the list.
  if (current && view->hasFocus()) {
    painter->setPen(QPen(option.palette.color(group, QPalette::HighlightedText), 1, Qt::DotLine));
    painter->drawRect(
        option.rect.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
  }
  painter->restore();
}

ResultsTitleRow::ResultsTitleRow(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void ResultsTitleRow::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  QStyleOptionHeader section;
  initStyleOption(&section);
  section.rect = rect;
  section.section = logicalIndex;
  style()->drawControl(QStyle::CE_HeaderSection, &section, painter, this);

  painter->setPen(palette().color(QPalette::ButtonText));
  drawCellText(painter, rect, model()->headerData(logicalIndex, orientation()).toString());
}

QSize ResultsTitleRow::sectionSizeFromContents(int logicalIndex) const {
  return {sectionSize(logicalIndex), minimumHeight()};
}

}  // namespace ui
