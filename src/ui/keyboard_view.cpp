#include "ui/keyboard_view.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <array>
#include <utility>

namespace ui {
namespace {

// A key's width at the widget's preferred size, and the gap between keys, as
// a share of a key.
constexpr int kPreferredKeyPixels = 40;
constexpr double kGap = 0.08;
constexpr double kCorner = 0.12;

// The fingers' hues, around the colour wheel from the left pinky to the right
// one, so that neighbours differ; mixed lightly into the button colour, so
// that they follow the palette, light or dark.
constexpr std::array<int, 9> kFingerHues{0, 35, 60, 120, 0, 200, 240, 280, 320};
constexpr double kFingerTint = 0.28;

QColor mixed(const QColor& base, const QColor& tint, double share) {
  const auto mix = [share](double a, double b) { return a + (b - a) * share; };
  return QColor::fromRgbF(static_cast<float>(mix(base.redF(), tint.redF())),
                          static_cast<float>(mix(base.greenF(), tint.greenF())),
                          static_cast<float>(mix(base.blueF(), tint.blueF())));
}

// Heat: from the button colour for a key that is not weak, through orange, to
// red for the weakest.
QColor heatColour(const QColor& base, double weakness) {
  const QColor hot = QColor::fromHsv(static_cast<int>(40 * (1 - weakness)), 230, 230);
  return mixed(base, hot, 0.15 + 0.75 * weakness);
}

bool isLeftHand(Finger finger) {
  return finger < Finger::thumb;
}

Finger fingerOf(std::uint32_t keycode) {
  for (const KeyPlace& key : keyboardKeys()) {
    if (key.keycode == keycode) return key.finger;
  }
  return Finger::thumb;
}

}  // namespace

KeyboardView::KeyboardView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setFocusPolicy(Qt::NoFocus);
}

void KeyboardView::setCaps(std::map<std::uint32_t, Cap> caps) {
  caps_ = std::move(caps);
  update();
}

void KeyboardView::setNext(std::optional<Next> next) {
  if (next == next_) return;
  const std::optional<Next> before = std::exchange(next_, next);
  for (const KeyPlace& key : keyboardKeys()) {
    if (isLitBy(before, key) != isLitBy(next_, key)) {
      update(placeRect(key).toAlignedRect().adjusted(-1, -1, 1, 1));
    }
  }
}

void KeyboardView::setWeakness(std::map<std::uint32_t, double> weakness) {
  weakness_ = std::move(weakness);
  if (heatMap_) update();
}

void KeyboardView::setHeatMapShown(bool shown) {
  if (shown == heatMap_) return;
  heatMap_ = shown;
  update();
}

QSize KeyboardView::sizeHint() const {
  const int width = static_cast<int>(kKeyboardWidth * kPreferredKeyPixels);
  return {width, heightForWidth(width)};
}

int KeyboardView::heightForWidth(int width) const {
  return static_cast<int>(width * kKeyboardRows / kKeyboardWidth);
}

QRectF KeyboardView::placeRect(const KeyPlace& key) const {
  const double unit = std::min(width() / kKeyboardWidth, height() / double{kKeyboardRows});
  const QPointF origin((width() - unit * kKeyboardWidth) / 2,
                       (height() - unit * kKeyboardRows) / 2);
  const double gap = unit * kGap;
  return QRectF(origin.x() + key.x * unit + gap / 2, origin.y() + key.row * unit + gap / 2,
                key.width * unit - gap, unit - gap);
}

QRectF KeyboardView::keyRect(std::uint32_t keycode) const {
  for (const KeyPlace& key : keyboardKeys()) {
    if (key.keycode == keycode) return placeRect(key);
  }
  return {};
}

QColor KeyboardView::fingerColour(Finger finger) const {
  const QColor base = palette().color(QPalette::Button);
  const int hue = kFingerHues[static_cast<std::size_t>(finger)];
  if (finger == Finger::thumb) return base;
  return mixed(base, QColor::fromHsv(hue, 200, 220), kFingerTint);
}

bool KeyboardView::isLitBy(const std::optional<Next>& next, const KeyPlace& key) {
  if (!next) return false;
  switch (key.role) {
    case KeyRole::shift:
      // The Shift of the other hand, as touch typists hold it.
      return next->shift && isLeftHand(key.finger) != isLeftHand(fingerOf(next->keycode));
    case KeyRole::altGr:
      return next->altGr;
    default:
      return key.keycode == next->keycode;
  }
}

bool KeyboardView::isLit(const KeyPlace& key) const {
  return isLitBy(next_, key);
}

QColor KeyboardView::keyColour(const KeyPlace& key) const {
  if (isLit(key)) return palette().color(QPalette::Highlight);
  if (heatMap_) {
    const auto found = weakness_.find(key.keycode);
    return heatColour(palette().color(QPalette::Button),
                      found == weakness_.end() ? 0 : std::clamp(found->second, 0.0, 1.0));
  }
  return fingerColour(key.finger);
}

void KeyboardView::drawKey(QPainter& painter, const KeyPlace& key) const {
  const QRectF box = placeRect(key);
  const double corner = box.height() * kCorner;
  painter.setPen(palette().color(QPalette::Mid));
  painter.setBrush(keyColour(key));
  painter.drawRoundedRect(box, corner, corner);

  painter.setPen(palette().color(isLit(key) ? QPalette::HighlightedText : QPalette::ButtonText));
  const QRectF inner = box.adjusted(box.height() * 0.12, box.height() * 0.06, -box.height() * 0.12,
                                    -box.height() * 0.06);
  if (key.label) {
    // A word longer than its key in the language ("Umschalt" on the short
    // left Shift) is drawn smaller, to fit whole.
    const QString label = tr(key.label);
    const qreal wide = QFontMetricsF(painter.font()).horizontalAdvance(label);
    const QFont shown = painter.font();
    if (wide > inner.width()) {
      QFont smaller = shown;
      smaller.setPixelSize(std::max(1, static_cast<int>(shown.pixelSize() * inner.width() / wide)));
      painter.setFont(smaller);
    }
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, label);
    painter.setFont(shown);
    return;
  }
  const auto cap = caps_.find(key.keycode);
  if (cap == caps_.end()) return;
  const bool twoCharacters =
      !cap->second.shifted.isEmpty() && cap->second.shifted != cap->second.plain.toUpper();
  if (twoCharacters) {  // a digit or a sign: the shifted one above, as printed on keys
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, cap->second.shifted);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom, cap->second.plain);
  } else {  // a letter: its capital, as printed on keys
    painter.drawText(inner, Qt::AlignCenter, cap->second.plain.toUpper());
  }
}

void KeyboardView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setPixelSize(
      std::max(8, static_cast<int>(placeRect(keyboardKeys().front()).height() * 0.3)));
  painter.setFont(font);
  for (const KeyPlace& key : keyboardKeys()) {
    if (event->region().intersects(placeRect(key).toAlignedRect())) drawKey(painter, key);
  }
}

}  // namespace ui
