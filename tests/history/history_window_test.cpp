#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsObject>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStackedWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <chrono>

#include "history/history_store.h"
#include "history/history_table_model.h"
#include "history/history_window_loader.h"
#include "history_fixture.h"
#include "startup/translations.h"

using history::HistoryTableModel;
using history::fixture::trialOf;

namespace {

// Whether this process has mapped the chart library.
bool chartsMapped() {
  // Linux lists a process's mapped files here, libraries included. If the list cannot be opened,
  // the answer is false.
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

QTableView* tableOf(QWidget* window) {
  return window->findChild<QTableView*>(QStringLiteral("trials"));
}

// A trial whose keys were timed: b at a typist's pace, the space slower; a
// came first, untimed.
history::TrialRecord timedTrialOf(const QByteArray& sample, double cps, int day) {
  history::TrialRecord trial = trialOf(sample, cps, day);
  trial.characterMisses = {{U'a', {2, 1}}, {U'b', {1, 0}}, {U' ', {1, 0}}};
  trial.keyIntervals = {{U'b', {std::chrono::milliseconds(300), 1}},
                        {U' ', {std::chrono::milliseconds(static_cast<int>(1000 / cps)), 1}}};
  return trial;
}

// The displayed WPM of each row read so far.
QList<double> wpmsShown(QTableView* table) {
  QList<double> wpms;
  for (int row = 0; row < table->model()->rowCount(); ++row) {
    wpms << table->model()->index(row, HistoryTableModel::wpm).data().toDouble();
  }
  return wpms;
}

// The totals line as it reads, its figures' own spaces as plain ones.
QString totalsOf(QWidget* window) {
  return window->findChild<QLabel*>(QStringLiteral("totals"))->text().replace(QChar::Nbsp, u' ');
}

// The chart the window shows, found as a QObject in its view's scene: this
// test links no Qt Charts, which the window's module loads (see
// opensWithChartsLoadedOnlyNow), so it reads the chart by its properties.
const QObject* chartOf(QWidget* window) {
  const auto* view = window->findChild<QGraphicsView*>(QStringLiteral("chart"));
  if (view == nullptr || view->scene() == nullptr) return nullptr;
  for (QGraphicsItem* item : view->scene()->items()) {
    const QGraphicsObject* object = item->toGraphicsObject();
    if (object && object->metaObject()->indexOfProperty("plotArea") >= 0) return object;
  }
  return nullptr;
}

// The trial a row lists.
qint64 trialAt(QTableView* table, int row) {
  return table->model()->index(row, 0).data(HistoryTableModel::TrialIdRole).toLongLong();
}

// Which way the sort arrow of the sorted section points, from how it is
// drawn: the header grabbed as it is and with the other order shown (no
// sorting done), the pixels where the two differ are the two arrows; the
// ones darker as it is are its arrow, and an arrow pointing up has more of
// them below its own middle than above.
int arrowDirection(QHeaderView* header) {
  const int section = header->sortIndicatorSection();
  const Qt::SortOrder order = header->sortIndicatorOrder();
  const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                   header->height());
  const QImage shown = header->viewport()->grab(rect).toImage();
  {
    const QSignalBlocker noSorting(header);
    header->setSortIndicator(
        section, order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  const QImage other = header->viewport()->grab(rect).toImage();
  {
    const QSignalBlocker noSorting(header);
    header->setSortIndicator(section, order);
  }
  QList<int> rows(shown.height(), 0);
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      rows[y] += qGray(shown.pixel(x, y)) < qGray(other.pixel(x, y));
    }
  }
  const auto inked = [](int ink) { return ink > 0; };
  const qsizetype top = std::find_if(rows.begin(), rows.end(), inked) - rows.begin();
  const qsizetype bottom =
      rows.size() - 1 - (std::find_if(rows.rbegin(), rows.rend(), inked) - rows.rbegin());
  if (top > bottom) return 0;
  int upper = 0, lower = 0;
  for (qsizetype y = top; y <= bottom; ++y) {
    const qsizetype fromMiddle = 2 * y - (top + bottom);
    if (fromMiddle != 0) (fromMiddle < 0 ? upper : lower) += rows[y];
  }
  return lower > upper ? 1 : -1;  // 1: up
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void opensWithChartsLoadedOnlyNow();
  void readsAsATableWithColumnTitles();
  void switchesToAllSamples();
  void listsTheCharactersTypedSlowest();
  void followsThePalette();
  void saysWhenThereAreNoTrials_data();
  void saysWhenThereAreNoTrials();
  void exportsTheTableAsShown();
  void sortArrowPointsUpOverTheSmallestFirst();
  void refreshKeepsWhatItShows_data();
  void refreshKeepsWhatItShows();
  void opensBesideWriteAndRemembersItsPlace();
  void speaksTheUsersLanguage_data();
  void speaksTheUsersLanguage();

 private:
  QWidget* open(const QString& digest, const QString& path, QWidget* parent = nullptr);
  // Closes the window and waits until it is gone, as it deletes itself.
  static void closeAndWait(QWidget* window);

  QTemporaryDir dir_;
  QString path_;
};

void HistoryWindowTest::initTestCase() {
  path_ = dir_.filePath(QStringLiteral("history.sqlite"));
  history::fixture::writeTrials(
      path_, {trialOf("abc", 2, 1), trialOf("abc", 3, 2), trialOf("other", 4, 3)});
}

void HistoryWindowTest::init() {
  // Each test places the window afresh.
  QSettings().remove(QStringLiteral("history/windowGeometry"));
}

QWidget* HistoryWindowTest::open(const QString& digest, const QString& path, QWidget* parent) {
  const history::OpenedHistoryWindow opened =
      history::openHistoryWindow(parent, digest, QFile::encodeName(path));
  if (!opened.window) qWarning("%s", qPrintable(opened.error));
  return opened.window;
}

void HistoryWindowTest::closeAndWait(QWidget* window) {
  QPointer<QWidget> guard(window);
  window->close();
  // The deletion is left to the event loop, so this keeps the loop running until the guard turns
  // null or the wait times out.
  QTRY_VERIFY(guard.isNull());
}

void HistoryWindowTest::opensWithChartsLoadedOnlyNow() {
  // Shows that the test program does not pull in the chart library by itself. Otherwise the check
  // after opening would prove nothing.
  QVERIFY(!chartsMapped());
  QWidget* window = open(history::sampleDigest("abc"), path_);
  QVERIFY(window);
  QVERIFY(chartsMapped());
  QCOMPARE(window->windowTitle(), QStringLiteral("History"));
  QVERIFY(window->isWindow());
  QCOMPARE(window->windowModality(), Qt::NonModal);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
  closeAndWait(window);
}

void HistoryWindowTest::readsAsATableWithColumnTitles() {
  QAccessible::setActive(true);
  QWidget* window = open(history::sampleDigest("abc"), path_);
  QVERIFY(window);
  QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(window);
  QCOMPARE(frame->role(), QAccessible::Window);
  QCOMPARE(frame->text(QAccessible::Name), QStringLiteral("History"));
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(tableOf(window));
  QVERIFY(view);
  QCOMPARE(view->role(), QAccessible::Table);
  QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Trials"));
  QAccessibleTableInterface* cells = view->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->rowCount(), 2);
  QCOMPARE(cells->columnCount(), 9);
  const QStringList titles = {
      QStringLiteral("Date"),       QStringLiteral("Sample"),       QStringLiteral("Line"),
      QStringLiteral("Characters"), QStringLiteral("Seconds"),      QStringLiteral("CPS"),
      QStringLiteral("WPM"),        QStringLiteral("Accuracy (%)"), QStringLiteral("Corrections")};
  for (int column = 0; column < titles.size(); ++column) {
    QCOMPARE(cells->columnDescription(column), titles[column]);
  }
  // A cell reads its value, as a screen reader says it.
  QAccessibleInterface* cell = cells->cellAt(0, 6);
  QVERIFY(cell);
  QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("36.0"));
  closeAndWait(window);
  QAccessible::setActive(false);
}

void HistoryWindowTest::switchesToAllSamples() {
  QWidget* window = open(history::sampleDigest("abc"), path_);
  QVERIFY(window);
  QTableView* table = tableOf(window);
  auto* all = window->findChild<QCheckBox*>(QStringLiteral("allSamples"));
  QVERIFY(table && all);
  QVERIFY(!all->isChecked());
  QCOMPARE(table->model()->rowCount(), 2);
  QCOMPARE(totalsOf(window), QStringLiteral("Trials: 2    Time typing: 0:00:02    Best: 36.0 WPM"
                                            "    Median of the last ten: 30.0 WPM"));
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, all->height() / 2));
  QVERIFY(all->isChecked());
  QCOMPARE(table->model()->rowCount(), 3);
  QVERIFY2(totalsOf(window).contains(QStringLiteral("Best: 48.0 WPM")),
           qPrintable(totalsOf(window)));
  closeAndWait(window);
}

// The mean key time of each character over the sample's trials, slowest
// first; a space said as a word.
void HistoryWindowTest::listsTheCharactersTypedSlowest() {
  const QString path = dir_.filePath(QStringLiteral("timed.sqlite"));
  history::fixture::writeTrials(
      path, {timedTrialOf("abc", 2, 1), timedTrialOf("abc", 3, 2), timedTrialOf("other", 4, 3)});
  QWidget* window = open(history::sampleDigest("abc"), path);
  QVERIFY(window);
  auto* slowest = window->findChild<QTableWidget*>(QStringLiteral("slowest"));
  QVERIFY(slowest);
  const auto rows = [slowest] {
    QStringList shown;
    for (int row = 0; row < slowest->rowCount(); ++row) {
      shown << slowest->item(row, 0)->text() + u'|' + slowest->item(row, 1)->text();
    }
    return shown;
  };
  // The space: 500 ms and 333 ms.
  QCOMPARE(rows(),
           (QStringList{QStringLiteral("Space|0.42 s over 2"), QStringLiteral("b|0.30 s over 2")}));
  QCOMPARE(QAccessible::queryAccessibleInterface(slowest)->text(QAccessible::Name),
           QStringLiteral("Characters typed slowest"));
  window->findChild<QCheckBox*>(QStringLiteral("allSamples"))->setChecked(true);
  QCOMPARE(rows(),
           (QStringList{QStringLiteral("Space|0.36 s over 3"), QStringLiteral("b|0.30 s over 3")}));
  closeAndWait(window);
}

void HistoryWindowTest::followsThePalette() {
  const QPalette saved = QApplication::palette();
  for (const QColor& base : {QColor(Qt::white), QColor(0x20, 0x20, 0x20)}) {
    QPalette palette = saved;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Window, base);
    QApplication::setPalette(palette);
    QWidget* window = open(QString(), path_);
    QVERIFY(window);
    auto* chart = window->findChild<QWidget*>(QStringLiteral("chart"));
    QVERIFY(chart);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The chart's background, right inside its corner: no frame of its own.
    const QImage image = chart->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, 3), base);
    closeAndWait(window);
  }
  QApplication::setPalette(saved);
}

void HistoryWindowTest::saysWhenThereAreNoTrials_data() {
  QTest::addColumn<QString>("history");
  QTest::addColumn<QString>("digest");
  QTest::addColumn<QString>("told");
  // A line of no trials once drew an empty chart whose axis read "Jan 1"
  // five times, and "Best: 0.0 WPM".
  QTest::newRow("no history yet, this sample")
      << QStringLiteral("none") << history::sampleDigest("new")
      << QStringLiteral("No trials of this sample yet");
  QTest::newRow("no history yet, all samples")
      << QStringLiteral("none") << QString() << QStringLiteral("No trials yet");
  QTest::newRow("trials of other samples only")
      << QStringLiteral("trials") << history::sampleDigest("new")
      << QStringLiteral("Tick All samples for the trials of the others.");
}

void HistoryWindowTest::saysWhenThereAreNoTrials() {
  QFETCH(QString, history);
  QFETCH(QString, digest);
  QFETCH(QString, told);
  const QString path = history == QStringLiteral("none")
                           ? dir_.filePath(QStringLiteral("none/history.sqlite"))
                           : path_;
  QWidget* window = open(digest, path);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  auto* empty = window->findChild<QLabel*>(QStringLiteral("empty"));
  QVERIFY(empty && empty->isVisible());
  QVERIFY2(empty->text().contains(told), qPrintable(empty->text()));
  QVERIFY(!window->findChild<QWidget*>(QStringLiteral("chart"))->isVisible());
  QVERIFY(!window->findChild<QLabel*>(QStringLiteral("totals"))->isVisible());
  QVERIFY(!window->findChild<QPushButton*>(QStringLiteral("export"))->isEnabled());
  QCOMPARE(tableOf(window)->model()->rowCount(), 0);
  QCOMPARE(QFile::exists(path), history != QStringLiteral("none"));
  closeAndWait(window);
}

void HistoryWindowTest::exportsTheTableAsShown() {
  QWidget* window = open(QString(), path_);
  QVERIFY(window);
  tableOf(window)->sortByColumn(HistoryTableModel::wpm, Qt::AscendingOrder);  // slowest first
  const QString csv = dir_.filePath(QStringLiteral("trials.csv"));
  // Answers the save dialog with the file's name once it is up.
  QTimer answer;
  connect(&answer, &QTimer::timeout, this, [&] {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      dialog->selectFile(csv);
      QMetaObject::invokeMethod(dialog, &QDialog::accept);
    }
  });
  answer.start(1);
  QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("export")), Qt::LeftButton);
  answer.stop();
  QFile file(csv);
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  QCOMPARE(lines.size(), 5);  // titles, three trials, and the end of the last line
  QCOMPARE(lines[0], QByteArray("Date,Sample,Line,Characters,Seconds,CPS,WPM,Accuracy (%),"
                                "Corrections\r"));
  QVERIFY2(lines[1].endsWith(",abc,1,3,1.50,2.00,24.0,90.0,0\r"), lines[1].constData());
  QVERIFY2(lines[3].contains(",other,1,5,"), lines[3].constData());
  closeAndWait(window);
}

// The first click on a column sorts it smallest first, and the arrow Qt's
// style draws then points up; it once pointed down, which reads as largest
// first.
void HistoryWindowTest::sortArrowPointsUpOverTheSmallestFirst() {
  QWidget* window = open(QString(), path_);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QTableView* table = tableOf(window);
  QHeaderView* header = table->horizontalHeader();
  QCOMPARE(arrowDirection(header), -1);  // newest first
  const QPoint onWpm(header->sectionViewportPosition(HistoryTableModel::wpm) + 4,
                     header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onWpm);
  QCOMPARE(header->sortIndicatorSection(), int(HistoryTableModel::wpm));
  QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
  QCOMPARE(wpmsShown(table), (QList<double>{24, 36, 48}));
  QCOMPARE(arrowDirection(header), 1);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, onWpm);
  QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
  QCOMPARE(wpmsShown(table), (QList<double>{48, 36, 24}));
  QCOMPARE(arrowDirection(header), -1);
  closeAndWait(window);
}

void HistoryWindowTest::refreshKeepsWhatItShows_data() {
  QTest::addColumn<bool>("scrolled");
  // At the top it stays there, and the new fastest trial comes in first.
  QTest::newRow("at the top") << false;
  // Scrolled down, the same trial stays first in sight.
  QTest::newRow("scrolled down") << true;
}

// A refresh once reset the samples shown and the sort, and scrolled to the top.
void HistoryWindowTest::refreshKeepsWhatItShows() {
  QFETCH(bool, scrolled);
  const QString path = dir_.filePath(QStringLiteral("refresh-%1.sqlite").arg(scrolled));
  QList<history::TrialRecord> trials;
  for (int i = 0; i < 300; ++i) trials << trialOf(i % 3 ? "abc" : "other", 2 + i % 50 / 10.0, 1, i);
  history::fixture::writeTrials(path, trials);
  QWidget* window = open(history::sampleDigest("abc"), path);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  auto* all = window->findChild<QCheckBox*>(QStringLiteral("allSamples"));
  QTableView* table = tableOf(window);
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, all->height() / 2));
  table->sortByColumn(HistoryTableModel::wpm, Qt::DescendingOrder);
  QVERIFY2(totalsOf(window).contains(QStringLiteral("Trials: 300 ")), qPrintable(totalsOf(window)));
  QAbstractItemModel* model = table->model();
  if (scrolled) {
    table->scrollTo(model->index(100, 0), QAbstractItemView::PositionAtTop);
  }
  const qint64 topTrial = trialAt(table, table->rowAt(0));
  table->selectRow(table->rowAt(0) + 2);
  const qint64 selectedTrial = trialAt(table, table->currentIndex().row());
  const int scrolledBy = table->verticalScrollBar()->value();

  // Trials recorded as the window "Write" records them, one faster than all.
  {
    history::HistoryStore store(QFile::encodeName(path), QStringLiteral("write"));
    QCOMPARE(store.write(trialOf("abc", 9, 2)).result, history::WriteOutcome::Result::written);
    QCOMPARE(store.write(trialOf("other", 2, 2, 1)).result, history::WriteOutcome::Result::written);
  }
  history::refreshHistoryWindow(window);
  QTRY_VERIFY2(totalsOf(window).contains(QStringLiteral("Trials: 302 ")),
               qPrintable(totalsOf(window)));
  QVERIFY(all->isChecked());
  QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), int(HistoryTableModel::wpm));
  QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
  QCOMPARE(trialAt(table, table->currentIndex().row()), selectedTrial);
  QVERIFY(table->selectionModel()->isRowSelected(table->currentIndex().row(), {}));
  if (scrolled) {
    QCOMPARE(trialAt(table, table->rowAt(0)), topTrial);
    QVERIFY(table->verticalScrollBar()->value() > scrolledBy);  // a row further down now
  } else {
    QCOMPARE(table->verticalScrollBar()->value(), 0);
    QCOMPARE(model->index(0, HistoryTableModel::wpm).data().toString(), QStringLiteral("108.0"));
    QCOMPARE(trialAt(table, 1), topTrial);
  }
  closeAndWait(window);
}

// It once opened over Write's results list, at a size of its own, each time.
void HistoryWindowTest::opensBesideWriteAndRemembersItsPlace() {
  QWidget write;
  write.setWindowTitle(QStringLiteral("Write"));
  write.setGeometry(0, 0, 100, 100);
  write.show();
  QVERIFY(QTest::qWaitForWindowExposed(&write));
  QWidget* window = open(QString(), path_, &write);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QVERIFY2(window->frameGeometry().left() > write.frameGeometry().right(),
           qPrintable(QStringLiteral("%1 beside %2")
                          .arg(window->frameGeometry().left())
                          .arg(write.frameGeometry().right())));
  QVERIFY(!window->frameGeometry().intersects(write.frameGeometry()));
  // A window of its own, not a dialog over Write, and not the last to close.
  QCOMPARE(window->windowHandle()->transientParent(), nullptr);
  QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

  window->setGeometry(150, 50, 700, 500);
  const QRect place = window->geometry();
  closeAndWait(window);
  window = open(QString(), path_, &write);
  QVERIFY(window);
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QCOMPARE(window->geometry(), place);
  closeAndWait(window);
}

// The module's window takes the program's translation, as the program
// installs it, its count of trials in the plural form of the language.
void HistoryWindowTest::speaksTheUsersLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QByteArray>("sample");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("trials");
  QTest::newRow("English, one") << QStringLiteral("en") << QByteArray("other")
                                << QStringLiteral("History") << QStringLiteral("Trials: 1");
  QTest::newRow("German") << QStringLiteral("de") << QByteArray("abc") << QStringLiteral("Verlauf")
                          << QStringLiteral("Versuche: 2");
  QTest::newRow("Russian, one") << QStringLiteral("ru") << QByteArray("other")
                                << QStringLiteral("История") << QStringLiteral("1 попытка");
  QTest::newRow("Russian, two") << QStringLiteral("ru") << QByteArray("abc")
                                << QStringLiteral("История") << QStringLiteral("2 попытки");
  QTest::newRow("Polish, two") << QStringLiteral("pl") << QByteArray("abc")
                               << QStringLiteral("Historia") << QStringLiteral("2 próby");
}

void HistoryWindowTest::speaksTheUsersLanguage() {
  QFETCH(QString, language);
  QFETCH(QByteArray, sample);
  QFETCH(QString, title);
  QFETCH(QString, trials);
  startup::Translations translations{QLocale(language)};
  translations.install();
  QWidget* window = open(history::sampleDigest(sample), path_);
  QVERIFY(window);
  QCOMPARE(window->windowTitle(), title);
  QVERIFY2(totalsOf(window).startsWith(trials + QStringLiteral("    ")),
           qPrintable(totalsOf(window)));
  // At its least size the plot is as tall as the longest axis title, which
  // Qt Charts would cut to the plot's height.
  window->resize(window->minimumSize());
  QVERIFY(QTest::qWaitForWindowExposed(window));
  const QObject* chart = chartOf(window);
  QVERIFY(chart);
  int titles = 0;
  for (const QObject* axis : chart->findChildren<QObject*>()) {
    if (axis->property("orientation").value<Qt::Orientation>() != Qt::Vertical) continue;
    const QString axisTitle = axis->property("titleText").toString();
    const int titleWidth =
        QFontMetrics(axis->property("titleFont").value<QFont>()).horizontalAdvance(axisTitle);
    QTRY_VERIFY2(chart->property("plotArea").toRectF().height() >= titleWidth,
                 qPrintable(axisTitle));
    ++titles;
  }
  QCOMPARE(titles, 2);
  closeAndWait(window);
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
