#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <QStringList>

namespace ui {

// The rows of the results list, each kept as one stored line "key=value".
// There is always at least one line: with no results, a lone blank one.
// A row may carry a tooltip beside its line, which it never stores.
class ResultsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  static constexpr int kKeyColumn = 0;
  static constexpr int kValueColumn = 1;

  explicit ResultsModel(QObject* parent = nullptr);

  void setTitles(const QString& keyTitle, const QString& valueTitle);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The text before the row's first "=", and the text after it.
  QString key(int row) const;
  QString value(int row) const;
  // Both key and value empty.
  bool isBlank(int row) const;

  // Empty when the row has none.
  QString toolTip(int row) const;

  // Replaces the row's line and its tooltip.
  void setLine(int row, const QString& key, const QString& value,
               const QString& toolTip = QString());
  // Inserts a line before row; row == rowCount() appends.
  void insertLine(int row, const QString& key, const QString& value,
                  const QString& toolTip = QString());
  void setToolTip(int row, const QString& toolTip);
  // Removes the row; the last remaining row is blanked instead.
  void removeLine(int row);

 private:
  QStringList lines_{QString()};
  QStringList toolTips_{QString()};  // one per line
  QString keyTitle_;
  QString valueTitle_;
};

}  // namespace ui
