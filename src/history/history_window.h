#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "history/history_queries.h"
#include "history/history_reader.h"

class QCheckBox;
class QChartView;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace history {

class HistoryTableModel;

// The window "History": the trials of the current sample or of all samples
// as a chart of WPM and accuracy over time, a sortable table, the totals
// and the characters missed most and typed slowest, with Export CSV of the
// table. It reads the history through a read-only connection of its own.
// Built into a module of its own with Qt Charts, loaded by
// openHistoryWindow().
class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads the history at historyPath; currentDigest is the sample shown by
  // default (empty: all samples). A parent is the window "Write", which it
  // opens beside.
  HistoryWindow(const QByteArray& historyPath, QString currentDigest, QWidget* parent = nullptr);
  ~HistoryWindow() override;

  // Why the history could not be read when the window was made, if so.
  const std::optional<QString>& readError() const { return readError_; }

 public slots:
  // Reads the history again, as when a trial has been recorded, keeping
  // the samples shown, the sorted column, the scroll and the selection.
  void refresh();

 protected:
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void onScopeChanged();
  void onExport();

  void readScopeNow();
  void showScope();
  void showTotals();
  QString emptyText() const;
  void showMissed();
  void showChart();
  void keepAxisTitlesWhole();
  void applyPalette();
  void placeBesideParent();
  void rememberPlace();
  QString shownDigest() const;

  HistoryReader reader_;
  std::optional<QString> readError_;
  Scope scope_;
  std::optional<ProgressPoint> best_;

  QCheckBox* allSamples_;
  QLabel* totals_;
  QStackedWidget* pages_;
  QLabel* empty_;
  QChartView* chart_;
  QTableView* table_;
  QTableWidget* missed_;
  QTableWidget* slowest_;
  QPushButton* export_;
  HistoryTableModel* model_;

  QString currentDigest_;
};

}  // namespace history
