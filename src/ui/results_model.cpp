/*
 * Serves a view from two parallel lists, one of joined lines and one of tooltips, where the same
 * index means the same row. Key and value are cut out of the line at each read and joined again at
 * each write. Every change is announced by the matching model signal, which lets the view repaint
 * or shift its current index. Both lists start with one entry and change together, and removing
 * the last row only blanks it.
 */
#include "ui/results_model.h"

namespace ui {
namespace {

// The first one splits a line, so a value may contain more of them but a key must not: key "a=b"
// with value "c" reads back as "a" and "b=c".
constexpr QChar kSeparator = u'=';

QString joined(const QString& key, const QString& value) {
  return key + kSeparator + value;
}

}  // namespace

ResultsModel::ResultsModel(QObject* parent) : QAbstractTableModel(parent) {}

void ResultsModel::setTitles(const QString& keyTitle, const QString& valueTitle) {
  keyTitle_ = keyTitle;
  valueTitle_ = valueTitle;
  emit headerDataChanged(Qt::Horizontal, kKeyColumn, kValueColumn);
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
  // Cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int ResultsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : 2;
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
  // Stops foreign or outdated indexes before at(), which needs a row in range.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
  if (role == Qt::ToolTipRole) {
    const QString& toolTip = toolTips_.at(index.row());
    // An invalid QVariant tells the view that there is no tooltip. The column is not looked at, so
    // both cells of a row answer alike.
    return toolTip.isEmpty() ? QVariant() : QVariant(toolTip);
  }
  if (role != Qt::DisplayRole) return {};
  return index.column() == kKeyColumn ? key(index.row()) : value(index.row());
}

QVariant ResultsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section == kKeyColumn) return keyTitle_;
  if (section == kValueColumn) return valueTitle_;
  return {};
}

Qt::ItemFlags ResultsModel::flags(const QModelIndex& index) const {
  // Never editable: the list only shows results.
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
}

QString ResultsModel::key(int row) const {
  const QString& line = lines_.at(row);
  // indexOf gives -1 without a separator, and left(-1) returns the full string.
  return line.left(line.indexOf(kSeparator));  // the whole line when it has no "="
}

QString ResultsModel::value(int row) const {
  const QString& line = lines_.at(row);
  const qsizetype separator = line.indexOf(kSeparator);
  return separator < 0 ? QString() : line.mid(separator + 1);
}

bool ResultsModel::isBlank(int row) const {
  // Holds for both stored forms of a blank row: the empty line the list starts with, and the "="
  // that joined makes of two empty strings.
  return key(row).isEmpty() && value(row).isEmpty();
}

QString ResultsModel::toolTip(int row) const {
  return toolTips_.at(row);
}

void ResultsModel::setLine(int row, const QString& key, const QString& value,
                           const QString& toolTip) {
  lines_[row] = joined(key, value);
  toolTips_[row] = toolTip;
  emit dataChanged(index(row, kKeyColumn), index(row, kValueColumn),
                   {Qt::DisplayRole, Qt::ToolTipRole});
}

void ResultsModel::insertLine(int row, const QString& key, const QString& value,
                              const QString& toolTip) {
  Q_ASSERT(row >= 0 && row <= rowCount());
  // Both lists must change between the begin and end calls, which is also when indexes held by the
  // view move down past the new row.
  beginInsertRows(QModelIndex(), row, row);
  lines_.insert(row, joined(key, value));
  toolTips_.insert(row, toolTip);
  endInsertRows();
}

void ResultsModel::setToolTip(int row, const QString& toolTip) {
  toolTips_[row] = toolTip;
  emit dataChanged(index(row, kKeyColumn), index(row, kValueColumn), {Qt::ToolTipRole});
}

void ResultsModel::removeLine(int row) {
  if (rowCount() == 1) {
    // The omitted tooltip argument clears the old tooltip too. The view sees changed data rather
    // than a removed row, so its current index stays valid.
    setLine(row, QString(), QString());
    return;
  }
  beginRemoveRows(QModelIndex(), row, row);
  lines_.removeAt(row);
  toolTips_.removeAt(row);
  endRemoveRows();
}

}  // namespace ui
