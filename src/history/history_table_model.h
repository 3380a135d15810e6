#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <optional>
#include <vector>

#include "history/history_queries.h"

namespace history {

// The trials of a scope as the window's table lists them, newest first
// until a column is sorted. It reads a page of them at a time, as the view
// scrolls, each page a query of its own that holds no read of the file
// open, and sorting is done by SQL: a history of any length opens at once.
class HistoryTableModel : public QAbstractTableModel, public TrialColumns {
  Q_OBJECT

 public:
  // Each row's trial, by its id in the history, under this role.
  static constexpr int TrialIdRole = Qt::UserRole;

  explicit HistoryTableModel(QObject* parent = nullptr);

  // A column's title, as the table shows it, in the user's language.
  static QString columnTitle(int column);
  // The same in English, as the CSV file has it in every language: a
  // script reads a column by its title.
  static QString csvColumnTitle(int column);

  // Lists the scope's trials from the database open under connectionName,
  // from the first page on; none when it is not open.
  void show(const QString& connectionName, const Scope& scope);
  // Reads the trials afresh in the same order, as many as were read (a
  // page at least), so a trial recorded since is listed where it belongs.
  void refresh(const Scope& scope);

  // The trial listed in row, and the row that lists a trial (-1: none read).
  qint64 trialId(int row) const;
  int rowOfTrial(qint64 id) const;

  int sortColumn() const { return sortColumn_; }
  Qt::SortOrder sortOrder() const { return sortOrder_; }
  const Scope& scope() const { return scope_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  void sort(int column, Qt::SortOrder order) override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

 private:
  struct Row {
    qint64 id = 0;
    qint64 finishedMsecs = 0;
    QString excerpt;  // shared by the rows of a sample
    qint64 line = 0;
    qint64 characters = 0;
    qint64 ticks = 0;
    double cps = 0;
    double wpm = 0;
    double accuracy = 0;  // 0..1
    qint64 corrections = 0;
  };

  // Up to most of the trials in order after the trial afterId (from the
  // first without it); more_ says whether there may be more.
  std::vector<Row> read(std::optional<qint64> afterId, int most);
  QString displayed(const Row& row, int column) const;

  QString connectionName_;
  Scope scope_;
  int sortColumn_ = date;
  Qt::SortOrder sortOrder_ = Qt::DescendingOrder;
  std::vector<Row> rows_;
  QSet<QString> excerpts_;
  bool more_ = false;
};

}  // namespace history
