/*
 * Keeps a list of lines and shows each as a table row of two columns, a key and a value. A row is
 * stored as one string, joined with "=" when it is written and split at the first "=" whenever a
 * view or a caller reads it. Each change to the rows goes through setLine, insertLine or
 * removeLine, which send the signals that keep attached views in step.
 */
#include "value_list_model.h"

namespace ui {
namespace {

constexpr QChar kSeparator = u'=';

// The separator goes in even when both parts are empty, so a blank row is stored as "=".
QString joined(const QString& key, const QString& value) {
  return key + kSeparator + value;
}

}  // namespace

ValueListModel::ValueListModel(QObject* parent) : QAbstractTableModel(parent) {}

void ValueListModel::setTitles(const QString& keyTitle, const QString& valueTitle) {
  keyTitle_ = keyTitle;
  valueTitle_ = valueTitle;
  emit headerDataChanged(Qt::Horizontal, kKeyColumn, kValueColumn);
}

int ValueListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ValueListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ValueListModel::data(const QModelIndex& index, int role) const {
  // checkIndex also turns away an index of another model or one past the last row, so key() and
  // value() get a row that exists.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) return {};
  return index.column() == kKeyColumn ? key(index.row()) : value(index.row());
}

QVariant ValueListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kKeyColumn) return keyTitle_;
  if (section == kValueColumn) return valueTitle_;
  return {};
}

Qt::ItemFlags ValueListModel::flags(const QModelIndex& index) const {
  // Never editable: the list only shows results.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QString ValueListModel::key(int row) const {
  const QString& line = lines_.at(row);
  return line.left(line.indexOf(kSeparator));  // the whole line when it has no "="
}

QString ValueListModel::value(int row) const {
  const QString& line = lines_.at(row);
  const qsizetype separator = line.indexOf(kSeparator);
  // Only the first "=" splits: "a=b=c" gives the key "a" and the value "b=c".
  return separator < 0 ? QString() : line.mid(separator + 1);
}

bool ValueListModel::isBlank(int row) const {
  return key(row).isEmpty() && value(row).isEmpty();
}

void ValueListModel::setLine(int row, const QString& key, const QString& value) {
  lines_[row] = joined(key, value);
  emit dataChanged(index(row, kKeyColumn), index(row, kValueColumn), {Qt::DisplayRole});
}

void ValueListModel::insertLine(int row, const QString& key, const QString& value) {
  // A row equal to rowCount() is allowed and appends.
  Q_ASSERT(row >= 0 && row <= rowCount());
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(row, joined(key, value));
  endInsertRows();
}

void ValueListModel::removeLine(int row) {
  // The last remaining row is emptied instead of removed, so removing never leaves the list
  // without a row.
  if (rowCount() == 1) {
    setLine(row, QString(), QString());
    return;
  }
  beginRemoveRows(QModelIndex(), row, row);
  lines_.removeAt(row);
  endRemoveRows();
}

}  // namespace ui
