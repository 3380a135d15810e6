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
// drawn at the right of the widget in the window text colour on the
// window's own background. Each digit is laid out on its own and every
// other run of text whole, once, and kept: a new figure is drawn from them
// without laying any text out again, and only the runs that differ are
// drawn again, where a QLabel lays out and draws its whole text at every
// change (BENCHMARKS.md has the figures). A right-to-left text has its runs
// drawn from the right, its numbers still left to right.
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
    QStaticText text;
    qreal width = 0;
  };
  // A run where it is drawn.
  struct Placed {
    QString piece;
    QStaticText text;
    qreal x = 0;
    qreal width = 0;
  };
  // The run laid out for piece, laid out now if it was not yet.
  const Run& run(const QString& piece);
  // Calls each(piece, run) for each of text's runs, in the order they are drawn.
  template <typename Each>
  void forEachRun(const QString& text, Each each);
  // text's runs, placed at the right of the widget.
  QList<Placed> place(const QString& text);
  QRect rectOf(const Placed& placed) const;

  QString text_;
  QList<Placed> placed_;
  QHash<QString, Run> runs_;
};

}  // namespace ui
