#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <chrono>

#include "history/history_store.h"
#include "history/history_window_loader.h"

namespace {

// Whether this process has mapped the chart library.
bool chartsMapped() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Charts");
}

history::TrialRecord trialOf(const QByteArray& sample, double cps, int day) {
  history::TrialRecord trial;
  trial.finished = QDateTime(QDate(2026, 12, day), QTime(10, 0), Qt::UTC);
  trial.samplePath = QStringLiteral("/tmp/lessons.txt");
  trial.sampleBytes = sample;
  trial.characters = sample.size();
  trial.ticks = static_cast<qint64>(static_cast<double>(trial.characters) / cps * 100);
  trial.cps = cps;
  trial.accuracy = 0.9;
  trial.characterMisses = {{U'a', {2, 1}}, {U'b', {1, 0}}, {U' ', {1, 0}}};
  // b at a typist's pace, the space slower; a came first, untimed.
  trial.keyIntervals = {{U'b', {std::chrono::milliseconds(300), 1}},
                        {U' ', {std::chrono::milliseconds(static_cast<int>(1000 / cps)), 1}}};
  return trial;
}

}  // namespace

class HistoryWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void opensWithChartsLoadedOnlyNow();
  void readsAsATableWithColumnTitles();
  void switchesToAllSamples();
  void listsTheCharactersTypedSlowest();
  void followsThePalette();
  void opensEmptyWithoutCreatingTheFile();
  void exportsTheTableAsShown();

 private:
  QWidget* open(const QString& digest, const QString& path);
  // Closes the window and waits until it is gone, as it deletes itself.
  static void closeAndWait(QWidget* window);

  QTemporaryDir dir_;
  QString path_;
};

void HistoryWindowTest::initTestCase() {
  path_ = dir_.filePath(QStringLiteral("history.sqlite"));
  history::HistoryStore store(path_);
  store.record(trialOf("abc", 2, 1));
  store.record(trialOf("abc", 3, 2));
  store.record(trialOf("other", 4, 3));
}

QWidget* HistoryWindowTest::open(const QString& digest, const QString& path) {
  const history::OpenedHistoryWindow opened = history::openHistoryWindow(nullptr, digest, path);
  if (!opened.window) qWarning("%s", qPrintable(opened.error));
  return opened.window;
}

void HistoryWindowTest::closeAndWait(QWidget* window) {
  QPointer<QWidget> guard(window);
  window->close();
  QTRY_VERIFY(guard.isNull());
}

void HistoryWindowTest::opensWithChartsLoadedOnlyNow() {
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
  auto* table = window->findChild<QTableView*>(QStringLiteral("trials"));
  QVERIFY(table);
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(table);
  QVERIFY(view);
  QCOMPARE(view->role(), QAccessible::Table);
  QCOMPARE(view->text(QAccessible::Name), QStringLiteral("Trials"));
  QAccessibleTableInterface* cells = view->tableInterface();
  QVERIFY(cells);
  QCOMPARE(cells->rowCount(), 2);
  QCOMPARE(cells->columnCount(), 9);
  const QStringList titles = {
      QStringLiteral("Date"),       QStringLiteral("Sample"),   QStringLiteral("Line"),
      QStringLiteral("Characters"), QStringLiteral("Seconds"),  QStringLiteral("CPS"),
      QStringLiteral("WPM"),        QStringLiteral("Accuracy"), QStringLiteral("Corrections")};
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
  auto* table = window->findChild<QTableView*>(QStringLiteral("trials"));
  auto* all = window->findChild<QCheckBox*>(QStringLiteral("allSamples"));
  QVERIFY(table && all);
  QVERIFY(!all->isChecked());
  QCOMPARE(table->model()->rowCount(), 2);
  auto* totals = window->findChild<QLabel*>(QStringLiteral("totals"));
  QVERIFY(totals);
  QVERIFY2(totals->text().contains(QStringLiteral("Trials: 2 ")), qPrintable(totals->text()));
  QVERIFY2(totals->text().contains(QStringLiteral("Best: 36.0 WPM")), qPrintable(totals->text()));
  QTest::mouseClick(all, Qt::LeftButton, {}, QPoint(4, all->height() / 2));
  QVERIFY(all->isChecked());
  QCOMPARE(table->model()->rowCount(), 3);
  QVERIFY2(totals->text().contains(QStringLiteral("Best: 48.0 WPM")), qPrintable(totals->text()));
  closeAndWait(window);
}

// The mean key time of each character over the sample's trials, slowest
// first; a space said as a word.
void HistoryWindowTest::listsTheCharactersTypedSlowest() {
  QWidget* window = open(history::sampleDigest("abc"), path_);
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
    // The chart's background, a little inside its corner.
    const QImage image = chart->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, 12), base);
    closeAndWait(window);
  }
  QApplication::setPalette(saved);
}

void HistoryWindowTest::opensEmptyWithoutCreatingTheFile() {
  const QString path = dir_.filePath(QStringLiteral("none/history.sqlite"));
  QWidget* window = open(QString(), path);
  QVERIFY(window);
  QCOMPARE(window->findChild<QTableView*>(QStringLiteral("trials"))->model()->rowCount(), 0);
  QVERIFY(!QFile::exists(path));
  closeAndWait(window);
}

void HistoryWindowTest::exportsTheTableAsShown() {
  QWidget* window = open(QString(), path_);
  QVERIFY(window);
  auto* table = window->findChild<QTableView*>(QStringLiteral("trials"));
  table->sortByColumn(6, Qt::AscendingOrder);  // by WPM, slowest first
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
  QCOMPARE(lines[0],
           QByteArray("Date,Sample,Line,Characters,Seconds,CPS,WPM,Accuracy,Corrections\r"));
  QVERIFY2(lines[1].endsWith(",abc,1,3,1.50,2.00,24.0,90.0 %,0\r"), lines[1].constData());
  QVERIFY2(lines[3].contains(",other,1,5,"), lines[3].constData());
  closeAndWait(window);
}

QTEST_MAIN(HistoryWindowTest)
#include "history_window_test.moc"
