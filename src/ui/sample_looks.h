#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QTextCharFormat>
#include <functional>
#include <optional>

class QPainter;
class QPalette;
class QRegion;
class QTextLayout;
class QWidget;

namespace ui {

// The sample label's piece in view drawn once in each look (plain, typed,
// wrong), so that a key copies the cells it changed from those images, not
// lays out and draws the text again. Knows what it drew them with, and
// draws them again when that changes. The label decides which cells take
// which look.
class SampleLooks {
 public:
  enum class Look { plain, typed, wrong };

  // The error mark: red with light text, also underlined, so that it shows
  // without colour.
  static constexpr QRgb kWrongBackground = 0xFFD01010;
  // The background of the typed part: the text colour over the window's,
  // lightly, so that it never looks like a selection.
  static QColor typedBackground(const QPalette& palette);
  static QTextCharFormat markFormat(Look look, const QPalette& palette);

  // Whether Qt lays the drawn text out in the line's own direction and in one
  // script, so that its characters stand one after the other in the order of
  // the text and every stretch between tabs is one item of Qt's, drawn whole
  // with any mark it holds. Conservative: a digit in a right-to-left line, a
  // second script or an explicit direction says no.
  static bool readsAsOneRun(const QString& drawn, bool rightToLeft);
  // Where the white space at the end of the drawn text starts, which Qt
  // counts as no part of the line's text: it is in no mark.
  static qsizetype trailingSpaceStart(const QString& drawn);

  // The looks of the piece in view of label, which they are drawn as.
  explicit SampleLooks(const QWidget& label) : label_(label) {}

  // The piece in view as the label lays it out: where the line's x = 0
  // stands, and its quiet marks, in the text colour when typed.
  struct LaidOut {
    const QTextLayout& layout;
    QPointF origin;
    qsizetype length = 0;
    std::function<void(QPainter&, bool typed)> drawQuietMarks;
  };

  // A paint the looks can be copied into: its device's pixel ratio and
  // format, the colour under the label, and the part of the box it
  // repaints, empty when it repaints none of it.
  struct Target {
    qreal ratio = 0;
    QImage::Format format = QImage::Format_Invalid;
    QRgb ground = 0;
    QRect area;
  };
  // Where painter draws at whole device pixels, on the one colour the
  // looks are drawn on; else nothing, and a copy would not be the same.
  std::optional<Target> targetOf(const QPainter& painter, const QRegion& dirty) const;
  // Copies the plain look over the target's area, then the typed look over
  // typed and the wrong one over wrong, each in turn over the one before,
  // as Qt draws its marks.
  void copy(QPainter& painter, const Target& target, const LaidOut& shown, const QRect& typed,
            const QRect& wrong);
  // After a change of the piece in view, its layout or its colours.
  void forget();

 private:
  // The piece drawn in each look, and what they were drawn with; the ground
  // is the colour the widgets under the label fill it with.
  struct Key {
    qreal ratio = 0;
    QImage::Format format = QImage::Format_Invalid;
    QRgb ground = 0;
    QRgb window = 0;
    QRgb text = 0;
    QRgb placeholder = 0;
    QRgb bright = 0;
    bool operator==(const Key&) const = default;
  };

  // The colour the widgets under the label fill it with, when it is one.
  std::optional<QRgb> groundColour() const;
  // The piece in view as it looks with every character in one look, the
  // size of the box at the device's pixel ratio.
  const QImage& lookImage(Look look, const LaidOut& shown);

  const QWidget& label_;
  Key key_;
  QImage looks_[3];
};

}  // namespace ui
