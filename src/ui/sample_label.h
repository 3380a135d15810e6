#pragma once

#include <QColor>
#include <QFrame>
#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/input_text.h"
#include "ui/sample_looks.h"

class QPaintEvent;
class QPainter;
class QPalette;
class QRegion;
class QResizeEvent;
class QTextLayout;
class QTextLine;

namespace ui {

// The label that shows the sample, in a sunken box that keeps its size, on
// one line and drawn as it must be typed: every "&" as it is, a tab as a gap
// with an arrow, a character that shows as nothing (a zero-width space, a
// direction mark, a byte-order mark) as a quiet dashed line, a space at
// either end of the line with a quiet dot. A sample that
// fits is centred; a longer one shows the part around the next character to
// type, from the start of the line (the right end of a right-to-left one),
// and moves on in steps of a third of the box as the user types. What the
// user typed is marked: the matching start tinted, the first wrong character
// on red and underlined, the next one to type underlined by a bar. Never
// takes the focus.
class SampleLabel : public QFrame {
  Q_OBJECT

 public:
  explicit SampleLabel(QWidget* parent = nullptr);
  ~SampleLabel() override;

  // The text as local bytes, which the label decodes and does not keep: the
  // sample's bytes are the run's. Clears the marks.
  void setText(std::string_view text);
  // How far the input matches the text, in characters as the run counts
  // them: marks it and keeps the next character to type in view.
  void setTyped(const trial::InputMatch& match);

  // What the label shows, as indices into shownText(), the text as decoded.
  const QString& shownText() const { return shown_; }
  // The next character to type: the first one the input does not match.
  qsizetype nextIndex() const { return next_; }
  // Whether the input goes on past the matching start, so that the next
  // character is marked wrong (or, past the end of the text, the end).
  bool wrongAtNext() const { return wrong_; }
  // The first character in view and the end of those wholly in view, in
  // the order of the text; both on character (grapheme) boundaries.
  std::pair<qsizetype, qsizetype> visibleRange() const;
  // The box of a character in widget coordinates; empty when out of view.
  QRect characterRect(qsizetype index) const;

  // The background of the typed part: the text colour over the window's,
  // lightly, so that it never looks like a selection.
  static QColor typedBackground(const QPalette& palette);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The drawn part of the text, laid out on one line, and where the line's
  // x = 0 stands in the widget.
  struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
    QPointF origin;
  };
  Piece piece() const;
  // The piece in view, laid out once and kept until the view moves or the
  // text, the font or the size change: a key that moves no view lays
  // nothing out.
  const QTextLayout& viewLayout(const Piece& shown) const;
  // What a change of the next character and its mark repaints: the cells
  // from the first to the last character whose marks changed, and a
  // character's width either side for glyphs that reach past their cells;
  // the whole label when that is more than a few characters.
  QRect changedRect(qsizetype first, qsizetype last) const;
  QPointF lineOrigin(const Piece& shown, const QTextLine& line) const;
  // The box of the characters [index, end) of the piece, in the widget.
  QRectF cellOf(const QTextLine& line, QPointF origin, const Piece& shown, qsizetype index,
                qsizetype end) const;
  // cellOf() of the character at index of the piece in view, kept with its
  // layout: a key asks for the same few cells again and again.
  QRectF cellAt(qsizetype index) const;

  // The marks drawn by Qt's text layout over the whole piece, clipped to
  // what the event repaints; then the tabs' and the invisible characters'
  // quiet marks.
  void drawMarked(QPainter& painter, const Piece& shown, const QTextLayout& layout,
                  QPointF origin) const;
  // The quiet marks, in the text colour for the characters before
  // typedEnd and at wrongAt, else in the placeholder's.
  void drawQuietMarks(QPainter& painter, const Piece& shown, const QTextLine& line, QPointF origin,
                      qsizetype typedEnd, qsizetype wrongAt) const;
  // The same drawing as drawMarked() makes, copied from the piece drawn
  // once in each look; false, having drawn nothing, where a copy would not
  // be the same to the pixel.
  bool copyMarked(QPainter& painter, const QRegion& dirty, const Piece& shown) const;
  // Lays out [start, start + length) as drawn, its tab stops counted from
  // startX, the distance of start from the text's start.
  void layOut(QTextLayout& layout, qsizetype start, qsizetype length, qreal startX) const;
  // After a change of the text, the size or the font.
  void relayOut();
  // Moves the view when the next character would leave the part a reader
  // can follow.
  void follow();
  void setViewStart(qsizetype start);
  // The earliest character boundary from which index lies at most
  // leftWidth on, looking back no further than a piece.
  qsizetype startPlacing(qsizetype index, qreal leftWidth) const;
  // Characters enough to fill the box, whatever their widths; counted again
  // with the layout.
  qsizetype pieceLength() const;
  qsizetype countPieceLength() const;
  // The character boundary at or before index, and the one after it.
  qsizetype boundaryBefore(qsizetype index) const;
  qsizetype boundaryAfter(qsizetype index) const;
  // How far a cursor position of a laid-out piece is from its start, in the
  // direction the line is read.
  qreal onward(const QTextLayout& layout, qsizetype inPiece) const;
  // onward() in the piece in view, from its cursor positions, each kept
  // with its layout once asked for.
  qreal viewOnward(qsizetype inPiece) const;
  qreal viewCursorX(qsizetype inPiece) const;
  qreal tabDistance() const;

  QString shown_;
  bool rightToLeft_ = false;
  bool hasTabs_ = false;
  // The white space at the start of the text ends here, and that at its
  // end starts here; each space in them is marked.
  qsizetype leadingBlankEnd_ = 0;
  qsizetype trailingBlankStart_ = 0;
  bool fits_ = true;
  qsizetype viewStart_ = 0;
  qsizetype next_ = 0;
  std::size_t nextCharacter_ = 0;  // next_ in characters
  bool wrong_ = false;
  bool typing_ = false;  // the input is not empty
  // Distances from the text's start of view starts met so far, so that the
  // tab stops in view stand where they stand in the input box.
  std::map<qsizetype, qreal> startXs_{{0, 0}};
  // The view starts that bring the end of the text to the far edge, and
  // to a third of the box beyond it, once asked for.
  std::optional<std::pair<qsizetype, qsizetype>> endStarts_;
  mutable qsizetype pieceLength_ = 0;   // 0 until counted
  mutable std::optional<Piece> piece_;  // piece() of the view start it names
  mutable std::unique_ptr<QTextLayout> viewLayout_;
  mutable Piece laidOut_;
  // Of the piece laid out: its cells as far as asked for (null until then),
  // whether all of it reads in the line's direction in one run of a single
  // script, so that its cells follow one another and Qt draws them as one
  // item between tabs, and where the white space at its end starts, which
  // Qt leaves out of every mark.
  mutable std::vector<QRectF> cells_;
  mutable std::vector<qreal> cursorXs_;
  mutable QPointF viewOrigin_;  // lineOrigin() of the piece
  mutable bool oneRun_ = false;
  mutable qsizetype trailingSpaceFrom_ = 0;
  // The piece in view drawn once in each look, for a key to copy from.
  mutable SampleLooks looks_{*this};
};

}  // namespace ui
