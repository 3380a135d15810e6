// The two labels of the menu bar's corner: the figure drawn from its runs
// as the whole text would be drawn, repainted only when it changes; the
// label that shortens its text to its width and keeps it whole to read.

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QStaticText>
#include <QTest>

#include "ui/elided_label.h"
#include "ui/figure_label.h"

namespace {

class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++paints;
      region = static_cast<QPaintEvent*>(event)->region();
    }
    return false;
  }
  int paints = 0;
  QRegion region;  // of the last paint
};

QImage drawn(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class CornerLabelsTest : public QObject {
  Q_OBJECT

 private slots:
  void figureIsDrawnAsItsWholeText_data();
  void figureIsDrawnAsItsWholeText();
  void figureRepaintsOnlyWhatChanges();
  void longTextIsShortenedToTheLabel();
};

void CornerLabelsTest::figureIsDrawnAsItsWholeText_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("running") << QStringLiteral(" · 42 WPM");
  QTest::newRow("completed") << QStringLiteral(" · 57.4 WPM, 96 %");
  QTest::newRow("a comma for the point") << QStringLiteral(" · 57,4 WPM, 100 %");
  // Its runs from the right, the number still left to right.
  QTest::newRow("right to left") << QStringLiteral(" · 42 מילים בדקה");
}

// Right-aligned on the window's background in the window text colour, as
// the text is drawn laid out in one piece.
void CornerLabelsTest::figureIsDrawnAsItsWholeText() {
  QFETCH(QString, text);
  ui::FigureLabel figure;
  figure.resize(160, 18);
  figure.setText(text);
  QCOMPARE(figure.text(), text);
  QCOMPARE(figure.accessibleName(), text);
  const QFontMetricsF metrics(figure.font());
  QVERIFY(std::abs(figure.textWidth(text) - metrics.horizontalAdvance(text)) <= 1);

  QImage expected(figure.size(), QImage::Format_RGB32);
  {
    QPainter painter(&expected);
    painter.fillRect(expected.rect(), figure.palette().window());
    painter.setPen(figure.palette().color(QPalette::WindowText));
    painter.setFont(figure.font());
    const qreal top = (figure.height() - metrics.height()) / 2;
    QStaticText whole(text);
    whole.prepare(QTransform(), figure.font());
    painter.drawStaticText(QPointF(figure.width() - figure.textWidth(text), top), whole);
  }
  QCOMPARE(drawn(figure), expected);
}

// A figure of as many digits draws the digit that changed, and the window
// then shows what a fresh drawing of the new text shows.
void CornerLabelsTest::figureRepaintsOnlyWhatChanges() {
  ui::FigureLabel figure;
  figure.resize(160, 18);
  figure.setText(QStringLiteral(" · 42 WPM"));
  figure.show();
  QVERIFY(QTest::qWaitForWindowExposed(&figure));
  figure.repaint();
  PaintCount count(&figure);
  figure.setText(QStringLiteral(" · 42 WPM"));
  QCoreApplication::processEvents();
  QCOMPARE(count.paints, 0);
  figure.setText(QStringLiteral(" · 43 WPM"));
  QTRY_COMPARE(count.paints, 1);
  const int digit = figure.fontMetrics().horizontalAdvance(u'3');
  QVERIFY2(count.region.boundingRect().width() <= digit + 2,
           qPrintable(QString::number(count.region.boundingRect().width())));
  const QImage shown =
      figure.screen()->grabWindow(figure.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown, drawn(figure));
  // One digit more: all of it moves, and all of it is drawn. (Grabbing
  // draws too.)
  const int before = count.paints;
  figure.setText(QStringLiteral(" · 100 WPM"));
  QTRY_COMPARE(count.paints, before + 1);
  QVERIFY(count.region.boundingRect().width() >= figure.textWidth(figure.text()));
  QCOMPARE(
      figure.screen()->grabWindow(figure.winId()).toImage().convertToFormat(QImage::Format_RGB32),
      drawn(figure));
}

void CornerLabelsTest::longTextIsShortenedToTheLabel() {
  const QString text = QStringLiteral("a-long-name-for-a-file-of-lessons.txt, line 3 of 40");
  ui::ElidedLabel label;
  label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label.setText(text);
  label.resize(150, 18);
  QCOMPARE(label.text(), text);
  QLabel shortened;
  shortened.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  shortened.resize(label.size());
  shortened.setText(label.fontMetrics().elidedText(text, Qt::ElideMiddle, 150));
  QVERIFY(shortened.text().contains(u'…') && shortened.text().endsWith(QStringLiteral("of 40")));
  QCOMPARE(drawn(label), drawn(shortened));
  // Wide enough, it is drawn as any label draws it.
  label.resize(400, 18);
  shortened.resize(400, 18);
  shortened.setText(text);
  QCOMPARE(drawn(label), drawn(shortened));
}

QTEST_MAIN(CornerLabelsTest)
#include "corner_labels_test.moc"
