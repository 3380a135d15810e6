#include "history/sort_arrow_style.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QStyleOptionHeader>
#include <algorithm>

namespace history {
namespace {

// Big enough for any style's arrow to show which way it points.
constexpr int kProbeSize = 32;

}  // namespace

SortArrowStyle::SortArrowStyle(QObject* parent) : QProxyStyle() {
  setParent(parent);
}

bool SortArrowStyle::flips() const {
  if (flips_ >= 0) return flips_ == 1;
  QImage probe(kProbeSize, kProbeSize, QImage::Format_ARGB32_Premultiplied);
  probe.fill(Qt::transparent);
  {
    QPainter painter(&probe);
    QStyleOptionHeader option;
    option.rect = probe.rect();
    option.sortIndicator = QStyleOptionHeader::SortDown;
    option.state = State_Enabled;
    QProxyStyle::drawPrimitive(PE_IndicatorHeaderArrow, &option, &painter);
  }
  // An arrow pointing down has more of its ink above its own middle than
  // below it (where it is drawn in the rect says nothing: styles shift it).
  QList<qint64> rows(kProbeSize, 0);
  for (int y = 0; y < kProbeSize; ++y) {
    for (int x = 0; x < kProbeSize; ++x) rows[y] += qAlpha(probe.pixel(x, y));
  }
  const auto inked = [](qint64 ink) { return ink > 0; };
  const auto first = std::find_if(rows.begin(), rows.end(), inked);
  const auto last = std::find_if(rows.rbegin(), rows.rend(), inked);
  qint64 upper = 0, lower = 0;
  if (first != rows.end()) {
    const qsizetype top = first - rows.begin();
    const qsizetype bottom = kProbeSize - 1 - (last - rows.rbegin());
    for (qsizetype y = top; y <= bottom; ++y) {
      // Twice the distance from the middle, so an odd height splits evenly.
      const qsizetype fromMiddle = 2 * y - (top + bottom);
      (fromMiddle < 0 ? upper : lower) += fromMiddle == 0 ? 0 : rows[y];
    }
  }
  flips_ = upper > lower ? 1 : 0;
  return flips_ == 1;
}

void SortArrowStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                   QPainter* painter, const QWidget* widget) const {
  const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
  if (element != PE_IndicatorHeaderArrow || !header ||
      header->sortIndicator == QStyleOptionHeader::None || !flips()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QStyleOptionHeader turned(*header);
  turned.sortIndicator = header->sortIndicator == QStyleOptionHeader::SortDown
                             ? QStyleOptionHeader::SortUp
                             : QStyleOptionHeader::SortDown;
  QProxyStyle::drawPrimitive(element, &turned, painter, widget);
}

}  // namespace history
