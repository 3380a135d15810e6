#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QChartView;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;

namespace history {

class HistoryTableModel;

// The window "History": the trials of the current sample or of all samples
// as a chart of WPM and accuracy over time, a sortable table, the totals
// and the characters missed most and typed slowest, with Export CSV of the
// table. Built into
// a module of its own with Qt Charts, loaded by openHistoryWindow().
class HistoryWindow : public QWidget {
  Q_OBJECT

 public:
  // Reads the database open under connectionName; currentDigest is the
  // sample shown by default (empty: all samples).
  HistoryWindow(QString connectionName, QString currentDigest, QWidget* parent = nullptr);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void onScopeChanged();
  void onExport();

  void showTrials();
  void showChart();
  void applyPalette();
  QString shownDigest() const;

  QCheckBox* allSamples_;
  QLabel* totals_;
  QChartView* chart_;
  QTableView* table_;
  QTableWidget* missed_;
  QTableWidget* slowest_;
  QPushButton* export_;
  HistoryTableModel* model_;

  QString connectionName_;
  QString currentDigest_;
};

}  // namespace history
