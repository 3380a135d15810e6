#include "history/history_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QEvent>
#include <QFileDialog>
#include <QGraphicsLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWindow>
#include <algorithm>
#include <climits>
#include <initializer_list>

#include "history/character_speed.h"
#include "history/csv_export.h"
#include "history/history_look.h"
#include "history/history_table_model.h"
#include "history/history_window_factory.h"
#include "history/sort_arrow_style.h"

namespace history {
namespace {

const char* const kTitle = QT_TRANSLATE_NOOP("history::HistoryWindow", "History");
// Where the window's place is remembered (QSettings of the application).
const QString kGeometryKey = QStringLiteral("history/windowGeometry");
// The chart draws at most this many points, whatever the history's length.
constexpr int kChartPoints = 1500;
// Up to this many trials are drawn with a mark each, beside the line.
constexpr qsizetype kMarkedPoints = 60;
constexpr qint64 kSecondsOfTwoDays = 2 * 24 * 3600;
constexpr qint64 kSecondsOfHalfAYear = 182 * 24 * 3600;
constexpr qint64 kLeastMarginSeconds = 5 * 60;
constexpr int kMissedShown = 10;
constexpr QSize kInitialSize{1000, 680};
// The least it is useful at: the chart readable, the table's figures whole.
constexpr QSize kLeastSize{640, 460};
constexpr qreal kBestMarkerSize = 16;
constexpr int kLeastChartHeight = 220;
// The lines of text of the chart beside its plot (keepAxisTitlesWhole()).
constexpr int kChartTextLines = 7;

// Qt tells a top-level widget of its own class to screen readers as a
// filler; this one is a window, named by its title.
QAccessibleInterface* accessibleWindow(const QString& className, QObject* object) {
  // Qt asks with the object's class name and then with those of its base classes. Only an exact
  // match is answered; null lets Qt go on to other factories.
  if (className != QLatin1String(HistoryWindow::staticMetaObject.className())) return nullptr;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget ? new QAccessibleWidget(widget, QAccessible::Window) : nullptr;
}

// A space or a tab would read as nothing in a list.
QString shownCharacter(const QString& character) {
  return character == QStringLiteral(" ")
             ? QCoreApplication::translate("history::HistoryWindow", "Space")
         : character == QStringLiteral("\t")
             ? QCoreApplication::translate("history::HistoryWindow", "Tab")
             : character;
}

// Wider for a long history's counts, never narrower than it opened.
void widenToContents(QTableWidget* table) {
  table->resizeColumnToContents(0);
  int needed = 2 * table->frameWidth() + table->verticalScrollBar()->sizeHint().width();
  for (int column = 0; column < table->columnCount(); ++column) {
    int widest = table->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < table->rowCount(); ++row) {
      widest =
          std::max(widest, table->sizeHintForIndex(table->model()->index(row, column)).width());
    }
    needed += widest;
  }
  if (needed > table->minimumWidth()) table->setMinimumWidth(needed);
}

// Hours, minutes and seconds from ticks of 10 ms, with the rest of a second dropped: 366150 ticks
// are 3661 seconds, shown as 1:01:01. Hours are not wrapped at 24.
QString duration(qint64 ticks) {
  const qint64 seconds = ticks / 100;
  return QStringLiteral("%1:%2:%3")
      .arg(seconds / 3600)
      .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
      .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

HistoryWindow::HistoryWindow(const QByteArray& historyPath, QString currentDigest, QWidget* parent)
    : QWidget(parent, Qt::Window),
      reader_(historyPath, QStringLiteral("typetrial-history-window-%1")
                               .arg(reinterpret_cast<quintptr>(this), 0, 16)),
      allSamples_(new QCheckBox(tr("&All samples"), this)),
      totals_(new QLabel(this)),
      pages_(new QStackedWidget(this)),
      empty_(new QLabel(this)),
      chart_(new QChartView(this)),
      table_(new QTableView(this)),
      missed_(new QTableWidget(0, 2, this)),
      slowest_(new QTableWidget(0, 2, this)),
      export_(new QPushButton(tr("&Export CSV…"), this)),
      model_(new HistoryTableModel(this)),
      currentDigest_(std::move(currentDigest)) {
  allSamples_->setChecked(currentDigest_.isEmpty());
  allSamples_->setEnabled(!currentDigest_.isEmpty());
  connect(allSamples_, &QCheckBox::toggled, this, &HistoryWindow::onScopeChanged);
  connect(export_, &QPushButton::clicked, this, &HistoryWindow::onExport);

  allSamples_->setObjectName(QStringLiteral("allSamples"));
  totals_->setObjectName(QStringLiteral("totals"));
  empty_->setObjectName(QStringLiteral("empty"));
  chart_->setObjectName(QStringLiteral("chart"));
  table_->setObjectName(QStringLiteral("trials"));
  missed_->setObjectName(QStringLiteral("missed"));
  slowest_->setObjectName(QStringLiteral("slowest"));
  export_->setObjectName(QStringLiteral("export"));
  table_->setModel(model_);
  table_->horizontalHeader()->setStyle(new SortArrowStyle(table_->horizontalHeader()));
  table_->horizontalHeader()->setSortIndicator(HistoryTableModel::date, Qt::DescendingOrder);
  table_->setSortingEnabled(true);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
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
                            QString(),
                            QStringLiteral("0000.00"),
                            QStringLiteral("000.00"),
                            QStringLiteral("000.0"),
                            QStringLiteral("100.0"),
                            QString()};
  // Room for the sort arrow beside the title, and the margins.
  const int arrow = style()->pixelMetric(QStyle::PM_HeaderMarkSize);
  for (int column = 0; column < HistoryTableModel::count; ++column) {
    const int text =
        std::max(fontMetrics().horizontalAdvance(widest[column]),
                 fontMetrics().horizontalAdvance(HistoryTableModel::columnTitle(column)));
    table_->setColumnWidth(column,
                           text + arrow + 4 * style()->pixelMetric(QStyle::PM_HeaderMargin));
  }
  table_->horizontalHeader()->setSectionResizeMode(HistoryTableModel::sample, QHeaderView::Stretch);
  table_->setAccessibleName(tr("Trials"));
  missed_->setHorizontalHeaderLabels({tr("Character"), tr("Missed")});
  missed_->verticalHeader()->hide();
  missed_->verticalHeader()->setDefaultSectionSize(rowHeight);
  missed_->setWordWrap(false);
  missed_->horizontalHeader()->setStretchLastSection(true);
  missed_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  missed_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  missed_->setAccessibleName(tr("Characters missed most"));
  slowest_->setHorizontalHeaderLabels({tr("Character"), tr("Key time")});
  slowest_->verticalHeader()->hide();
  slowest_->verticalHeader()->setDefaultSectionSize(rowHeight);
  slowest_->setWordWrap(false);
  slowest_->horizontalHeader()->setStretchLastSection(true);
  slowest_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  slowest_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  slowest_->setAccessibleName(tr("Characters typed slowest"));
  chart_->setRenderHint(QPainter::Antialiasing);
  chart_->setMinimumHeight(kLeastChartHeight);
  chart_->setAccessibleName(tr("Words per minute and accuracy over time"));
  totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  // A narrow window wraps the totals rather than cutting them off.
  totals_->setWordWrap(true);
  empty_->setAlignment(Qt::AlignCenter);
  empty_->setWordWrap(true);
  empty_->setTextFormat(Qt::RichText);

  auto* top = new QHBoxLayout;
  top->addWidget(allSamples_);
  top->addWidget(totals_, 1);
  top->addStretch();  // where the totals are, while there are none
  top->addWidget(export_);
  auto* lower = new QSplitter(this);
  lower->addWidget(table_);
  lower->addWidget(missed_);
  lower->addWidget(slowest_);
  lower->setStretchFactor(0, 1);
  lower->setStretchFactor(1, 0);
  lower->setStretchFactor(2, 0);
  lower->setChildrenCollapsible(false);
  const int missedWidth =
      fontMetrics().horizontalAdvance(
          tr("Character") + u' ' +
          tr("%1 % of %2").arg(QStringLiteral("100.0"), QStringLiteral("00000"))) +
      24;
  missed_->setMinimumWidth(missedWidth);
  slowest_->setMinimumWidth(missedWidth);
  lower->setSizes({kInitialSize.width() - 2 * missedWidth, missedWidth, missedWidth});
  auto* splitter = new QSplitter(Qt::Vertical, this);
  splitter->addWidget(chart_);
  splitter->addWidget(lower);
  splitter->setChildrenCollapsible(false);
  pages_->addWidget(splitter);
  pages_->addWidget(empty_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(pages_, 1);

  setWindowTitle(tr(kTitle));
  setMinimumSize(kLeastSize);
  // Not the app's last window to close: Write is, and it takes this along.
  setAttribute(Qt::WA_QuitOnClose, false);
  if (!restoreGeometry(QSettings().value(kGeometryKey).toByteArray())) placeBesideParent();

  readError_ = reader_.open();
  showScope();
}

HistoryWindow::~HistoryWindow() {
  if (isVisible()) rememberPlace();
}

// The chart does not follow the widget's palette by itself, so a switch between light and dark has
// to be applied to it. The base class still gets the event.
void HistoryWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyPalette();
  QWidget::changeEvent(event);
}

void HistoryWindow::hideEvent(QHideEvent* event) {
  rememberPlace();
  QWidget::hideEvent(event);
}

void HistoryWindow::onScopeChanged() {
  showScope();
}

void HistoryWindow::onExport() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Export CSV"), tr("history.csv"),
                                                    tr("CSV files (*.csv)"));
  if (path.isEmpty()) return;
  if (const auto error =
          exportHistoryCsv(reader_, scope_, model_->sortColumn(), model_->sortOrder(), path)) {
    QMessageBox::warning(this, tr("Export CSV"),
                         tr("The trials could not be exported: %1").arg(*error));
  }
}

void HistoryWindow::refresh() {
  // A history made since the window opened is read from now on, and one
  // made anew at the path in the place of the one read.
  readError_ = reader_.open();
  // Where the table is: its first row in sight and how far it is scrolled
  // into it, and the trial of the current row.
  QScrollBar* scroll = table_->verticalScrollBar();
  const int topRow = table_->rowAt(0);
  const qint64 topTrial = scroll->value() > 0 ? model_->trialId(topRow) : -1;
  const int intoTopRow = topRow >= 0 ? -table_->rowViewportPosition(topRow) : 0;
  const QModelIndex current = table_->currentIndex();
  const qint64 currentTrial = model_->trialId(current.row());
  QList<qint64> selected;
  for (const QModelIndex& row : table_->selectionModel()->selectedRows()) {
    selected << model_->trialId(row.row());
  }

  readScopeNow();
  model_->refresh(scope_);
  showTotals();
  showMissed();
  showChart();

  // At the top it stays at the top, where a new trial comes in; scrolled
  // down, the same trial stays first in sight.
  if (const int row = model_->rowOfTrial(topTrial); row >= 0) {
    table_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
    scroll->setValue(scroll->value() + intoTopRow);
  } else {
    scroll->setValue(0);
  }
  if (const int row = model_->rowOfTrial(currentTrial); row >= 0) {
    table_->selectionModel()->setCurrentIndex(model_->index(row, current.column()),
                                              QItemSelectionModel::NoUpdate);
  }
  QItemSelection reselected;
  for (const qint64 trial : selected) {
    if (const int row = model_->rowOfTrial(trial); row >= 0) {
      reselected.select(model_->index(row, 0), model_->index(row, HistoryTableModel::count - 1));
    }
  }
  table_->selectionModel()->select(reselected, QItemSelectionModel::ClearAndSelect);
}

// An empty digest stands for all samples, as the model and the query functions take it.
QString HistoryWindow::shownDigest() const {
  return allSamples_->isChecked() ? QString() : currentDigest_;
}

void HistoryWindow::readScopeNow() {
  scope_ = readScope(reader_.database(), shownDigest());
  best_ = bestTrial(reader_.database(), scope_);
}

void HistoryWindow::showScope() {
  readScopeNow();
  model_->show(reader_.connectionName(), scope_);
  table_->scrollToTop();
  showTotals();
  showMissed();
  showChart();
}

void HistoryWindow::showTotals() {
  const bool any = scope_.trials > 0;
  pages_->setCurrentWidget(any ? pages_->widget(0) : empty_);
  export_->setEnabled(any);
  totals_->setVisible(any);
  if (!any) {
    empty_->setText(emptyText());
    return;
  }
  // Each figure kept whole on its line when a narrow window wraps them.
  // A count past an int is past any history; Qt's plurals take an int.
  const int trials = static_cast<int>(std::min<qint64>(scope_.trials, INT_MAX));
  const QStringList figures = {tr("Trials: %n", nullptr, trials),
                               tr("Time typing: %1").arg(duration(scope_.ticks)),
                               tr("Best: %1 WPM").arg(best_ ? best_->wpm : 0, 0, 'f', 1),
                               tr("Median of the last ten: %1 WPM")
                                   .arg(medianOfLastTen(reader_.database(), scope_), 0, 'f', 1)};
  QStringList unbroken;
  for (QString figure : figures) unbroken << figure.replace(u' ', QChar::Nbsp);
  totals_->setText(unbroken.join(QStringLiteral("    ")));
}

QString HistoryWindow::emptyText() const {
  // A heading, then what to do; the texts are ours but for the error's.
  const auto page = [](const QString& heading, const QString& text) {
    return QStringLiteral("<p style=\"font-size: large\"><b>%1</b></p><p>%2</p>")
        .arg(heading, text);
  };
  if (readError_) {
    return page(tr("The history cannot be read"), readError_->toHtmlEscaped());
  }
  if (scope_.digest.isEmpty()) {
    return page(tr("No trials yet"),
                tr("Each sample you type to its end is added here, with its speed and accuracy."));
  }
  const bool othersHave = readScope(reader_.database(), QString()).trials > 0;
  return page(tr("No trials of this sample yet"),
              tr("Each time you type it to its end, the trial is added here, with its speed and "
                 "accuracy.") +
                  (othersHave ? QStringLiteral("<br>") +
                                    tr("Tick All samples for the trials of the others.")
                              : QString()));
}

void HistoryWindow::showMissed() {
  const QList<MissedCharacter> missed = mostMissed(reader_.database(), scope_.digest, kMissedShown);
  missed_->setRowCount(static_cast<int>(missed.size()));
  for (int row = 0; row < missed.size(); ++row) {
    const MissedCharacter& c = missed[row];
    missed_->setItem(row, 0, new QTableWidgetItem(shownCharacter(c.character)));
    missed_->setItem(
        row, 1,
        new QTableWidgetItem(
            tr("%1 % of %2")
                .arg(100.0 * static_cast<double>(c.missed) / static_cast<double>(c.due), 0, 'f', 1)
                .arg(c.due)));
  }
  widenToContents(missed_);

  const QList<SlowCharacter> slowest =
      slowestCharacters(reader_.database(), scope_.digest, kMissedShown);
  slowest_->setRowCount(static_cast<int>(slowest.size()));
  for (int row = 0; row < slowest.size(); ++row) {
    const SlowCharacter& c = slowest[row];
    slowest_->setItem(row, 0, new QTableWidgetItem(shownCharacter(c.character)));
    slowest_->setItem(
        row, 1,
        new QTableWidgetItem(tr("%1 s over %2").arg(c.meanSeconds, 0, 'f', 2).arg(c.keysTimed)));
  }
  widenToContents(slowest_);
}

void HistoryWindow::showChart() {
  if (scope_.trials == 0) return;
  const Progress shown = progress(reader_.database(), scope_, kChartPoints);
  const std::optional<ProgressPoint>& bestPoint = best_;
  auto* chart = new QChart;
  auto* wpm = new QLineSeries(chart);
  auto* accuracy = new QLineSeries(chart);
  auto* best = new QScatterSeries(chart);
  wpm->setName(shown.sampled
                   ? tr("WPM (each point the mean of up to %n trials)", nullptr, kTrialsPerPoint)
                   : tr("WPM"));
  accuracy->setName(tr("Accuracy (%)"));
  best->setName(tr("Best"));
  QList<QPointF> wpmPoints, accuracyPoints;
  wpmPoints.reserve(shown.points.size());
  accuracyPoints.reserve(shown.points.size());
  double top = 10;
  qint64 first = bestPoint ? bestPoint->msecsSinceEpoch : 0;
  qint64 last = first;
  for (const ProgressPoint& p : shown.points) {
    const auto x = static_cast<double>(p.msecsSinceEpoch);
    wpmPoints.append({x, p.wpm});
    accuracyPoints.append({x, p.accuracy * 100});
    top = std::max(top, p.wpm);
    first = std::min(first, p.msecsSinceEpoch);
    last = std::max(last, p.msecsSinceEpoch);
  }
  if (bestPoint) {
    best->append(static_cast<double>(bestPoint->msecsSinceEpoch), bestPoint->wpm);
    top = std::max(top, bestPoint->wpm);
  }
  wpm->replace(wpmPoints);
  accuracy->replace(accuracyPoints);
  // In the legend's order; the best's mark last, over both lines.
  chart->addSeries(wpm);
  chart->addSeries(accuracy);
  chart->addSeries(best);

  // A line through a handful of trials is easy to miss; their points are not.
  wpm->setPointsVisible(shown.points.size() <= kMarkedPoints);
  accuracy->setPointsVisible(shown.points.size() <= kMarkedPoints);

  auto* time = new QDateTimeAxis(chart);
  time->setTitleText(tr("Date"));
  const QDateTime firstTime = QDateTime::fromMSecsSinceEpoch(first);
  const QDateTime lastTime = QDateTime::fromMSecsSinceEpoch(last);
  // Trials of one sitting: days alone would label every tick the same;
  // over half a year the months are what tell the ticks apart.
  const qint64 span = firstTime.secsTo(lastTime);
  time->setFormat(span < kSecondsOfTwoDays     ? QStringLiteral("MMM d hh:mm")
                  : span < kSecondsOfHalfAYear ? QStringLiteral("MMM d")
                                               : QStringLiteral("MMM yyyy"));
  // A margin on both sides, so the first and the last trial stand clear of the axes.
  const qint64 margin = std::max<qint64>(kLeastMarginSeconds, span / 20);
  time->setRange(firstTime.addSecs(-margin), lastTime.addSecs(margin));
  auto* wpmAxis = new QValueAxis(chart);
  wpmAxis->setTitleText(tr("WPM"));
  wpmAxis->setRange(0, top * 1.1);
  wpmAxis->applyNiceNumbers();
  wpmAxis->setLabelFormat(QStringLiteral("%d"));
  auto* accuracyAxis = new QValueAxis(chart);
  accuracyAxis->setTitleText(tr("Accuracy (%)"));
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
  // The view's own margins are the window's: no second frame inside it.
  chart->setBackgroundRoundness(0);
  chart->layout()->setContentsMargins(0, 0, 0, 0);

  QChart* old = chart_->chart();
  chart_->setChart(chart);
  delete old;
  applyPalette();
  keepAxisTitlesWhole();
}

void HistoryWindow::keepAxisTitlesWhole() {
  // Qt Charts cuts a vertical axis's title to the plot's height, so the plot
  // is kept as tall as the longest in the language ("Genauigkeit (%)"), in
  // the theme's fonts. The rest of the chart is its margins and some seven
  // lines of labels: the legend, the time axis's labels and title, and the
  // labels that stand over the plot's ends.
  QChart* chart = chart_->chart();
  int longest = 0;
  int line = 0;
  for (const QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
    longest =
        std::max(longest, QFontMetrics(axis->titleFont()).horizontalAdvance(axis->titleText()));
    line = std::max(line, QFontMetrics(axis->labelsFont()).height());
  }
  const int rest = chart->margins().top() + chart->margins().bottom() + kChartTextLines * line;
  chart_->setMinimumHeight(std::max(kLeastChartHeight, longest + rest));
}

void HistoryWindow::applyPalette() {
  QChart* chart = chart_->chart();
  if (!chart) return;
  const QPalette colours = palette();
  const bool dark = colours.color(QPalette::Base).lightness() < 128;
  // A theme sets every colour of the chart; ours then replace the series'.
  chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
  chart->setBackgroundBrush(colours.base());
  chart->setTitleBrush(colours.text());
  chart->legend()->setLabelColor(colours.color(QPalette::Text));
  for (QAbstractAxis* axis : chart->axes()) {
    axis->setLabelsColor(colours.color(QPalette::Text));
    axis->setTitleBrush(colours.text());
  }
  const ChartColours series = chartColours(colours);
  const QList<QAbstractSeries*> all = chart->series();
  if (all.size() != 3) return;
  if (auto* wpm = qobject_cast<QLineSeries*>(all[0])) wpm->setPen(QPen(series.wpm, 2));
  if (auto* accuracy = qobject_cast<QLineSeries*>(all[1])) {
    accuracy->setPen(QPen(series.accuracy, 1.5));
  }
  if (auto* best = qobject_cast<QScatterSeries*>(all[2])) {
    // A star, and in the text's colour round it: told apart by its shape too.
    best->setMarkerShape(QScatterSeries::MarkerShapeStar);
    best->setMarkerSize(kBestMarkerSize);
    best->setColor(series.best);
    best->setBorderColor(colours.color(QPalette::Text));
  }
}

void HistoryWindow::placeBesideParent() {
  resize(kInitialSize);
  QWidget* write = parentWidget() ? parentWidget()->window() : nullptr;
  if (!write || !write->isVisible() || !write->screen()) return;
  const QRect writeFrame = write->frameGeometry();
  // This window's frame is not known before it is shown: take Write's.
  const QMargins frame(write->geometry().left() - writeFrame.left(),
                       write->geometry().top() - writeFrame.top(),
                       writeFrame.right() - write->geometry().right(),
                       writeFrame.bottom() - write->geometry().bottom());
  const QSize frameExtra(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QRect place = placeBeside(writeFrame, write->screen()->availableGeometry(),
                                  kInitialSize + frameExtra, kLeastSize + frameExtra);
  if (place.isNull()) return;  // no room beside it: the window manager's choice
  resize(place.size() - frameExtra);
  move(place.topLeft());
}

void HistoryWindow::rememberPlace() {
  QSettings().setValue(kGeometryKey, saveGeometry());
}

}  // namespace history

QWidget* typetrial_create_history_window(QWidget* parent, const QByteArray& historyPath,
                                         const QString& currentDigest, QString* error) {
  // The module stays loaded for the process's life, so the factory too.
  static const bool installed = [] {
    QAccessible::installFactory(history::accessibleWindow);
    return true;
  }();
  Q_UNUSED(installed);
  auto* window = new history::HistoryWindow(historyPath, currentDigest, parent);
  if (window->readError()) {
    *error = *window->readError();
    delete window;
    return nullptr;
  }
  window->setAttribute(Qt::WA_DeleteOnClose);
  // A window of its own beside Write, not a dialog over it: with Write as its
  // transient parent, window managers keep it above Write and sway floats
  // it over Write's middle.
  window->winId();
  if (QWindow* handle = window->windowHandle()) handle->setTransientParent(nullptr);
  return window;
}
