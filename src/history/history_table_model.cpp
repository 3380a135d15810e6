/*
 * Lists recorded trials in a Qt item view from rows held in memory, which one reader fills by SQL.
 * Showing, refreshing and sorting replace those rows inside a model reset, while scrolling appends
 * the page after the last row held. The reader also sets the flag that tells the view whether to
 * ask for more, so each load settles both the rows and the paging. Cells are formatted from the
 * held rows on request, without a query.
 */
#include "history/history_table_model.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>

namespace history {
namespace {

// Column titles, as the table and the screen reader show them.
const char* const kColumnTitles[] = {
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Date"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Sample"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Line"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Characters"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Seconds"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "CPS"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "WPM"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Accuracy (%)"),
    QT_TRANSLATE_NOOP("history::HistoryTableModel", "Corrections"),
};
// Catches a missing or extra title, but not a swapped one: titles are looked up by column number,
// so their order must follow the column constants.
static_assert(std::size(kColumnTitles) == TrialColumns::count);

// Trials read at a time: more than a window shows, few enough to be quick
// whichever index they are read through.
constexpr int kPage = 256;

// 2440587.5 is the Julian day of the Unix epoch, so the difference is in days and the product in
// milliseconds: 2440588.5 gives 86400000. Rounding comes before the cast, which would otherwise
// cut a fraction just below a whole millisecond. read() takes these columns by position, so both
// change together.
const QString kColumns = QStringLiteral(
    "SELECT id, CAST(round((julianday(finished_utc) - 2440587.5) * 86400000) AS INTEGER),"
    " sample_excerpt, line, characters, ticks, cps, wpm, accuracy, corrections");

}  // namespace

HistoryTableModel::HistoryTableModel(QObject* parent) : QAbstractTableModel(parent) {}

QString HistoryTableModel::columnTitle(int column) {
  Q_ASSERT(column >= 0 && column < count);
  return tr(kColumnTitles[column]);
}

QString HistoryTableModel::csvColumnTitle(int column) {
  Q_ASSERT(column >= 0 && column < count);
  return QString::fromUtf8(kColumnTitles[column]);
}

void HistoryTableModel::show(const QString& connectionName, const Scope& scope) {
  beginResetModel();
  connectionName_ = connectionName;
  scope_ = scope;
  // Excerpts are kept for sharing across pages, sorts and refreshes, and dropped only here.
  excerpts_.clear();
  rows_ = read(std::nullopt, kPage);
  endResetModel();
}

void HistoryTableModel::refresh(const Scope& scope) {
  beginResetModel();
  // Taken before rows_ is replaced: 512 rows held are read again as 512, but 10 as a full page of
  // 256.
  const int held = std::max(kPage, static_cast<int>(rows_.size()));
  scope_ = scope;
  rows_ = read(std::nullopt, held);
  endResetModel();
}

void HistoryTableModel::sort(int column, Qt::SortOrder order) {
  // Qt uses column -1 for no sorting; the order in force then stays.
  if (column < 0 || column >= count) return;
  beginResetModel();
  sortColumn_ = column;
  sortOrder_ = order;
  rows_ = read(std::nullopt, kPage);
  endResetModel();
}

std::vector<HistoryTableModel::Row> HistoryTableModel::read(std::optional<qint64> afterId,
                                                            int most) {
  // Cleared first, so that every early return below, a failed query included, also ends the
  // paging.
  more_ = false;
  std::vector<Row> rows;
  // The check keeps Qt from warning about an unknown connection name, and false keeps it from
  // opening a closed one.
  const QSqlDatabase db = QSqlDatabase::contains(connectionName_)
                              ? QSqlDatabase::database(connectionName_, false)
                              : QSqlDatabase();
  if (!db.isOpen() || scope_.trials == 0) return rows;
  QSqlQuery query(db);
  query.setForwardOnly(true);
  // The clause is told whether there is an afterId and bindTrials gets the same one, so the two
  // calls must stay in agreement.
  query.prepare(kColumns +
                trialsClause(scope_, sortColumn_, sortOrder_, afterId.has_value(), true));
  bindTrials(query, scope_, afterId, most);
  if (!query.exec()) return rows;
  rows.reserve(static_cast<std::size_t>(most));
  while (query.next()) {
    Row row;
    row.id = query.value(0).toLongLong();
    row.finishedMsecs = query.value(1).toLongLong();
    // insert() returns the equal string already in the set, if any, so rows with the same excerpt
    // share one buffer.
    row.excerpt = *excerpts_.insert(query.value(2).toString());
    row.line = query.value(3).toLongLong();
    row.characters = query.value(4).toLongLong();
    row.ticks = query.value(5).toLongLong();
    row.cps = query.value(6).toDouble();
    row.wpm = query.value(7).toDouble();
    row.accuracy = query.value(8).toDouble();
    row.corrections = query.value(9).toLongLong();
    rows.push_back(std::move(row));
  }
  // A full page only suggests more: with exactly 512 trials the second page still leaves this
  // true, and a third, empty read clears it.
  more_ = static_cast<int>(rows.size()) == most;
  return rows;
}

bool HistoryTableModel::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && more_;
}

void HistoryTableModel::fetchMore(const QModelIndex& parent) {
  if (parent.isValid() || !more_ || rows_.empty()) return;
  // Read before the insertion is announced, because the view must be told the exact range: 256
  // rows held and 100 read announce rows 256 to 355. An empty page announces nothing.
  std::vector<Row> page = read(rows_.back().id, kPage);
  if (page.empty()) return;
  const int first = rowCount();
  beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
  rows_.insert(rows_.end(), std::make_move_iterator(page.begin()),
               std::make_move_iterator(page.end()));
  endInsertRows();
}

qint64 HistoryTableModel::trialId(int row) const {
  return row >= 0 && row < rowCount() ? rows_[static_cast<std::size_t>(row)].id : -1;
}

int HistoryTableModel::rowOfTrial(qint64 id) const {
  // Searches only the rows read so far, so a trial on a later page gives -1 too.
  const auto found =
      std::find_if(rows_.begin(), rows_.end(), [id](const Row& row) { return row.id == id; });
  return found == rows_.end() ? -1 : static_cast<int>(found - rows_.begin());
}

int HistoryTableModel::rowCount(const QModelIndex& parent) const {
  // A table's cells have no children, so a valid parent has no rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HistoryTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : count;
}

QString HistoryTableModel::displayed(const Row& row, int column) const {
  switch (column) {
    case date:
      return QDateTime::fromMSecsSinceEpoch(row.finishedMsecs)
          .toLocalTime()
          .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    case sample:
      return row.excerpt;
    case line:
      return QString::number(row.line);
    case characters:
      return QString::number(row.characters);
    case seconds:
      // A tick is 10 ms, so 1234 ticks show as 12.34.
      return QString::number(static_cast<double>(row.ticks) / 100, 'f', 2);
    case cps:
      return QString::number(row.cps, 'f', 2);
    case wpm:
      return QString::number(row.wpm, 'f', 1);
    case accuracy:
      return QString::number(row.accuracy * 100, 'f', 1);
    case corrections:
      return QString::number(row.corrections);
  }
  return {};
}

QVariant HistoryTableModel::data(const QModelIndex& index, int role) const {
  // The row is checked against the rows held before it is used to index them.
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      return displayed(row, index.column());
    case Qt::ToolTipRole:
      // The column is narrow; the excerpt is up to 200 characters.
      return index.column() == sample ? QVariant(row.excerpt) : QVariant();
    case TrialIdRole:
      return row.id;
    case Qt::TextAlignmentRole:
      return index.column() == sample || index.column() == date
                 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter)
                 : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant HistoryTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= count) {
    // Row headers and invalid sections get Qt's default.
    return QAbstractTableModel::headerData(section, orientation, role);
  }
  if (role == Qt::DisplayRole) return columnTitle(section);
  return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace history
