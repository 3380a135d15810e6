/*
 * Keeps one current cell in the value column and turns keys, mouse and wheel into moves of it or
 * into edits of the model. The user's moves go through moveCurrentTo, which drops a blank row left
 * behind. Edits change the model first and then call placeCurrent, because row numbers may have
 * shifted. All of this relies on the model holding at least one line, so that there is a row to be
 * current.
 */
#include "ui/results_list.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

#include "ui/results_drawing.h"
#include "ui/results_model.h"

namespace ui {
namespace {

// Pixel sizes as in the window's layout; they never follow the font.
constexpr int kKeyColumnWidth = 165;
constexpr int kRowHeight = 18;
// A grid line follows every cell, so a row takes its height plus one.
constexpr int kGridLine = 1;
constexpr int kRowPitch = kRowHeight + kGridLine;

}  // namespace

ResultsList::ResultsList(QWidget* parent) : QTableView(parent), rows_(new ResultsModel(this)) {
  auto* titles = new ResultsTitleRow(this);
  setHorizontalHeader(titles);
  // Hidden before there are rows, or the view measures their numbers.
  verticalHeader()->hide();
  setModel(rows_);
  setItemDelegate(new ResultsCellDelegate(this));

  setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  setFocusPolicy(Qt::StrongFocus);
  setSelectionMode(NoSelection);
  // Scroll bar values are row numbers in this mode, which is the unit updateGeometries sets its
  // range in.
  setVerticalScrollMode(ScrollPerItem);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  verticalScrollBar()->setTracking(true);

  verticalHeader()->setMinimumSectionSize(kGridLine);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(kRowPitch);

  titles->setFixedHeight(kRowPitch);
  titles->setMinimumSectionSize(kGridLine);
  titles->setSectionsClickable(false);
  titles->setSectionResizeMode(QHeaderView::Interactive);
  // The value column takes whatever the key column and the scroll bar leave.
  titles->setStretchLastSection(true);
  // Comes after setModel, since the header has no sections to size before that. The width is 165
  // plus the grid line, 166.
  titles->resizeSection(ResultsModel::kKeyColumn, kKeyColumnWidth + kGridLine);

  // Gives the list a current row from the start; without one currentRow() would be -1, which
  // insertRow would hand to the model.
  placeCurrent(0);
}

void ResultsList::setTitles(const QString& keyTitle, const QString& valueTitle) {
  rows_->setTitles(keyTitle, valueTitle);
}

void ResultsList::insertRow(const QString& key, const QString& value, const QString& toolTip) {
  const int row = currentRow();
  if (rows_->isBlank(row)) {
    rows_->setLine(row, key, value, toolTip);
  } else {
    rows_->insertLine(row, key, value, toolTip);
  }
  // Inserting shifts the current index down along with its old line: with row 2 current it becomes
  // 3, and this puts it back on 2, the new line.
  placeCurrent(row);
}

QString ResultsList::rowToolTip(int row) const {
  return rows_->toolTip(row);
}

void ResultsList::setRowToolTip(int row, const QString& toolTip) {
  rows_->setToolTip(row, toolTip);
}

int ResultsList::rowCount() const {
  return rows_->rowCount();
}

QString ResultsList::key(int row) const {
  return rows_->key(row);
}

QString ResultsList::value(int row) const {
  return rows_->value(row);
}

int ResultsList::currentRow() const {
  return currentIndex().row();
}

void ResultsList::setCurrentRow(int row) {
  moveCurrentTo(row);
}

void ResultsList::keyboardSearch(const QString& /*search*/) {}

void ResultsList::keyPressEvent(QKeyEvent* event) {
  // Without this, Insert and Delete on the numeric keypad would fail the exact modifier tests
  // below.
  const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
  const bool control = modifiers.testFlag(Qt::ControlModifier);
  const int row = currentRow();
  switch (event->key()) {
    case Qt::Key_Up:
      // May ask for row -1, as the page keys may ask for rows beyond either end; moveCurrentTo
      // clamps them.
      moveCurrentTo(control ? 0 : row - 1);
      break;
    case Qt::Key_Down:
      if (control) {
        moveCurrentTo(lastRow());
      } else if (row < lastRow()) {
        moveCurrentTo(row + 1);
      } else {
        appendBlankRow();
      }
      break;
    case Qt::Key_PageUp:
      moveCurrentTo(row - rowsPerPage());
      break;
    case Qt::Key_PageDown:
      moveCurrentTo(row + rowsPerPage());
      break;
    case Qt::Key_Home:
      moveCurrentTo(0);
      break;
    case Qt::Key_End:
      moveCurrentTo(lastRow());
      break;
    case Qt::Key_Left:
    case Qt::Key_Right:
      break;  // the value cell is the only cell that can be current
    case Qt::Key_Insert:
      // Shift+Insert and Ctrl+Insert are paste and copy elsewhere.
      if (modifiers != Qt::NoModifier) return event->ignore();
      insertBlankRow();
      break;
    case Qt::Key_Escape:
      removeBlankRow();
      break;
    case Qt::Key_Delete:
      if (modifiers != Qt::ControlModifier) return event->ignore();
      removeRowAt(row);
      break;
    // Other keys are left to the parent widget, and do not reach QTableView's own key handling.
    default:
      return event->ignore();
  }
  event->accept();
}

void ResultsList::mousePressEvent(QMouseEvent* event) {
  // The base class is not called, as it would make the clicked cell itself current, even one in
  // the key column.
  if (event->button() == Qt::LeftButton) moveCurrentToPoint(event->position().toPoint());
  event->accept();
}

void ResultsList::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons().testFlag(Qt::LeftButton)) moveCurrentToPoint(event->position().toPoint());
  event->accept();
}

void ResultsList::mouseDoubleClickEvent(QMouseEvent* event) {
  // Counts the second click of a fast pair as a press of its own, so quick clicks on different
  // rows each move the cell.
  mousePressEvent(event);
}

void ResultsList::wheelEvent(QWheelEvent* event) {
  // Fine-grained wheels send parts of a notch; a row moves per whole notch.
  pendingWheel_ += event->angleDelta().y();
  // A step is 120. Three events of 50 add up to 150, which moves one row and keeps 30 for later;
  // -150 likewise gives -1 and keeps -30. Positive deltas move up.
  const int notches = pendingWheel_ / QWheelEvent::DefaultDeltasPerStep;
  pendingWheel_ %= QWheelEvent::DefaultDeltasPerStep;
  if (notches != 0) moveCurrentTo(currentRow() - notches);
  event->accept();
}

void ResultsList::updateGeometries() {
  QTableView::updateGeometries();
  // A grid counts a row as shown without its bottom grid line, so nine rows
  // fit where Qt's own count would want one pixel more and add the bar.
  const int page = rowsPerPage();
  // Must follow the base call, which sets a range of its own. With 12 rows and a page of 9 the top
  // row runs from 0 to 3.
  verticalScrollBar()->setRange(0, std::max(0, rowCount() - page));
  verticalScrollBar()->setPageStep(page);
}

void ResultsList::moveCurrentTo(int row) {
  int target = std::clamp(row, 0, lastRow());
  const int from = currentRow();
  // Staying on the same row keeps a blank one alive, so a click on it does not remove it.
  if (target == from) return;
  if (rows_->isBlank(from)) {
    rows_->removeLine(from);
    // Removing the blank row renumbers those after it: leaving blank row 2 for row 5 ends on 4,
    // while a target of 1 stays 1.
    if (target > from) --target;
  }
  placeCurrent(target);
}

void ResultsList::moveCurrentToPoint(const QPoint& point) {
  const int row = rowAt(point.y());
  // rowAt gives -1 below the last row, and such a click changes nothing.
  if (row >= 0) moveCurrentTo(row);
}

void ResultsList::placeCurrent(int row) {
  const QModelIndex cell = rows_->index(row, ResultsModel::kValueColumn);
  setCurrentIndex(cell);
  scrollTo(cell);
}

void ResultsList::insertBlankRow() {
  const int row = currentRow();
  // Looks at the key alone, so a row with a value but no key also stops the insertion, as a blank
  // one does.
  if (rows_->key(row).isEmpty()) return;
  rows_->insertLine(row, QString(), QString());
  placeCurrent(row);
}

void ResultsList::appendBlankRow() {
  if (rows_->key(lastRow()).isEmpty()) return;
  rows_->insertLine(rowCount(), QString(), QString());
  // lastRow() is read again after the insertion and so names the new row.
  placeCurrent(lastRow());
}

void ResultsList::removeBlankRow() {
  const int row = currentRow();
  if (rows_->isBlank(row)) removeRowAt(row);
}

void ResultsList::removeRowAt(int row) {
  rows_->removeLine(row);
  // The row that moved up takes the cell. Removing row 4 of five leaves 3 as the last, so the cell
  // goes there; a lone row is blanked and stays at 0.
  placeCurrent(std::min(row, lastRow()));
}

int ResultsList::lastRow() const {
  return rowCount() - 1;
}

int ResultsList::rowsPerPage() const {
  // The last row needs no grid line, so a height of 170 gives (170 + 1) / 19 = 9. At least 1 keeps
  // the page keys moving in a very low view.
  return std::max(1, (viewport()->height() + kGridLine) / kRowPitch);
}

}  // namespace ui
