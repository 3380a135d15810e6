#pragma once

#include <QFrame>
#include <QString>
#include <string>
#include <string_view>

class QPaintEvent;
class QResizeEvent;
class QTextLayout;

namespace ui {

// The label that shows the sample, in a sunken box that keeps its size, on
// one line and drawn as it must be typed: every "&" as it is, a tab as a gap
// with an arrow. A sample that fits is centred; a longer one shows the part
// around the next character to type and moves on in steps of a third of the
// box as the user types. What the user typed is marked: the matching start
// highlighted, the first wrong character on red and underlined. Never takes
// the focus.
class SampleLabel : public QFrame {
 public:
  explicit SampleLabel(QWidget* parent = nullptr);

  // The text as local bytes.
  const std::string& text() const { return text_; }
  // Ends at the first NUL; changes nothing when the text is the same.
  // Clears the marks. Taken by value, so that a sample of many megabytes can
  // be moved in, not copied.
  void setText(std::string text);
  // The input as local bytes: marks how far it matches the text and keeps
  // the next character to type in view.
  void setTyped(std::string_view typed);

  // What the label shows, as indices into shownText(), the text as drawn.
  const QString& shownText() const { return shown_; }
  // The next character to type: the first one the input does not match.
  qsizetype nextIndex() const { return next_; }
  // Whether the input goes on past the matching start, so that the next
  // character is marked wrong (or, past the end of the text, the end).
  bool wrongAtNext() const { return wrong_; }
  // The first character in view and the end of those wholly in view.
  std::pair<qsizetype, qsizetype> visibleRange() const;
  // The box of a character in widget coordinates; empty when out of view.
  QRect characterRect(qsizetype index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The drawn part of the text, laid out on one line, and where it starts.
  struct Piece {
    qsizetype start = 0;
    qsizetype length = 0;
    QPointF origin;
  };
  Piece piece() const;
  void layOut(QTextLayout& layout, const Piece& piece) const;
  // After a change of the text, the size or the font.
  void relayOut();
  // Moves the view when the next character would leave the part a reader
  // can follow.
  void follow();
  // The start of the view that puts index at most leftWidth from the left
  // edge.
  qsizetype startPlacing(qsizetype index, qreal leftWidth) const;
  qreal characterAdvance(qsizetype index) const;
  // Characters enough to fill the box, whatever their widths.
  qsizetype pieceLength() const;

  std::string text_;
  QString shown_;
  bool fits_ = true;
  qsizetype viewStart_ = 0;
  qsizetype next_ = 0;
  bool wrong_ = false;
};

}  // namespace ui
