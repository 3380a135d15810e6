#pragma once

#include <QString>
#include <QTableView>

namespace ui {

class ResultsModel;

// A two-column key and value list under a title row, in the manner of a
// classic grid: fixed pixel sizes, read-only cells, and the value cell of the
// current row as the only current cell. Rows are 0-based data rows; the list
// always has at least one, blank when there are no results.
//
// Keys while it has the focus: Insert adds a blank row at the current row and
// Down on the last row appends one, both only when the current row's key is
// not empty; Esc removes a blank current row; Ctrl+Delete deletes the current
// row; Ctrl+Up, Home and Ctrl+Down, End go to the first and last row; Up,
// Down and the page keys move by a row and by a page. A blank row disappears
// again as soon as the current cell moves to another row.
class ResultsList : public QTableView {
  Q_OBJECT

 public:
  explicit ResultsList(QWidget* parent = nullptr);

  void setTitles(const QString& keyTitle, const QString& valueTitle);
  // Writes into the current row if it is blank, else inserts before it so
  // that the rows from there move down; the current row number stays. The
  // tooltip shows over both cells of the row; none when it is empty.
  void insertRow(const QString& key, const QString& value, const QString& toolTip = QString());
  QString rowToolTip(int row) const;
  void setRowToolTip(int row, const QString& toolTip);

  int rowCount() const;
  QString key(int row) const;
  QString value(int row) const;
  int currentRow() const;
  // Moves the current cell as a click on that row would.
  void setCurrentRow(int row);

  // Typed text, also from an input method, never searches the rows.
  void keyboardSearch(const QString& search) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void updateGeometries() override;

 private:
  // The user's moves, which take a blank current row away.
  void moveCurrentTo(int row);
  void moveCurrentToPoint(const QPoint& point);
  // Sets the current cell and nothing else.
  void placeCurrent(int row);
  void insertBlankRow();
  void appendBlankRow();
  void removeBlankRow();
  // Removes the row, or blanks it when it is the only one.
  void removeRowAt(int row);
  int lastRow() const;
  int rowsPerPage() const;

  ResultsModel* rows_;
  int pendingWheel_ = 0;
};

}  // namespace ui
