// The sample label as the user reads it while typing: which part of the
// sample is in view, where the next character is and how the typed part is
// marked, read from the label's drawing.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <memory>
#include <string>

#include "ui/fonts.h"
#include "ui/local_text.h"
#include "ui/sample_label.h"

namespace {

// The window's label at 96 dpi.
constexpr QSize kLabelSize{553, 25};
constexpr char kLongLine[] =
    "Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.";

std::unique_ptr<ui::SampleLabel> windowLabel() {
  auto label = std::make_unique<ui::SampleLabel>();
  label->setFont(ui::monospaceFont("Lucida Console", 19));
  label->resize(kLabelSize);
  return label;
}

qreal advance(const ui::SampleLabel& label) {
  return QFontMetricsF(label.font()).horizontalAdvance(u'x');
}

// As many letters as fill the label exactly.
std::string exactlyFitting() {
  const auto label = windowLabel();
  return std::string(std::size_t(label->contentsRect().width() / advance(*label)), 'x');
}

std::string megabyte() {
  std::string text;
  while (text.size() < 1024 * 1024) text += std::string(kLongLine) + " ";
  return text;
}

enum class Mark { matched, wrong, plain, other };

// What a character's cell shows near its top left corner, where no glyph
// reaches.
Mark markOf(const QImage& image, const QRect& cell, const QPalette& palette) {
  const QRgb colour = image.pixel(cell.left() + 2, cell.top());
  if (colour == palette.color(QPalette::Highlight).rgb()) return Mark::matched;
  if (qRed(colour) > 160 && qGreen(colour) < 64 && qBlue(colour) < 64) return Mark::wrong;
  if (colour == palette.color(QPalette::Window).rgb()) return Mark::plain;
  return Mark::other;
}

// A line across the whole cell below the baseline, in any colour but the
// cell's own: the error mark as it shows without colour.
bool underlined(const QImage& image, const QRect& cell, int baseline) {
  const QRgb background = image.pixel(cell.left() + 2, cell.top());
  for (int y = baseline + 1; y <= cell.bottom(); ++y) {
    bool across = true;
    for (int x = cell.left() + 1; x < cell.right() && across; ++x) {
      across = image.pixel(x, y) != background;
    }
    if (across) return true;
  }
  return false;
}

bool hasInk(const QImage& image, const QRect& cell) {
  for (int y = cell.top(); y <= cell.bottom(); ++y) {
    for (int x = cell.left(); x <= cell.right(); ++x) {
      if (image.pixel(x, y) != image.pixel(cell.left() + 2, cell.top())) return true;
    }
  }
  return false;
}

// The input of each column, made from the sample as the user sees it.
enum class Typed { nothing, half, wrongInTheMiddle, complete };

QString typedText(const QString& sample, Typed typed) {
  const qsizetype half = sample.size() / 2;
  switch (typed) {
    case Typed::nothing:
      return {};
    case Typed::half:
      return sample.left(half);
    case Typed::wrongInTheMiddle:
      return sample.left(half) + (sample[half] == u'x' ? u'y' : u'x');
    case Typed::complete:
      return sample;
  }
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(Typed)

class SampleLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void showsWhereTheUserIs_data();
  void showsWhereTheUserIs();
  void fittingSampleLooksAsBefore_data();
  void fittingSampleLooksAsBefore();
  void viewMovesInSteps();
  void typedPastTheEndIsMarked();
};

void SampleLabelTest::showsWhereTheUserIs_data() {
  QTest::addColumn<QByteArray>("sample");
  QTest::addColumn<Typed>("typed");
  // The next character to type, and whether the input goes wrong there.
  QTest::addColumn<int>("next");
  QTest::addColumn<bool>("wrong");

  const struct {
    const char* name;
    QByteArray sample;
    // Where no key can type on: the Latin-1 byte.
    qsizetype untypeableAt;
  } samples[] = {
      {"short", "Sample text", -1},
      {"exactly fitting", QByteArray::fromStdString(exactlyFitting()), -1},
      {"82 characters", kLongLine, -1},
      {"1 MB", QByteArray::fromStdString(megabyte()), -1},
      {"ampersands and a tab", "Tom & Jerry, R&D && more\tand tabs", -1},
      {"a Latin-1 byte", "caf\xE9 au lait", 3},
  };
  const struct {
    const char* name;
    Typed typed;
  } inputs[] = {{"empty", Typed::nothing},
                {"half typed", Typed::half},
                {"one wrong in the middle", Typed::wrongInTheMiddle},
                {"complete", Typed::complete}};
  for (const auto& s : samples) {
    const qsizetype size = ui::fromLocalBytes(s.sample.toStdString()).size();
    for (const auto& i : inputs) {
      qsizetype next = i.typed == Typed::nothing ? 0 : i.typed == Typed::complete ? size : size / 2;
      bool wrong = i.typed == Typed::wrongInTheMiddle;
      if (s.untypeableAt >= 0 && next > s.untypeableAt) {
        next = s.untypeableAt;
        wrong = true;
      }
      QTest::addRow("%s, %s", s.name, i.name) << s.sample << i.typed << int(next) << wrong;
    }
  }
}

void SampleLabelTest::showsWhereTheUserIs() {
  QFETCH(QByteArray, sample);
  QFETCH(Typed, typed);
  QFETCH(int, next);
  QFETCH(bool, wrong);
  const auto label = windowLabel();
  label->setText(sample.toStdString());
  const QString shown = label->shownText();
  label->setTyped(ui::toLocalBytes(typedText(shown, typed)));

  // Drawn as it must be typed, and read out as it is.
  QCOMPARE(shown, ui::fromLocalBytes(sample.toStdString()));
  QCOMPARE(label->accessibleDescription(), shown);
  QCOMPARE(label->nextIndex(), next);
  QCOMPARE(label->wrongAtNext(), wrong);

  // In view: all of a sample that fits, else the next character with a third
  // of the width ahead of it, or the end, and some of what was typed.
  const auto [first, end] = label->visibleRange();
  const int width = label->contentsRect().width();
  const auto inView = qsizetype(width / advance(*label));
  if (shown.size() <= inView) {
    QCOMPARE(first, 0);
    QCOMPARE(end, shown.size());
  } else {
    QVERIFY(first <= next && (next < end || (next == shown.size() && end == next)));
    QVERIFY(end == shown.size() || qreal(end - next) * advance(*label) >= width / 3);
    if (next > inView / 3) QVERIFY(next - first >= inView / 8);
  }

  // Marked: the matching start, the wrong character, the rest plain.
  const QImage image = label->grab().toImage();
  const int baseline = label->contentsRect().top() + QFontMetrics(label->font()).ascent();
  for (qsizetype i = first; i < end; ++i) {
    const QRect cell = label->characterRect(i);
    QVERIFY2(label->contentsRect().contains(cell), qPrintable(QString::number(i)));
    const Mark expected = i < next ? Mark::matched : i == next && wrong ? Mark::wrong : Mark::plain;
    QCOMPARE(markOf(image, cell, label->palette()), expected);
    if (expected == Mark::wrong) QVERIFY(underlined(image, cell, baseline));
    if (shown[i] == u'\t') {
      QVERIFY(cell.width() >= 2 * advance(*label));  // a gap, not a space
    } else if (shown[i] != u' ') {
      QVERIFY2(hasInk(image, cell), qPrintable(QString("nothing drawn at %1").arg(i)));
    }
  }
}

void SampleLabelTest::fittingSampleLooksAsBefore_data() {
  QTest::addColumn<QByteArray>("sample");
  QTest::newRow("the design caption") << QByteArray("Sample text");
  QTest::newRow("exactly fitting") << QByteArray::fromStdString(exactlyFitting());
  QTest::newRow("Cyrillic") << QByteArray("Съешь же ещё этих мягких булок");
  QTest::newRow("empty") << QByteArray();
}

void SampleLabelTest::fittingSampleLooksAsBefore() {
  // The drawing the label made before it learnt to scroll and mark: the
  // text centred at the top of the box, by Qt's own text drawing.
  QFETCH(QByteArray, sample);
  const auto label = windowLabel();
  const QImage frameOnly = label->grab().toImage();
  label->setText(sample.toStdString());
  QImage before = frameOnly;
  {
    QPainter painter(&before);
    painter.setFont(label->font());
    painter.setPen(label->palette().color(QPalette::WindowText));
    painter.setClipRect(label->contentsRect());
    painter.drawText(label->contentsRect(),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     ui::fromLocalBytes(sample.toStdString()));
  }
  QCOMPARE(label->grab().toImage(), before);
}

void SampleLabelTest::viewMovesInSteps() {
  // Typing the long line key by key moves the view a few times, by a third
  // of the box each time, not at every key; correcting back and starting
  // over bring the start back into view.
  const auto label = windowLabel();
  label->setText(kLongLine);
  const QString line = label->shownText();
  qsizetype first = label->visibleRange().first;
  QCOMPARE(first, 0);
  int moves = 0;
  for (qsizetype typed = 1; typed <= line.size(); ++typed) {
    label->setTyped(ui::toLocalBytes(line.left(typed)));
    const auto [nowFirst, end] = label->visibleRange();
    QVERIFY(nowFirst <= typed && (typed < end || end == line.size()));
    if (nowFirst != first) {
      ++moves;
      QVERIFY2(nowFirst - first >= (end - nowFirst) / 4, "a step a reader can follow");
    }
    first = nowFirst;
  }
  QCOMPARE(label->visibleRange().second, line.size());
  QVERIFY2(moves >= 1 && moves <= 3, qPrintable(QString::number(moves)));

  for (qsizetype typed = line.size() - 1; typed >= 0; --typed) {
    label->setTyped(ui::toLocalBytes(line.left(typed)));
    const auto [nowFirst, end] = label->visibleRange();
    QVERIFY(nowFirst <= typed && typed < end);
  }
  QCOMPARE(label->visibleRange().first, 0);
}

void SampleLabelTest::typedPastTheEndIsMarked() {
  const auto label = windowLabel();
  label->setText("Sample text");
  const QImage unmarked = label->grab().toImage();
  label->setTyped("Sample texts");
  QCOMPARE(label->nextIndex(), label->shownText().size());
  QVERIFY(label->wrongAtNext());
  const QImage image = label->grab().toImage();
  const QRect last = label->characterRect(label->shownText().size() - 1);
  const QRect after(last.right() + 1, last.top(), last.width(), last.height());
  QCOMPARE(markOf(image, after, label->palette()), Mark::wrong);
  QVERIFY(image != unmarked);
}

QTEST_MAIN(SampleLabelTest)
#include "sample_label_test.moc"
