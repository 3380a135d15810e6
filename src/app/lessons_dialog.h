#pragma once

#include <QDialog>
#include <vector>

#include "app/lesson_files.h"

class QTableWidget;

// The dialog "Lessons": the course in its order, a row a lesson with the
// best words per minute and accuracy reached on it and its trials so far.
// Start (Enter, or a double click) takes the lesson of the current row; it
// opens on the lesson shown, else on the first not yet practised.
class LessonsDialog : public QDialog {
  Q_OBJECT

 public:
  // shown: the lesson the window shows, if it shows one.
  LessonsDialog(const std::vector<LessonProgress>& course, const lessons::Lesson* shown,
                char decimalSeparator, QWidget* parent = nullptr);

  // The lesson of the current row.
  const lessons::Lesson* chosen() const;

 private:
  std::vector<const lessons::Lesson*> lessons_;
  QTableWidget* table_;
};
