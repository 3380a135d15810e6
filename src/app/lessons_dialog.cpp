/*
 * Fills a table with one row per lesson and picks the row it opens on. Each lesson's pointer goes
 * into lessons_ at its row's index, which is how chosen() turns the current row back into a
 * lesson. The pointers are borrowed, so the lessons must outlive the dialog. Start and Cancel only
 * close it with a different result; chosen() gives the current row's lesson either way.
 */
#include "app/lessons_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "history/row_tool_tip.h"

namespace {

// Only marked for extraction here; the constructor's tr() calls look the texts up under the same
// context.
constexpr char kTitle[] = QT_TRANSLATE_NOOP("LessonsDialog", "Lessons");
constexpr char kLessonColumn[] = QT_TRANSLATE_NOOP("LessonsDialog", "Lesson");
constexpr char kWpmColumn[] = QT_TRANSLATE_NOOP("LessonsDialog", "Best WPM");
constexpr char kAccuracyColumn[] = QT_TRANSLATE_NOOP("LessonsDialog", "Best accuracy");
constexpr char kTrialsColumn[] = QT_TRANSLATE_NOOP("LessonsDialog", "Trials");
constexpr char kStart[] = QT_TRANSLATE_NOOP("LessonsDialog", "&Start");
// Room for the longest title and the figures beside it, without a scroll bar
// for the fifteen rows at 96 dpi.
constexpr QSize kSize{520, 440};

// columnCount stands last, so it equals the number of columns, 4, and sizes the table.
enum Column { lessonColumn, wpmColumn, accuracyColumn, trialsColumn, columnCount };

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment = Qt::AlignRight) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

LessonsDialog::LessonsDialog(const std::vector<LessonProgress>& course,
                             const lessons::Lesson* shown, char decimalSeparator, QWidget* parent)
    : QDialog(parent),
      table_(new QTableWidget(static_cast<int>(course.size()), columnCount, this)) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* start = buttons->button(QDialogButtonBox::Ok);

  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(table_, &QTableWidget::cellActivated, this, &QDialog::accept);

  int current = -1;
  int firstUnpractised = -1;
  for (int row = 0; row < static_cast<int>(course.size()); ++row) {
    const LessonProgress& lesson = course[static_cast<std::size_t>(row)];
    // Row and index must stay in step, so sorting the table would make chosen() return the wrong
    // lesson.
    lessons_.push_back(lesson.lesson);
    table_->setItem(row, lessonColumn, cell(lessonTitle(*lesson.lesson), Qt::AlignLeft));
    const auto& best = lesson.best;
    table_->setItem(row, wpmColumn,
                    cell(best ? history::wpmText(best->cps, decimalSeparator) : QString()));
    table_->setItem(row, accuracyColumn,
                    cell(best ? history::accuracyText(best->accuracy) : QString()));
    table_->setItem(row, trialsColumn, cell(QString::number(best ? best->trials : 0)));
    // Compared by address: shown must point to the same Lesson object as the course does, or no
    // row matches.
    if (lesson.lesson == shown) current = row;
    if (!best && firstUnpractised < 0) firstUnpractised = row;
  }
  // With rows 0 and 1 practised, row 2 not and no lesson shown, this gives 2; with all practised,
  // firstUnpractised is still -1 and row 0 is taken.
  if (current < 0) current = std::max(firstUnpractised, 0);

  setWindowTitle(tr(kTitle));
  setObjectName(QStringLiteral("lessonsDialog"));
  table_->setObjectName(QStringLiteral("lessons"));
  table_->setHorizontalHeaderLabels(
      {tr(kLessonColumn), tr(kWpmColumn), tr(kAccuracyColumn), tr(kTrialsColumn)});
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Tab goes on to the buttons, not from cell to cell.
  table_->setTabKeyNavigation(false);
  table_->horizontalHeader()->setSectionResizeMode(lessonColumn, QHeaderView::Stretch);
  for (const int column : {wpmColumn, accuracyColumn, trialsColumn}) {
    table_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
  // An empty course has no row 0 to select, though current is 0 by now.
  if (!course.empty()) table_->setCurrentCell(current, lessonColumn);
  start->setText(tr(kStart));
  start->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(buttons);
  resize(kSize);
}

// Null when no row is current, as with an empty course, where currentRow() is -1.
const lessons::Lesson* LessonsDialog::chosen() const {
  const int row = table_->currentRow();
  return row >= 0 && row < static_cast<int>(lessons_.size())
             ? lessons_[static_cast<std::size_t>(row)]
             : nullptr;
}
