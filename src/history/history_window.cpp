#include "history/history_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScatterSeries>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <initializer_list>

#include "history/character_speed.h"
#include "history/csv_export.h"
#include "history/history_table_model.h"
#include "history/history_window_factory.h"

namespace history {
namespace {

const QString kTitle = QStringLiteral("History");
// The chart draws at most this many points, whatever the history's length.
constexpr int kChartPoints = 1500;
// Up to this many trials are drawn with a mark each, beside the line.
constexpr qsizetype kMarkedPoints = 60;
constexpr qint64 kSecondsOfTwoDays = 2 * 24 * 3600;
constexpr qint64 kLeastMarginSeconds = 5 * 60;
constexpr int kMissedShown = 10;
constexpr QSize kInitialSize{1000, 680};

// Qt tells a top-level widget of its own class to screen readers as a
// filler; this one is a window, named by its title.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
  if (className != QLatin1String(HistoryWindow::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// A space or a tab would read as nothing in a list.
QString shownCharacter(const QString& character) {
  return character == QStringLiteral(" ")    ? QStringLiteral("Space")
         : character == QStringLiteral("\t") ? QStringLiteral("Tab")
                                             : character;
}

QString duration(qint64 ticks) {
  const qint64 seconds = ticks / 100;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

HistoryWindow::HistoryWindow(QString connectionName, QString currentDigest, QWidget* parent)
    : QWidget(parent, Qt::Window),
      allSamples_(new QCheckBox(QStringLiteral("&All samples"), this)),
      totals_(new QLabel(this)),
      chart_(new QChartView(this)),
      table_(new QTableView(this)),
      missed_(new QTableWidget(0, 2, this)),
      slowest_(new QTableWidget(0, 2, this)),
      export_(new QPushButton(QStringLiteral("&Export CSV…"), this)),
      model_(new HistoryTableModel(connectionName, this)),
      connectionName_(std::move(connectionName)),
      currentDigest_(std::move(currentDigest)) {
  connect(allSamples_, &QCheckBox::toggled, this, &HistoryWindow::onScopeChanged);
  connect(export_, &QPushButton::clicked, this, &HistoryWindow::onExport);

  allSamples_->setObjectName(QStringLiteral("allSamples"));
  totals_->setObjectName(QStringLiteral("totals"));
  chart_->setObjectName(QStringLiteral("chart"));
  table_->setObjectName(QStringLiteral("trials"));
  missed_->setObjectName(QStringLiteral("missed"));
  slowest_->setObjectName(QStringLiteral("slowest"));
  export_->setObjectName(QStringLiteral("export"));
  table_->setModel(model_);
  table_->setSortingEnabled(true);
  table_->sortByColumn(HistoryTableModel::date, Qt::DescendingOrder);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->verticalHeader()->hide();
  const int rowHeight = fontMetrics().height() + 6;
  table_->verticalHeader()->setDefaultSectionSize(rowHeight);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideRight);
  // Widths from the widest text each column can hold: measuring the rows
  // would read them all.
  const QString widest[] = {QStringLiteral("0000-00-00 00:00"),
                            QString(),
                            QStringLiteral("00000"),
                            QStringLiteral("Characters"),
                            QStringLiteral("0000.00"),
                            QStringLiteral("000.00"),
                            QStringLiteral("000.0"),
                            QStringLiteral("Accuracy"),
                            QStringLiteral("Corrections")};
  for (int column = 0; column < model_->columnCount(); ++column) {
    const QString title = model_->headerData(column, Qt::Horizontal).toString();
    const int text = std::max(fontMetrics().horizontalAdvance(widest[column]),
                              fontMetrics().horizontalAdvance(title));
    table_->setColumnWidth(column, text + 4 * style()->pixelMetric(QStyle::PM_HeaderMargin) + 16);
  }
  table_->horizontalHeader()->setSectionResizeMode(HistoryTableModel::sample, QHeaderView::Stretch);
  table_->setAccessibleName(QStringLiteral("Trials"));
  missed_->setHorizontalHeaderLabels({QStringLiteral("Character"), QStringLiteral("Missed")});
  missed_->verticalHeader()->hide();
  missed_->verticalHeader()->setDefaultSectionSize(rowHeight);
  missed_->setWordWrap(false);
  missed_->horizontalHeader()->setStretchLastSection(true);
  missed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  missed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  missed_->setAccessibleName(QStringLiteral("Characters missed most"));
  slowest_->setHorizontalHeaderLabels({QStringLiteral("Character"), QStringLiteral("Key time")});
  slowest_->verticalHeader()->hide();
  slowest_->verticalHeader()->setDefaultSectionSize(rowHeight);
  slowest_->setWordWrap(false);
  slowest_->horizontalHeader()->setStretchLastSection(true);
  slowest_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  slowest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  slowest_->setAccessibleName(QStringLiteral("Characters typed slowest"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(240);
  chart_->setAccessibleName(QStringLiteral("Words per minute and accuracy over time"));
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  allSamples_->setChecked(currentDigest_.isEmpty());
  allSamples_->setEnabled(!currentDigest_.isEmpty());

  auto* top = new QHBoxLayout;
  top->addWidget(allSamples_);
  top->addWidget(totals_, 1);
  top->addWidget(export_);
  auto* lower = new QSplitter(this);
  lower->addWidget(table_);
  lower->addWidget(missed_);
  lower->addWidget(slowest_);
  lower->setStretchFactor(0, 1);
  lower->setStretchFactor(1, 0);
  lower->setStretchFactor(2, 0);
  const int missedWidth =
      fontMetrics().horizontalAdvance(QStringLiteral("Character 100.0 % of 00000")) + 24;
  missed_->setMinimumWidth(missedWidth);
  slowest_->setMinimumWidth(missedWidth);
  lower->setSizes({kInitialSize.width() - 2 * missedWidth, missedWidth, missedWidth});
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(chart_);
  splitter->addWidget(lower);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(splitter, 1);

  setWindowTitle(kTitle);
  resize(kInitialSize);
  showTrials();
}

void HistoryWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyPalette();
  QWidget::changeEvent(event);
}

void HistoryWindow::onScopeChanged() {
  showTrials();
}

void HistoryWindow::onExport() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"),
                                                    QStringLiteral("history.csv"),
                                                    QStringLiteral("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || !writeCsv(*model_, file) || !file.commit()) {
    QMessageBox::warning(this, kTitle, QStringLiteral("%1: %2").arg(path, file.errorString()));
  }
}

QString HistoryWindow::shownDigest() const {
  return allSamples_->isChecked() ? QString() : currentDigest_;
}

void HistoryWindow::showTrials() {
  const QString digest = shownDigest();
  model_->setSampleDigest(digest);

  const HistoryTotals totals = historyTotals(connectionName_, digest);
  totals_->setText(
      QStringLiteral(
          "Trials: %1    Time typing: %2    Best: %3 WPM    Median of the last ten: %4 WPM")
          .arg(totals.trials)
          .arg(duration(totals.ticks))
          .arg(totals.bestWpm, 0, 'f', 1)
          .arg(totals.medianWpm, 0, 'f', 1));

  const QList<MissedCharacter> missed = mostMissed(connectionName_, digest, kMissedShown);
  missed_->setRowCount(static_cast<int>(missed.size()));
  for (int row = 0; row < missed.size(); ++row) {
    const MissedCharacter& c = missed[row];
    missed_->setItem(row, 0, new QTableWidgetItem(shownCharacter(c.character)));
    missed_->setItem(
        row, 1,
        new QTableWidgetItem(
            QStringLiteral("%1 % of %2")
                .arg(100.0 * static_cast<double>(c.missed) / static_cast<double>(c.due), 0, 'f', 1)
                .arg(c.due)));
  }
  missed_->resizeColumnsToContents();

  const QList<SlowCharacter> slowest = slowestCharacters(connectionName_, digest, kMissedShown);
  slowest_->setRowCount(static_cast<int>(slowest.size()));
  for (int row = 0; row < slowest.size(); ++row) {
    const SlowCharacter& c = slowest[row];
    slowest_->setItem(row, 0, new QTableWidgetItem(shownCharacter(c.character)));
    slowest_->setItem(
        row, 1,
        new QTableWidgetItem(
            QStringLiteral("%1 s over %2").arg(c.meanSeconds, 0, 'f', 2).arg(c.keysTimed)));
  }
  slowest_->resizeColumnsToContents();
  showChart();
}

void HistoryWindow::showChart() {
  const Progress shown = progress(connectionName_, shownDigest(), kChartPoints);
  auto* chart = new QChart;
  auto* wpm = new QLineSeries(chart);
  auto* accuracy = new QLineSeries(chart);
  auto* best = new QScatterSeries(chart);
  wpm->setName(shown.trialsPerPoint == 1
                   ? QStringLiteral("WPM")
                   : QStringLiteral("WPM (mean of %1 trials)").arg(shown.trialsPerPoint));
  accuracy->setName(QStringLiteral("Accuracy (%)"));
  best->setName(QStringLiteral("Best"));
  QList<QPointF> wpmPoints, accuracyPoints;
  wpmPoints.reserve(shown.points.size());
  accuracyPoints.reserve(shown.points.size());
  double top = 10;
  for (const ProgressPoint& p : shown.points) {
    const auto x = static_cast<double>(p.msecsSinceEpoch);
    wpmPoints.append({x, p.wpm});
    accuracyPoints.append({x, p.accuracy * 100});
  }
  if (shown.best) {
    best->append(static_cast<double>(shown.best->msecsSinceEpoch), shown.best->wpm);
    top = std::max(top, shown.best->wpm);
  }
  wpm->replace(wpmPoints);
  accuracy->replace(accuracyPoints);
  chart->addSeries(wpm);
  chart->addSeries(best);
  chart->addSeries(accuracy);

  // A line through a handful of trials is easy to miss; their points are not.
  wpm->setPointsVisible(shown.points.size() <= kMarkedPoints);
  accuracy->setPointsVisible(shown.points.size() <= kMarkedPoints);

  auto* time = new QDateTimeAxis(chart);
  time->setTitleText(QStringLiteral("Date"));
  time->setFormat(QStringLiteral("MMM d"));
  if (!shown.points.isEmpty()) {
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(shown.points.first().msecsSinceEpoch);
    const QDateTime last = QDateTime::fromMSecsSinceEpoch(shown.points.last().msecsSinceEpoch);
    // Trials of one sitting: days alone would label every tick the same.
    if (first.secsTo(last) < kSecondsOfTwoDays) time->setFormat(QStringLiteral("MMM d hh:mm"));
    // A margin on both sides, so the first and the last trial stand clear of the axes.
    const qint64 margin = std::max<qint64>(kLeastMarginSeconds, first.secsTo(last) / 20);
    time->setRange(first.addSecs(-margin), last.addSecs(margin));
  }
  auto* wpmAxis = new QValueAxis(chart);
  wpmAxis->setTitleText(QStringLiteral("WPM"));
  wpmAxis->setRange(0, top * 1.1);
  wpmAxis->applyNiceNumbers();
  wpmAxis->setLabelFormat(QStringLiteral("%d"));
  auto* accuracyAxis = new QValueAxis(chart);
  accuracyAxis->setTitleText(QStringLiteral("Accuracy (%)"));
  accuracyAxis->setRange(0, 100);
  accuracyAxis->setLabelFormat(QStringLiteral("%d"));
  // One grid is enough: the WPM axis draws it.
  accuracyAxis->setGridLineVisible(false);
  chart->addAxis(time, Qt::AlignBottom);
  chart->addAxis(wpmAxis, Qt::AlignLeft);
  chart->addAxis(accuracyAxis, Qt::AlignRight);
  for (QAbstractSeries* series : std::initializer_list<QAbstractSeries*>{wpm, best}) {
    series->attachAxis(time);
    series->attachAxis(wpmAxis);
  }
  accuracy->attachAxis(time);
  accuracy->attachAxis(accuracyAxis);
  chart->legend()->setAlignment(Qt::AlignTop);

  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
  applyPalette();
}

void HistoryWindow::applyPalette() {
  QChart* chart = chart_->chart();
  if (!chart) return;
  const QPalette colours = palette();
  const bool dark = colours.color(QPalette::Window).lightness() < 128;
  // A theme sets every colour of the chart; the series' own then follow
  // the palette's where it has one.
  chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  chart->setBackgroundBrush(colours.base());
  chart->setTitleBrush(colours.text());
  chart->legend()->setLabelColor(colours.color(QPalette::Text));
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsColor(colours.color(QPalette::Text));
    axis->setTitleBrush(colours.text());
  }
  const QList<QAbstractSeries*> series = chart->series();
  if (series.size() == 3) {
    if (auto* wpm = qobject_cast<QLineSeries*>(series[0])) {
      QPen pen(colours.color(QPalette::Highlight), 2);
      wpm->setPen(pen);
    }
    if (auto* best = qobject_cast<QScatterSeries*>(series[1])) {
      best->setColor(dark ? QColor(0xff, 0xc1, 0x07) : QColor(0xd3, 0x2f, 0x2f));
      best->setMarkerSize(12);
    }
  }
}

}  // namespace history

QWidget* typetrial_create_history_window(QWidget* parent, const QString& connectionName,
                                         const QString& currentDigest) {
  // The module stays loaded for the process's life, so the factory too.
  static const bool installed = [] {
    QAccessible::installFactory(history::accessibleWindow);
    return true;
  }();
  Q_UNUSED(installed);
  auto* window = new history::HistoryWindow(connectionName, currentDigest, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  return window;
}
