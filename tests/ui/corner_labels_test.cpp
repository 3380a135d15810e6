// The two labels of the menu bar's corner: the figure drawn from its runs
// as the whole text would be drawn, repainted only when it changes; the
// label that shortens its text to its width and keeps it whole to read.

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <QTest>

#include "ui/elided_label.h"
#include "ui/figure_label.h"

namespace {

class PaintCount : public QObject {
 public:
  explicit PaintCount(QWidget* watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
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
  void figureRepaintsOnlyWhenItChanges();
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

void CornerLabelsTest::figureRepaintsOnlyWhenItChanges() {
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
