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
  void figureIsDrawnInItsRuns_data();
  void figureIsDrawnInItsRuns();
  void figureRepaintsOnlyWhatChanges();
  void longTextIsShortenedToTheLabel();
};

// The runs a text is drawn in, left to right, each taking its advance
// rounded up to whole pixels: digits one by one, the rest whole.
void CornerLabelsTest::figureIsDrawnInItsRuns_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("runs");
  QTest::newRow("running") << QStringLiteral(" · 42 WPM")
                           << QStringList{QStringLiteral(" · "), QStringLiteral("4"),
                                          QStringLiteral("2"), QStringLiteral(" WPM")};
  QTest::newRow("completed") << QStringLiteral(" · 57.4 WPM, 96 %")
                             << QStringList{QStringLiteral(" · "), QStringLiteral("5"),
                                            QStringLiteral("7"),   QStringLiteral("."),
                                            QStringLiteral("4"),   QStringLiteral(" WPM, "),
                                            QStringLiteral("9"),   QStringLiteral("6"),
                                            QStringLiteral(" %")};
  // A comma between digits is the number's; after them, the text's.
  QTest::newRow("a comma for the point")
      << QStringLiteral(" · 57,4 WPM, 100 %")
      << QStringList{QStringLiteral(" · "), QStringLiteral("5"), QStringLiteral("7"),
                     QStringLiteral(","),   QStringLiteral("4"), QStringLiteral(" WPM, "),
                     QStringLiteral("1"),   QStringLiteral("0"), QStringLiteral("0"),
                     QStringLiteral(" %")};
  // From the right: the words, then the number left to right, then the dot.
  QTest::newRow("right to left") << QStringLiteral(" · 42 מילים בדקה")
                                 << QStringList{QStringLiteral(" מילים בדקה"), QStringLiteral("4"),
                                                QStringLiteral("2"), QStringLiteral(" · ")};
}

// From where the text begins reading, on the window's background in the
// window text colour.
void CornerLabelsTest::figureIsDrawnInItsRuns() {
  QFETCH(QString, text);
  QFETCH(QStringList, runs);
  ui::FigureLabel figure;
  figure.resize(160, 18);
  figure.setText(text);
  QCOMPARE(figure.text(), text);
  QCOMPARE(figure.accessibleName(), text);
  const QFontMetricsF metrics(figure.font());
  QList<int> widths;
  int width = 0;
  for (const QString& run : runs) {
    widths << static_cast<int>(std::ceil(metrics.horizontalAdvance(run)));
    width += widths.last();
  }
  QCOMPARE(figure.textWidth(text), width);
  // Rounded up by less than a pixel a run.
  QVERIFY(width - metrics.horizontalAdvance(text) < static_cast<qreal>(runs.size()));

  QImage expected(figure.size(), QImage::Format_RGB32);
  {
    QPainter painter(&expected);
    painter.fillRect(expected.rect(), figure.palette().window());
    painter.setPen(figure.palette().color(QPalette::WindowText));
    painter.setFont(figure.font());
    const qreal top = (figure.height() - metrics.height()) / 2;
    int x = text.isRightToLeft() ? figure.width() - width : 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
      QStaticText run(runs[i]);
      run.prepare(QTransform(), figure.font());
      painter.drawStaticText(QPointF(x, top), run);
      x += widths[i];
    }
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
  QVERIFY2(count.region.boundingRect().width() <= digit + 1,
           qPrintable(QString::number(count.region.boundingRect().width())));
  const QImage shown =
      figure.screen()->grabWindow(figure.winId()).toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(shown, drawn(figure));
  // One digit more: what follows the figure moves, and all of that is
  // drawn. (Grabbing draws too.)
  const int before = count.paints;
  figure.setText(QStringLiteral(" · 100 WPM"));
  QTRY_COMPARE(count.paints, before + 1);
  QVERIFY(count.region.boundingRect().width() >= figure.textWidth(QStringLiteral("00 WPM")));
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
