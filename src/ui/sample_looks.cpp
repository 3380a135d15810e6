#include "ui/sample_looks.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QRegion>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// How much of the text colour tints the typed part.
constexpr qreal kTypedTint = 0.18;

}  // namespace

QColor SampleLooks::typedBackground(const QPalette& palette) {
  const QColor window = palette.color(QPalette::Window);
  const QColor text = palette.color(QPalette::WindowText);
  const auto mix = [](int a, int b) { return int(std::lround(a + (b - a) * kTypedTint)); };
  return QColor(mix(window.red(), text.red()), mix(window.green(), text.green()),
                mix(window.blue(), text.blue()));
}

QTextCharFormat SampleLooks::markFormat(Look look, const QPalette& palette) {
  QTextCharFormat format;
  if (look == Look::typed) {
    format.setBackground(typedBackground(palette));
    format.setForeground(palette.color(QPalette::WindowText));
  } else if (look == Look::wrong) {
    format.setBackground(QColor(kWrongBackground));
    format.setForeground(palette.color(QPalette::BrightText));
    format.setFontUnderline(true);
  }
  return format;
}

bool SampleLooks::readsAsOneRun(const QString& drawn, bool rightToLeft) {
  QChar::Script script = QChar::Script_Common;
  for (const char32_t c : drawn.toUcs4()) {
    switch (QChar::direction(c)) {
      case QChar::DirL:
      case QChar::DirEN:
        if (rightToLeft) return false;
        break;
      case QChar::DirR:
      case QChar::DirAL:
        if (!rightToLeft) return false;
        break;
      case QChar::DirAN:
      case QChar::DirB:
      case QChar::DirLRE:
      case QChar::DirLRO:
      case QChar::DirRLE:
      case QChar::DirRLO:
      case QChar::DirPDF:
      case QChar::DirLRI:
      case QChar::DirRLI:
      case QChar::DirFSI:
      case QChar::DirPDI:
        return false;
      default:
        break;
    }
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Separator_Line || category == QChar::Separator_Paragraph ||
        c == QChar::ObjectReplacementCharacter) {
      return false;
    }
    // Qt gives marks and common characters the script of their neighbours.
    const QChar::Script own = QChar::script(c);
    if (own <= QChar::Script_Common || category == QChar::Mark_NonSpacing ||
        category == QChar::Mark_SpacingCombining || category == QChar::Mark_Enclosing) {
      continue;
    }
    if (script != QChar::Script_Common && own != script) return false;
    script = own;
  }
  return true;
}

qsizetype SampleLooks::trailingSpaceStart(const QString& drawn) {
  qsizetype start = drawn.size();
  while (start > 0 && drawn.at(start - 1).isSpace()) --start;
  return start;
}

std::optional<QRgb> SampleLooks::groundColour() const {
  // The label fills no background of its own: what shows under it is the
  // nearest widget's that does, or the window's.
  const QWidget* widget = &label_;
  while (!widget->autoFillBackground() && !widget->isWindow()) widget = widget->parentWidget();
  if (widget->testAttribute(Qt::WA_StyleSheet) ||
      (!widget->autoFillBackground() && (widget->testAttribute(Qt::WA_TranslucentBackground) ||
                                         widget->testAttribute(Qt::WA_NoSystemBackground)))) {
    return std::nullopt;
  }
  const QBrush& brush = widget->palette().brush(
      widget->autoFillBackground() ? widget->backgroundRole() : QPalette::Window);
  if (brush.style() != Qt::SolidPattern || !brush.isOpaque()) return std::nullopt;
  return brush.color().rgba();
}

std::optional<SampleLooks::Target> SampleLooks::targetOf(const QPainter& painter,
                                                         const QRegion& dirty) const {
  // A copy is the same drawing only at whole device pixels.
  const QPaintDevice* device = painter.paintEngine()->paintDevice();
  if (device == nullptr || device->devType() != QInternal::Image) return std::nullopt;
  const QImage& image = *static_cast<const QImage*>(device);
  Target target;
  target.ratio = image.devicePixelRatio();
  const QTransform transform = painter.deviceTransform();
  if (target.ratio < 1 || target.ratio != std::floor(target.ratio) ||
      transform.type() > QTransform::TxScale || transform.m11() != target.ratio ||
      transform.m22() != target.ratio || transform.dx() != std::floor(transform.dx()) ||
      transform.dy() != std::floor(transform.dy())) {
    return std::nullopt;
  }
  // The looks are drawn on the one colour the widgets under the label fill
  // it with, and a copy is the same only where that is what lies under it
  // now: the window's on the screen, the label's own when it is grabbed.
  const QRect box = label_.contentsRect();
  const std::optional<QRgb> ground = groundColour();
  if (!ground) return std::nullopt;
  const auto under = std::find_if(dirty.begin(), dirty.end(),
                                  [&](const QRect& part) { return part.intersects(box); });
  if (under == dirty.end()) return target;
  const QPoint probe = transform.map(QPointF((*under & box).topLeft())).toPoint();
  if (!image.rect().contains(probe) || image.pixel(probe) != *ground) return std::nullopt;
  target.format = image.format();
  target.ground = *ground;
  target.area = dirty.boundingRect() & box;
  return target;
}

void SampleLooks::copy(QPainter& painter, const Target& target, const LaidOut& shown,
                       const QRect& typed, const QRect& wrong) {
  Key key;
  key.ratio = target.ratio;
  key.format = target.format;
  key.ground = target.ground;
  const QPalette& colours = label_.palette();
  key.window = colours.color(QPalette::Window).rgba();
  key.text = colours.color(QPalette::WindowText).rgba();
  key.placeholder = colours.color(QPalette::PlaceholderText).rgba();
  key.bright = colours.color(QPalette::BrightText).rgba();
  if (key != key_) {
    key_ = key;
    forget();
  }

  const QRect box = label_.contentsRect();
  const auto copyLook = [&](Look look, const QRect& part) {
    if (part.isEmpty()) return;
    painter.drawImage(QRectF(part), lookImage(look, shown),
                      QRectF(QPointF(part.topLeft() - box.topLeft()) * key.ratio,
                             QSizeF(part.size()) * key.ratio));
  };
  copyLook(Look::plain, target.area);
  copyLook(Look::typed, typed & target.area);
  copyLook(Look::wrong, wrong & target.area);
}

void SampleLooks::forget() {
  for (QImage& image : looks_) image = QImage();
}

const QImage& SampleLooks::lookImage(Look look, const LaidOut& shown) {
  QImage& image = looks_[int(look)];
  if (!image.isNull()) return image;
  const QRect box = label_.contentsRect();
  const QPalette& palette = label_.palette();
  image = QImage(box.size() * key_.ratio, key_.format);
  image.setDevicePixelRatio(key_.ratio);
  // Qt fills a mark's cells and draws the text over them in its colour,
  // whole items at a time, clipped to the cells: for the typed look the
  // same as drawing all of it over the tint, inside any of them.
  image.fill(look == Look::typed ? typedBackground(palette) : QColor::fromRgba(key_.ground));
  QPainter painter(&image);
  // As a widget's own painter starts.
  painter.setPen(QPen(palette.brush(label_.foregroundRole()), 1));
  painter.setBackground(palette.brush(label_.backgroundRole()));
  painter.setFont(label_.font());
  painter.translate(-QPointF(box.topLeft()));
  const QTextLayout& layout = shown.layout;
  const QPointF origin = shown.origin;
  if (look == Look::plain) {
    // With a mark in it, Qt draws the rest of the text clipped to the
    // layout's bounds, as a path: so does this, an edge cut in two so that
    // it is no rectangle, which Qt would round to whole pixels.
    QRectF bounds = layout.boundingRect().translated(origin);
    bounds.setRight(std::max(bounds.right(), qreal(box.right()) + 2));
    QPainterPath clip;
    clip.moveTo(bounds.topLeft());
    clip.lineTo((bounds.left() + bounds.right()) / 2, bounds.top());
    clip.lineTo(bounds.topRight());
    clip.lineTo(bounds.bottomRight());
    clip.lineTo(bounds.bottomLeft());
    clip.closeSubpath();
    painter.save();
    painter.setClipPath(clip);
    layout.draw(&painter, origin);
    painter.restore();
    shown.drawQuietMarks(painter, false);
  } else if (look == Look::typed) {
    painter.setPen(QPen(palette.brush(QPalette::WindowText), 1));
    layout.draw(&painter, origin);
    shown.drawQuietMarks(painter, true);
  } else {
    layout.draw(&painter, origin, {{0, int(shown.length), markFormat(look, palette)}});
    shown.drawQuietMarks(painter, true);
  }
  return image;
}

}  // namespace ui
