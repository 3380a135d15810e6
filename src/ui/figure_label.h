#pragma once

#include <QHash>
#include <QList>
#include <QStaticText>
#include <QString>
#include <QWidget>

class QEvent;
class QPaintEvent;
class QResizeEvent;

namespace ui {

// A short text that changes at every key, such as a speed ("· 42 WPM"),
// drawn from the left of the widget (the right of a right-to-left one) in
// the window text colour on the window's own background. Each digit is laid out on its own and
// every other run of text whole, once, and kept: a new figure is drawn from them without laying any
// text out again, and only the runs that differ are drawn again, where a QLabel lays out and draws
// its whole text at every change (BENCHMARKS.md has the figures). Each run takes whole pixels, its
// advance rounded up, so that one is drawn again without its neighbours. A
// right-to-left text has its runs drawn from the right, its numbers still
// left to right.
class FigureLabel : public QWidget {
  Q_OBJECT

 public:
  explicit FigureLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  // The width a text takes, for a widget sized to the widest it shows.
  int textWidth(const QString& text);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct Run {
    QString piece;
    QStaticText text;
    int width = 0;
  };
  // A run where it is drawn.
  struct Placed {
    Run run;
    int x = 0;
  };
  // The run laid out for a digit or a piece of other text, laid out now if
  // it was not yet; found without making a string where it can be.
  const Run& digitRun(QChar digit);
  Run textRun(QStringView piece, qsizetype index) const;
  Run laidOut(const QString& piece) const;
  // text's runs in the order they are drawn: each digit of a number (and a
  // point or a comma between two digits) on its own, the rest whole.
  QList<Run> runsOf(const QString& text);
  // text's runs, placed from the start of the widget.
  QList<Placed> place(const QString& text);
  QRect rectOf(const Placed& placed) const;

  QString text_;
  QList<Placed> placed_;
  QHash<char16_t, Run> digits_;
  mutable QHash<QString, Run> pieces_;
};

}  // namespace ui
