#pragma once

#include <QProxyStyle>

namespace history {

// The style of a table's header whose sort arrow points up over the
// smallest first and down over the largest first, as people read it in
// most programs. Qt hands a style the ascending order as SortDown, and
// Fusion and Breeze draw that pointing down on Linux; the arrow is drawn by
// the application's style still, told the other way round where it would
// point down for ascending.
class SortArrowStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit SortArrowStyle(QObject* parent = nullptr);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

 private:
  // Whether the application's style draws SortDown pointing down: found
  // from a drawing of it, the first time it is needed.
  bool flips() const;

  mutable int flips_ = -1;  // -1: not looked at yet
};

}  // namespace history
