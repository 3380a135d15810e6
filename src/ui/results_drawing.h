#pragma once

#include <QHeaderView>
#include <QStyledItemDelegate>

namespace ui {

// Draws a cell's text left-aligned 2 px in from its left and top edges,
// clipped, and the view's current cell in the highlight colours whether or
// not the list has the focus.
class ResultsCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit ResultsCellDelegate(QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The title row, its titles placed like the cells' text.
class ResultsTitleRow : public QHeaderView {
  Q_OBJECT

 public:
  explicit ResultsTitleRow(QWidget* parent = nullptr);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  // The row's height is fixed and its sections are sized by hand, so the
  // titles are never measured: Qt would measure them in bold, loading a
  // face that nothing draws with.
  QSize sectionSizeFromContents(int logicalIndex) const override;
};

}  // namespace ui
