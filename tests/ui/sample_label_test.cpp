// The sample label as the user reads it while typing: which part of the
// sample is in view, where the next character is and how the typed part is
// marked, read from the label's drawing.

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTextBoundaryFinder>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/input_text.h"
#include "ui/accessibility.h"
#include "ui/fonts.h"
#include "ui/local_text.h"
#include "ui/sample_label.h"

namespace {

// The window's label at 96 dpi.
constexpr QSize kLabelSize{553, 25};
constexpr char kLongLine[] =
    "Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.";

// How far typed matches sample, as the run tells the label.
trial::InputMatch matchOf(std::string_view sample, std::string_view typed) {
  trial::InputText input;
  input.apply(trial::editBetween({}, typed), sample);
  return input.match();
}

QFont shippedFont() {
  return ui::monospaceFont(QStringLiteral("Lucida Console"), 19);
}

QFont proportionalFont() {
  return ui::sansSerifFont(QStringLiteral("DejaVu Sans"), 19);
}

std::unique_ptr<ui::SampleLabel> windowLabel(const QFont& font = shippedFont()) {
  auto label = std::make_unique<ui::SampleLabel>();
  label->setFont(font);
  label->resize(kLabelSize);
  return label;
}

// What a screen reader gets as the label's text, through its text interface.
QString readOut(ui::SampleLabel& label) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&label);
  QAccessibleTextInterface* text = accessible->textInterface();
  return text->text(0, text->characterCount());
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

Mark markOfColour(QRgb colour, const QPalette& palette) {
  if (colour == ui::SampleLabel::typedBackground(palette).rgb()) return Mark::matched;
  if (qRed(colour) > 160 && qGreen(colour) < 64 && qBlue(colour) < 64) return Mark::wrong;
  if (colour == palette.color(QPalette::Window).rgb()) return Mark::plain;
  return Mark::other;
}

// What a character's cell shows along its top and bottom rows, where glyphs
// reach at most with a stroke, a hamza or a descender: the mark most of
// those rows show.
Mark markOf(const QImage& image, const QRect& cell, const QPalette& palette) {
  std::map<Mark, int> counts;
  for (const int y : {cell.top(), cell.bottom()}) {
    for (int x = cell.left() + 1; x < std::max(cell.left() + 2, cell.right()); ++x) {
      const Mark mark = markOfColour(image.pixel(x, y), palette);
      if (mark != Mark::other) ++counts[mark];
    }
  }
  if (counts.empty()) return Mark::other;
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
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

// The leftmost and rightmost columns that hold dark pixels.
std::pair<int, int> inkColumns(const QImage& image) {
  int left = image.width();
  int right = -1;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 96) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
  }
  return {left, right};
}

// The label's drawn text inside its frame; above the baseline only, when
// glyphsOnly, so that no underline shows.
QImage labelInk(const std::string& sample, bool glyphsOnly = false) {
  ui::SampleLabel label;
  label.resize(300, 40);
  label.setText(sample);
  QRect text = label.contentsRect().adjusted(1, 1, -1, -1);
  if (glyphsOnly) text.setHeight(QFontMetrics(label.font()).ascent());
  return label.grab().toImage().copy(text);
}

}  // namespace

Q_DECLARE_METATYPE(Typed)

class SampleLabelTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { ui::installAccessibleInterfaces(); }
  void showsWhereTheUserIs_data();
  void showsWhereTheUserIs();
  void fittingSampleLooksAsBefore_data();
  void fittingSampleLooksAsBefore();
  void viewMovesInSteps();
  void keyByKeyLooksAsDrawnAfresh_data();
  void keyByKeyLooksAsDrawnAfresh();
  void keysAfterAChangeLookAsDrawnAfresh_data();
  void keysAfterAChangeLookAsDrawnAfresh();
  void typedPastTheEndIsMarked();
  void startIsInViewAtEveryLength_data();
  void startIsInViewAtEveryLength();
  void rightToLeftLinesAreFollowed_data();
  void rightToLeftLinesAreFollowed();
  void viewKeepsCharactersWhole_data();
  void viewKeepsCharactersWhole();
  void invisibleCharactersAndTheNextOneAreMarked();
  void spacesAtTheEndsAreMarked_data();
  void spacesAtTheEndsAreMarked();
  void tabIsTheInputBoxsGap_data();
  void tabIsTheInputBoxsGap();
  void typedPartIsNoSelection_data();
  void typedPartIsNoSelection();
  void keepsEveryAmpersand();
  void drawsEveryAmpersand();
  void showsTheStartOfAHugeText();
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
  label->setTyped(matchOf(sample.toStdString(), ui::toLocalBytes(typedText(shown, typed))));

  // Drawn as it must be typed, and read out as it is.
  QCOMPARE(shown, ui::fromLocalBytes(sample.toStdString()));
  QCOMPARE(readOut(*label), shown);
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
      QVERIFY2(hasInk(image, cell), qPrintable(QStringLiteral("nothing drawn at %1").arg(i)));
    }
  }
}

void SampleLabelTest::fittingSampleLooksAsBefore_data() {
  QTest::addColumn<QByteArray>("sample");
  QTest::newRow("the placeholder text") << QByteArray("Sample text");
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
    label->setTyped(matchOf(kLongLine, ui::toLocalBytes(line.left(typed))));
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
    label->setTyped(matchOf(kLongLine, ui::toLocalBytes(line.left(typed))));
    const auto [nowFirst, end] = label->visibleRange();
    QVERIFY(nowFirst <= typed && typed < end);
  }
  QCOMPARE(label->visibleRange().first, 0);
}

void SampleLabelTest::keyByKeyLooksAsDrawnAfresh_data() {
  QTest::addColumn<QString>("sample");
  QTest::newRow("fitting") << QStringLiteral("Sample text");
  QTest::newRow("long, the view jumps") << QString::fromUtf8(kLongLine);
  QTest::newRow("tab and invisible") << QStringLiteral("ab\tcd\u200Bef gh\tij");
  QTest::newRow("indented, a space at the end") << QStringLiteral("    Sample text  ");
  QTest::newRow("long, indented by 20, spaces at the end")
      << QString(20, u' ') + QString::fromUtf8(kLongLine) + QStringLiteral("   ");
  QTest::newRow("right to left") << QStringLiteral(
      "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD abc \u05E9\u05DC\u05D5\u05DD "
      "\u05E2\u05D5\u05DC\u05DD \u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD "
      "\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD \u05E9\u05DC\u05D5\u05DD");
}

void SampleLabelTest::keyByKeyLooksAsDrawnAfresh() {
  // A key repaints only the cells it changed; what is on the screen after
  // any run of keys must be what a whole fresh paint draws.
  QFETCH(QString, sample);
  const auto label = windowLabel();
  label->setText(ui::toLocalBytes(sample));
  label->show();
  QVERIFY(QTest::qWaitForWindowExposed(label.get()));
  const QString wrongKey = sample.startsWith(u'x') ? QStringLiteral("y") : QStringLiteral("x");
  QList<QString> inputs;
  const qsizetype slipAt = std::min<qsizetype>(5, sample.size() - 1);
  for (qsizetype typed = 1; typed <= sample.size(); ++typed) {
    inputs.append(sample.left(typed));
    if (typed == slipAt) {
      inputs.append(sample.left(typed) + wrongKey);  // a slip
      inputs.append(sample.left(typed) + wrongKey + wrongKey);
      inputs.append(sample.left(typed) + wrongKey);  // BackSpace
      inputs.append(sample.left(typed));             // corrected
    }
  }
  inputs.append(sample + wrongKey);  // past the end
  inputs.append(sample);
  for (qsizetype typed = sample.size() - 1; typed >= sample.size() / 2; --typed) {
    inputs.append(sample.left(typed));  // BackSpace, back over a jump of the view
  }
  inputs.append(sample);     // completed
  inputs.append(QString());  // and cleared
  for (const QString& input : std::as_const(inputs)) {
    label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(input)));
    QCoreApplication::processEvents();
    const QImage shown =
        label->screen()->grabWindow(label->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY2(shown == fresh, qPrintable(QStringLiteral("after typing \"%1\"").arg(input)));
  }
}

namespace {

// A change of what the label is drawn with, made between two keys.
enum class Change { labelPalette, windowPalette, font, size };

void apply(Change change, QWidget& window, ui::SampleLabel& label) {
  QPalette dark(QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
  switch (change) {
    case Change::labelPalette:
      label.setPalette(dark);
      break;
    case Change::windowPalette:
      window.setPalette(dark);
      break;
    case Change::font:
      label.setFont(proportionalFont());
      break;
    case Change::size:
      label.resize(kLabelSize.width() * 3 / 4, kLabelSize.height());
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(Change)

void SampleLabelTest::keysAfterAChangeLookAsDrawnAfresh_data() {
  QTest::addColumn<Change>("change");
  QTest::addColumn<QString>("sample");
  const QString hebrew = QString::fromUtf8(
      "שלום עולם, זוהי שורה ארוכה בעברית שנועדה לבדוק את התווית כאשר הטקסט ארוך מרוחבה של "
      "התיבה.");
  for (const auto& [name, sample] :
       {std::pair{"English", QString::fromUtf8(kLongLine)}, std::pair{"Hebrew", hebrew}}) {
    QTest::addRow("palette of the label, %s", name) << Change::labelPalette << sample;
    QTest::addRow("palette of the window, %s", name) << Change::windowPalette << sample;
    QTest::addRow("font, %s", name) << Change::font << sample;
    QTest::addRow("size, %s", name) << Change::size << sample;
  }
}

void SampleLabelTest::keysAfterAChangeLookAsDrawnAfresh() {
  // The label keeps what it drew for the keys that follow: a change of its
  // colours, of the window's, of its font or its size between two keys must
  // show at the next key as in a label that only ever drew after it. The
  // second label is typed the same, changed at the same key, and first
  // shown after the change.
  QFETCH(Change, change);
  QFETCH(QString, sample);
  struct Window {
    QWidget frame;
    ui::SampleLabel* label = new ui::SampleLabel(&frame);
  } typed, fresh;
  for (Window* window : {&typed, &fresh}) {
    window->frame.resize(kLabelSize + QSize(32, 16));
    window->label->setFont(shippedFont());
    window->label->setGeometry(QRect(QPoint(16, 8), kLabelSize));
    window->label->setText(ui::toLocalBytes(sample));
  }
  typed.frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&typed.frame));
  const auto type = [&](const QString& input) {
    for (Window* window : {&typed, &fresh})
      window->label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(input)));
    QCoreApplication::processEvents();
  };
  const qsizetype changeAt = 12;
  for (qsizetype length = 1; length < changeAt; ++length) type(sample.left(length));
  type(sample.left(changeAt - 1) + u'#');  // a slip, drawn before the change too
  type(sample.left(changeAt));
  for (Window* window : {&typed, &fresh}) apply(change, window->frame, *window->label);
  fresh.frame.show();
  QVERIFY(QTest::qWaitForWindowExposed(&fresh.frame));
  QCoreApplication::processEvents();

  for (qsizetype length = changeAt + 1; length <= changeAt + 40; ++length) {
    for (const QString& input : {QString(sample.left(length) + u'#'), sample.left(length)}) {
      type(input);
      const QRect where = typed.label->geometry();
      const QImage shown =
          typed.frame.screen()
              ->grabWindow(typed.frame.winId(), where.x(), where.y(), where.width(), where.height())
              .toImage()
              .convertToFormat(QImage::Format_RGB32);
      const QImage afresh = fresh.frame.grab(where).toImage().convertToFormat(QImage::Format_RGB32);
      QVERIFY2(shown == afresh, qPrintable(QStringLiteral("after typing \"%1\"").arg(input)));
    }
  }
  // And the new colours are those of the marks.
  const QRect cell = typed.label->characterRect(typed.label->nextIndex() - 1);
  const QImage label = typed.label->grab().toImage();
  QCOMPARE(label.pixel(cell.left() + 1, cell.top()),
           ui::SampleLabel::typedBackground(typed.label->palette()).rgb());
}

void SampleLabelTest::typedPastTheEndIsMarked() {
  const auto label = windowLabel();
  label->setText("Sample text");
  const QImage unmarked = label->grab().toImage();
  label->setTyped(matchOf("Sample text", "Sample texts"));
  QCOMPARE(label->nextIndex(), label->shownText().size());
  QVERIFY(label->wrongAtNext());
  const QImage image = label->grab().toImage();
  const QRect last = label->characterRect(label->shownText().size() - 1);
  const QRect after(last.right() + 1, last.top(), last.width(), last.height());
  QCOMPARE(markOf(image, after, label->palette()), Mark::wrong);
  QVERIFY(image != unmarked);
}

namespace {

// The sample cut to length characters, from a line that fills any label.
QString cutTo(qsizetype length) {
  QString text;
  while (text.size() < length) text += QString::fromUtf8(kLongLine) + u' ';
  return text.left(length);
}

// Each character's mark as drawn, from first to end of the view, stepping
// by whole characters; false with a message at the first that differs.
bool marksAre(ui::SampleLabel& label, qsizetype next, bool wrong, QString* failure) {
  const QImage image = label.grab().toImage();
  const auto [first, end] = label.visibleRange();
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, label.shownText());
  for (qsizetype i = first; i < end;) {
    finder.setPosition(i);
    const qsizetype after = finder.toNextBoundary();
    const QRect cell = label.characterRect(i);
    const Mark expected = i < next ? Mark::matched : i == next && wrong ? Mark::wrong : Mark::plain;
    if (cell.isEmpty() || markOf(image, cell, label.palette()) != expected) {
      *failure = QStringLiteral(
                     "character %1 of %2 (%3) in view %4-%5, next %6, cell %7,%8 %9x%10, mark %11")
                     .arg(i)
                     .arg(label.shownText().size())
                     .arg(label.shownText().mid(i, after - i))
                     .arg(first)
                     .arg(end)
                     .arg(next)
                     .arg(cell.x())
                     .arg(cell.y())
                     .arg(cell.width())
                     .arg(cell.height())
                     .arg(int(markOf(image, cell, label.palette())));
      image.save(QStringLiteral("/tmp/lbl/fail.png"));
      return false;
    }
    i = after;
  }
  return true;
}

}  // namespace

void SampleLabelTest::startIsInViewAtEveryLength_data() {
  QTest::addColumn<QFont>("font");
  QTest::newRow("shipped font") << shippedFont();
  QTest::newRow("proportional font") << proportionalFont();
}

void SampleLabelTest::startIsInViewAtEveryLength() {
  // Every length up to three labels, typed key by key: the view never
  // starts after the next character, which is always wholly in view; once
  // the input is emptied (a trial abandoned or completed) it starts at the
  // first character, where a wrong first key is then seen.
  QFETCH(QFont, font);
  const auto label = windowLabel(font);
  const qreal narrowest = QFontMetricsF(font).horizontalAdvance(u'i');
  const auto longest = qsizetype(3 * label->contentsRect().width() / narrowest);
  for (qsizetype length = 1; length <= longest; ++length) {
    const QString sample = cutTo(length);
    label->setText(ui::toLocalBytes(sample));
    for (int round = 0; round < 2; ++round) {
      for (qsizetype typed = 0; typed <= length; ++typed) {
        label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(sample.left(typed))));
        const auto [first, end] = label->visibleRange();
        const QString where = QStringLiteral("length %1, typed %2, view %3-%4")
                                  .arg(length)
                                  .arg(typed)
                                  .arg(first)
                                  .arg(end);
        QVERIFY2(first <= typed, qPrintable(where));
        QVERIFY2(typed < end || end == length, qPrintable(where));
        if (typed < length) QVERIFY2(!label->characterRect(typed).isEmpty(), qPrintable(where));
      }
      label->setTyped({});
      QCOMPARE(label->visibleRange().first, 0);
      label->setTyped(matchOf(ui::toLocalBytes(sample), "#"));
      QCOMPARE(label->visibleRange().first, 0);
      QVERIFY(label->wrongAtNext());
      QVERIFY(!label->characterRect(0).isEmpty());
    }
  }
}

void SampleLabelTest::rightToLeftLinesAreFollowed_data() {
  QTest::addColumn<QString>("sample");
  QTest::addColumn<QFont>("font");
  const QString hebrew = QString::fromUtf8(
      "שלום עולם, זוהי שורה ארוכה בעברית שנועדה לבדוק את התווית כאשר הטקסט ארוך מרוחבה של "
      "התיבה, ועוד קצת כדי שתגלול פעמיים.");
  const QString arabic = QString::fromUtf8(
      "مرحبا بالعالم، هذا سطر طويل باللغة العربية لتجربة التسمية عندما يكون النص أطول من عرض "
      "الصندوق بكثير.");
  const QString mixed = QString::fromUtf8(
      "בדיקה של Qt Widgets בתוך שורה עברית עם מילים באנגלית כמו typing trial ועוד הרבה טקסט "
      "כדי למלא את התיבה.");
  for (const auto& [name, font] : {std::pair{"shipped font", shippedFont()},
                                   std::pair{"proportional font", proportionalFont()}}) {
    QTest::addRow("Hebrew, %s", name) << hebrew << font;
    QTest::addRow("Arabic, %s", name) << arabic << font;
    QTest::addRow("Hebrew and English, %s", name) << mixed << font;
    QTest::addRow("short Hebrew, %s", name) << hebrew.left(12) << font;
  }
}

void SampleLabelTest::rightToLeftLinesAreFollowed() {
  // The line's start is what shows first, at the right edge; typed key by
  // key, with a slip at every fifth, the next character stays in view and
  // the marks fall on the glyphs of the characters they mark.
  QFETCH(QString, sample);
  QFETCH(QFont, font);
  const auto label = windowLabel(font);
  label->setText(ui::toLocalBytes(sample));
  QCOMPARE(label->visibleRange().first, 0);
  const QRect start = label->characterRect(0);
  QVERIFY(!start.isEmpty());
  QVERIFY2(start.right() >= label->contentsRect().right() - start.width() ||
               label->visibleRange().second == sample.size(),
           "the start stands at the right edge");

  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, sample);
  for (qsizetype typed = 0; typed < sample.size(); typed = finder.toNextBoundary()) {
    finder.setPosition(typed);
    const bool slip = typed % 5 == 4;
    label->setTyped(
        matchOf(ui::toLocalBytes(sample),
                ui::toLocalBytes(sample.left(typed) + (slip ? QStringLiteral("#") : QString()))));
    const auto [first, end] = label->visibleRange();
    QVERIFY2(first <= typed && typed < end, qPrintable(QString::number(typed)));
    QString failure;
    QVERIFY2(marksAre(*label, typed, slip, &failure), qPrintable(failure));
  }
}

void SampleLabelTest::viewKeepsCharactersWhole_data() {
  QTest::addColumn<QString>("unit");
  QTest::newRow("e and a combining acute") << QString::fromUtf8("e\u0301");
  QTest::newRow("an emoji family joined by ZWJ")
      << QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467");
  QTest::newRow("Hangul in conjoining jamo") << QString::fromUtf8("\u1100\u1161\u11A8");
}

void SampleLabelTest::viewKeepsCharactersWhole() {
  // Typed one UTF-16 unit at a time, so that the input also stops inside a
  // character: the view starts and ends between whole characters.
  QFETCH(QString, unit);
  const auto label = windowLabel();
  QString sample;
  while (sample.size() < 400) sample += unit + u' ';
  label->setText(ui::toLocalBytes(sample));
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, sample);
  for (qsizetype typed = 0; typed <= sample.size(); ++typed) {
    label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(sample.left(typed))));
    const auto [first, end] = label->visibleRange();
    finder.setPosition(first);
    QVERIFY2(finder.isAtBoundary(), qPrintable(QStringLiteral("starts at %1").arg(first)));
    finder.setPosition(end);
    QVERIFY2(finder.isAtBoundary(), qPrintable(QStringLiteral("ends at %1").arg(end)));
    QVERIFY(first <= label->nextIndex());
  }
}

void SampleLabelTest::invisibleCharactersAndTheNextOneAreMarked() {
  // A byte-order mark, a zero-width space, a word joiner and a direction
  // mark each get a cell with a quiet mark in it; the next character to type
  // has a bar under it, a space too.
  const auto label = windowLabel();
  // Built from its parts: QString::fromUtf8 drops a byte-order mark at the start.
  const QString sample = QChar(0xFEFF) + QString::fromUtf8("a\u200Bb\u2060c\u200Ed ");
  label->setText(ui::toLocalBytes(sample));
  const QImage image = label->grab().toImage();
  for (const qsizetype i : {0, 2, 4, 6}) {
    // A cell of its own, and in it the only ink is the mark.
    const QRect cell = label->characterRect(i);
    QVERIFY2(cell.width() >= advance(*label) / 2, qPrintable(QString::number(i)));
    QVERIFY2(hasInk(image, cell), qPrintable(QStringLiteral("no mark at %1").arg(i)));
  }

  const QColor text = label->palette().color(QPalette::WindowText);
  for (const qsizetype typed : {1, 3, 8}) {
    label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(sample.left(typed))));
    const QImage marked = label->grab().toImage();
    const QRect next = label->characterRect(typed);
    QVERIFY2(!next.isEmpty(), qPrintable(QStringLiteral("%1: %2-%3")
                                             .arg(typed)
                                             .arg(label->visibleRange().first)
                                             .arg(label->visibleRange().second)));
    const int barY = next.bottom() - 1;
    for (int x = next.left() + 1; x < next.right(); ++x) {
      QCOMPARE(marked.pixel(x, barY), text.rgb());
    }
  }
}

namespace {

// The placeholder's colour as it shows over the window's: Qt's is half
// transparent.
QRgb quietColour(const QPalette& palette) {
  const QColor over = palette.color(QPalette::PlaceholderText);
  const QColor under = palette.color(QPalette::Window);
  const qreal alpha = over.alphaF();
  const auto mix = [&](int a, int b) { return int(std::lround(b + (a - b) * alpha)); };
  return qRgb(mix(over.red(), under.red()), mix(over.green(), under.green()),
              mix(over.blue(), under.blue()));
}

// Colours that differ by no more than the rounding of a blend.
bool nearly(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= 1 && std::abs(qGreen(a) - qGreen(b)) <= 1 &&
         std::abs(qBlue(a) - qBlue(b)) <= 1;
}

}  // namespace

void SampleLabelTest::spacesAtTheEndsAreMarked_data() {
  QTest::addColumn<QString>("sample");
  QTest::addColumn<QList<qsizetype>>("marked");
  QTest::addColumn<QList<qsizetype>>("unmarked");  // spaces left as they are
  QTest::newRow("indented") << QStringLiteral("   ab cd") << QList<qsizetype>{0, 1, 2}
                            << QList<qsizetype>{5};
  QTest::newRow("a space left at the end")
      << QStringLiteral("ab cd  ") << QList<qsizetype>{5, 6} << QList<qsizetype>{2};
  QTest::newRow("a tab among them keeps its arrow")
      << QStringLiteral(" \t ab cd \t") << QList<qsizetype>{0, 2, 8} << QList<qsizetype>{5};
  QTest::newRow("a no-break space")
      << QStringLiteral("\u00A0ab cd") << QList<qsizetype>{0} << QList<qsizetype>{3};
  QTest::newRow("nothing but spaces")
      << QStringLiteral("   ") << QList<qsizetype>{0, 1, 2} << QList<qsizetype>{};
  QTest::newRow("long, indented by 20") << QString(20, u' ') + QString::fromUtf8(kLongLine)
                                        << QList<qsizetype>{0, 10, 19} << QList<qsizetype>{26};
}

void SampleLabelTest::spacesAtTheEndsAreMarked() {
  // A space at either end of the line must be typed as any other character,
  // so it shows: a quiet dot in its cell, in the placeholder's colour, and
  // in the text's once typed. The spaces between words stay blank; the same
  // text without the spaces at its ends is drawn as before.
  QFETCH(QString, sample);
  QFETCH(QList<qsizetype>, marked);
  QFETCH(QList<qsizetype>, unmarked);
  const auto label = windowLabel();
  label->setText(ui::toLocalBytes(sample));
  const QImage image = label->grab().toImage();
  const QPalette& palette = label->palette();
  const auto inkIn = [](const QImage& drawn, const QRect& cell) {
    QList<QRgb> ink;
    const QRgb ground = drawn.pixel(cell.left() + 1, cell.top());
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
      for (int x = cell.left() + 1; x < cell.right(); ++x) {
        if (drawn.pixel(x, y) != ground && !ink.contains(drawn.pixel(x, y))) {
          ink.append(drawn.pixel(x, y));
        }
      }
    }
    return ink;
  };
  for (const qsizetype i : marked) {
    const QRect cell = label->characterRect(i);
    QVERIFY2(!cell.isEmpty(), qPrintable(QString::number(i)));
    const QList<QRgb> ink = inkIn(image, cell);
    if (sample[i] == u'\t') {
      QVERIFY2(!ink.isEmpty(), "a tab keeps its arrow");
      continue;
    }
    QCOMPARE(ink.size(), 1);
    QVERIFY2(nearly(ink[0], quietColour(palette)), qPrintable(QString::number(ink[0], 16)));
  }
  for (const qsizetype i : unmarked) {
    QVERIFY2(inkIn(image, label->characterRect(i)).isEmpty(), qPrintable(QString::number(i)));
  }

  // Typed, a dot takes the text's colour, as the other quiet marks do.
  const qsizetype first = marked.constFirst();
  label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(sample.left(first + 1))));
  const QImage typed = label->grab().toImage();
  if (sample[first] != u'\t') {
    QCOMPARE(inkIn(typed, label->characterRect(first)),
             QList<QRgb>{palette.color(QPalette::WindowText).rgb()});
  }

  // Beside Qt's own drawing of a fitting line, as the label drew it before
  // it marked anything, the dots are all that differ: every pixel that
  // differs lies in a marked cell.
  if (sample.contains(u'\t') || label->visibleRange().second != sample.size()) return;
  const auto fresh = windowLabel();
  QImage before = fresh->grab().toImage();
  fresh->setText(ui::toLocalBytes(sample));
  const QImage drawn = fresh->grab().toImage();
  {
    QPainter painter(&before);
    painter.setFont(fresh->font());
    painter.setPen(palette.color(QPalette::WindowText));
    painter.setClipRect(fresh->contentsRect());
    painter.drawText(fresh->contentsRect(),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     sample);
  }
  QList<qsizetype> differing;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      if (drawn.pixel(x, y) == before.pixel(x, y)) continue;
      const auto in = std::find_if(marked.begin(), marked.end(), [&](qsizetype i) {
        return fresh->characterRect(i).contains(x, y);
      });
      QVERIFY2(in != marked.end(), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
      if (!differing.contains(*in)) differing.append(*in);
    }
  }
  std::sort(differing.begin(), differing.end());
  QCOMPARE(differing, marked);
}

void SampleLabelTest::tabIsTheInputBoxsGap_data() {
  QTest::addColumn<QString>("sample");
  QTest::newRow("fitting, centred") << QStringLiteral("a\tbc\tdef\tghij\tk");
  QString tabbed = QString::fromUtf8(kLongLine) + u' ' + QString::fromUtf8(kLongLine);
  for (qsizetype i = 3; i < tabbed.size(); i += 7) tabbed[i] = u'\t';
  QTest::newRow("scrolling, tabs at every column") << tabbed;
}

void SampleLabelTest::tabIsTheInputBoxsGap() {
  // Wherever the view stands, a tab reaches the stop it reaches in the input
  // box, where the stops are counted from the text's start.
  QFETCH(QString, sample);
  const auto label = windowLabel();
  label->setText(ui::toLocalBytes(sample));
  QLineEdit input;
  input.setFont(label->font());
  input.resize(20000, 40);  // never scrolled
  input.setText(sample);
  const auto inputX = [&](qsizetype index) {
    input.setCursorPosition(int(index));
    return input.inputMethodQuery(Qt::ImCursorRectangle).toRectF().left();
  };
  int tabsSeen = 0;
  for (qsizetype typed = 0; typed <= sample.size(); ++typed) {
    label->setTyped(matchOf(ui::toLocalBytes(sample), ui::toLocalBytes(sample.left(typed))));
    const auto [first, end] = label->visibleRange();
    for (qsizetype i = first; i < end; ++i) {
      if (sample[i] != u'\t') continue;
      ++tabsSeen;
      const qreal gap = inputX(i + 1) - inputX(i);
      const QRect cell = label->characterRect(i);
      // Each edge of the cell is rounded outwards to whole pixels.
      QVERIFY2(std::abs(cell.width() - gap) <= 2.0,
               qPrintable(QStringLiteral("tab %1 (view %4-%5): %2 in the label, %3 in the input")
                              .arg(i)
                              .arg(cell.width())
                              .arg(gap)
                              .arg(first)
                              .arg(end)));
    }
  }
  QVERIFY(tabsSeen > 0);
}

void SampleLabelTest::typedPartIsNoSelection_data() {
  QTest::addColumn<QPalette>("palette");
  QTest::newRow("default palette") << QPalette();
  QPalette dark(QColor(0x30, 0x30, 0x30));
  dark.setColor(QPalette::WindowText, QColor(0xE8, 0xE8, 0xE8));
  dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
  QTest::newRow("dark palette") << dark;
}

void SampleLabelTest::typedPartIsNoSelection() {
  // The typed part is tinted with the text colour and drawn in it: another
  // colour than a selection's, and text that reads as well as the rest.
  QFETCH(QPalette, palette);
  const auto label = windowLabel();
  label->setPalette(palette);
  label->setText("Sample text");
  label->setTyped(matchOf("Sample text", "Sampl"));
  const QImage image = label->grab().toImage();
  const QRect cell = label->characterRect(1);
  const QRgb tint = image.pixel(cell.left() + 2, cell.top());
  QCOMPARE(tint, ui::SampleLabel::typedBackground(label->palette()).rgb());
  QVERIFY(tint != palette.color(QPalette::Highlight).rgb());
  QVERIFY(tint != palette.color(QPalette::Window).rgb());
  const auto lightness = [](QRgb c) { return QColor(c).lightness(); };
  QVERIFY(std::abs(lightness(tint) - palette.color(QPalette::WindowText).lightness()) >= 100);
  bool textColoured = false;
  for (int y = cell.top(); y <= cell.bottom() && !textColoured; ++y) {
    for (int x = cell.left(); x <= cell.right() && !textColoured; ++x) {
      textColoured = image.pixel(x, y) == palette.color(QPalette::WindowText).rgb();
    }
  }
  QVERIFY(textColoured);
}

void SampleLabelTest::keepsEveryAmpersand() {
  ui::SampleLabel label;
  label.setText("x&&y&z");
  QCOMPARE(label.shownText(), QStringLiteral("x&&y&z"));
}

void SampleLabelTest::drawsEveryAmpersand() {
  // Regression: the label drew "&" as a mnemonic, hiding it and underlining
  // the next character, so "&Sample" looked like "Sample" and "&&" like "&".
  // Each "&" now takes a character's room, and nothing is underlined.
  const auto width = [](const std::pair<int, int>& ink) { return ink.second - ink.first; };
  const auto plain = inkColumns(labelInk("Sample", true));
  const auto one = inkColumns(labelInk("&Sample", true));
  const auto two = inkColumns(labelInk("&&Sample", true));
  QVERIFY(width(plain) > 0);
  QVERIFY(width(one) > width(plain));
  QVERIFY(width(two) > width(one));
  const QImage whole = labelInk("&x");
  const int baseline = QFontMetrics(QFont()).ascent();
  const QImage below = whole.copy(0, baseline + 1, whole.width(), whole.height() - baseline - 1);
  QCOMPARE(inkColumns(below).second, -1);  // no underline under the x
}

void SampleLabelTest::showsTheStartOfAHugeText() {
  // Only the wrapped lines at the top are in sight, and those come from the
  // start of the text, however long the rest.
  std::string words;
  for (int i = 0; words.size() < 2'000'000; ++i) words += (i % 3 == 0 ? "kappa " : "beta ");
  const std::string start = words.substr(0, 2000);
  QCOMPARE(labelInk(words), labelInk(start));
}

QTEST_MAIN(SampleLabelTest)
#include "sample_label_test.moc"
