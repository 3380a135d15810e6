// The lessons in the window "Write": found in the build tree, each a sample
// file of its lines, and File > Lessons with the best reached on each after
// trials on it, starting the lesson chosen.

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "app/lesson_files.h"
#include "app/lessons_dialog.h"
#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "os/line_index.h"
#include "os/sample_lines.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

// The dialog's table as text, a row a lesson: title, WPM, accuracy, trials.
QStringList rowsOf(const LessonsDialog* dialog) {
  const auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("lessons"));
  QStringList rows;
  for (int row = 0; row < table->rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      cells << table->item(row, column)->text();
    }
    rows << cells.join(u'|');
  }
  return rows;
}

std::string firstLine(const lessons::Lesson& lesson) {
  return os::SampleLines(QFile::encodeName(lessonFile(lesson)).toStdString()).line(1);
}

}  // namespace

class LessonsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void lessonsOfTheBuildTree();
  void lessonsShowTheBestReached();
  void lessonChosenStarts();

 private:
  void start();
  // Opens File > Lessons, hands its dialog to answer and waits until it is gone.
  void openLessons(std::function<void(LessonsDialog*)> answer);

  QTemporaryDir home_;
  QTemporaryDir data_;
  FakeClock clock_;
  std::unique_ptr<ModalAnswerer> answerer_;
  std::unique_ptr<WriteWindow> window_;
  std::unique_ptr<WindowControls> controls_;
};

void LessonsTest::initTestCase() {
  prepareSettings();
  QVERIFY(home_.isValid() && data_.isValid());
  qputenv("HOME", home_.path().toLocal8Bit());
  qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
}

void LessonsTest::cleanup() {
  controls_.reset();
  window_.reset();
  answerer_.reset();
  QDir(data_.path()).removeRecursively();
  QDir().mkpath(data_.path());
}

void LessonsTest::start() {
  answerer_ = std::make_unique<ModalAnswerer>();
  window_ = std::make_unique<WriteWindow>('.', clock_.clock());
  controls_ = std::make_unique<WindowControls>(*window_);
  QVERIFY(controls_->complete());
  window_->loadSample(QFile::encodeName(lessonFile(*lessons::findLesson("g-h"))).toStdString());
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void LessonsTest::openLessons(std::function<void(LessonsDialog*)> answer) {
  for (QAction* each : window_->findChild<QMenu*>(QStringLiteral("file"))->actions()) {
    if (each->text() == QStringLiteral("&Lessons…")) each->trigger();
  }
  // Over the window without blocking it, as the other boxes of the menus.
  LessonsDialog* dialog = nullptr;
  QTRY_VERIFY((dialog = window_->findChild<LessonsDialog*>()) != nullptr && dialog->isVisible());
  QVERIFY(!dialog->isModal());
  answer(dialog);
}

// A program of the build tree takes the build's lessons, every lesson of the
// course a file of its lines there.
void LessonsTest::lessonsOfTheBuildTree() {
  QCOMPARE(lessonFolders().first(), QStringLiteral(TYPETRIAL_LESSONS_BUILD_DIR));
  for (const lessons::Lesson& lesson : lessons::course()) {
    const QString file = lessonFile(lesson);
    QCOMPARE(file, QStringLiteral(TYPETRIAL_LESSONS_BUILD_DIR "/") +
                       QString::fromUtf8(lesson.name) + QStringLiteral(".txt"));
    QCOMPARE(os::LineIndex::build(QFile::encodeName(file).toStdString())->count(),
             lessons::kLinesPerLesson);
  }
}

// After a trial on the first line of g-h, with one slip, its row shows the
// trial's WPM and accuracy, as the result row's tooltip tells them; the
// lessons not practised show none.
void LessonsTest::lessonsShowTheBestReached() {
  start();
  const std::string line = firstLine(*lessons::findLesson("g-h"));
  QCOMPARE(controls_->sample->shownText().toStdString(), line);
  const QString typed = QString::fromStdString(line);
  QTest::keyClicks(controls_->input, typed.left(1));
  QTest::keyClick(controls_->input, Qt::Key_Q);  // g-h has no q
  QTest::keyClick(controls_->input, Qt::Key_Backspace);
  QTest::keyClicks(controls_->input, typed.mid(1).chopped(1));
  clock_.advance(12s);
  QTest::keyClicks(controls_->input, typed.right(1));
  QCOMPARE(controls_->results->rowCount(), 1);
  const QString toolTip = controls_->results->rowToolTip(0);  // "57.4 WPM, 96 % accuracy"
  // A second trial, slower and clean: the best WPM stays, the best accuracy
  // is this one's.
  QTest::keyClicks(controls_->input, typed.chopped(1));
  clock_.advance(30s);
  QTest::keyClicks(controls_->input, typed.right(1));
  QCOMPARE(controls_->results->rowCount(), 2);

  QStringList rows;
  const lessons::Lesson* chosen = nullptr;
  openLessons([&](LessonsDialog* dialog) {
    rows = rowsOf(dialog);
    chosen = dialog->chosen();
    dialog->reject();
  });
  QTRY_VERIFY(window_->findChild<LessonsDialog*>() == nullptr);
  QCOMPARE(rows.size(), static_cast<qsizetype>(lessons::course().size()));
  const QString wpm = toolTip.section(u' ', 0, 0);
  QCOMPARE(rows[1], QStringLiteral("Home row: G and H|%1|100 %|2").arg(wpm));
  QCOMPARE(rows[0], QStringLiteral("Home row|||0"));
  QVERIFY(toolTip.endsWith(QStringLiteral(" accuracy")) &&
          !toolTip.contains(QStringLiteral("100 %")));
  QCOMPARE(chosen, lessons::findLesson("g-h"));  // the lesson shown
  QVERIFY(answerer_->shown.isEmpty());
}

// Start takes the lesson of the current row: its first line is the sample,
// the corner names its file, and Next Line goes on through it.
void LessonsTest::lessonChosenStarts() {
  start();
  openLessons([](LessonsDialog* dialog) {
    auto* table = dialog->findChild<QTableWidget*>(QStringLiteral("lessons"));
    table->setCurrentCell(2, 0);
    auto* start = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    QCOMPARE(start->text(), QStringLiteral("&Start"));
    QTest::mouseClick(start, Qt::LeftButton);
  });
  QTRY_VERIFY(window_->findChild<LessonsDialog*>() == nullptr);  // closed and gone
  const lessons::Lesson& eI = *lessons::findLesson("e-i");
  QCOMPARE(controls_->sample->shownText().toStdString(), firstLine(eI));
  QTRY_COMPARE(window_->findChild<QLabel*>(QStringLiteral("corner"))->text(),
               QStringLiteral("e-i.txt, line 1 of 12"));
  window_->activateWindow();  // as a desktop brings it back after the dialog
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QTest::keySequence(controls_->input, Qt::CTRL | Qt::Key_PageDown);
  QCOMPARE(controls_->sample->shownText().toStdString(),
           os::SampleLines(QFile::encodeName(lessonFile(eI)).toStdString()).line(2));
  QVERIFY(answerer_->shown.isEmpty());
}

QTEST_MAIN(LessonsTest)
#include "lessons_test.moc"
