// The window "Write" in each language the program is translated into: the
// program's own words in that language, the trial's texts (the title, the
// column titles, the placeholder, the rows, the closing message, the log
// line and the error box) as they are in every language, and the longer
// words with room enough.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <memory>

#include "app/remembered_settings.h"
#include "fake_clock.h"
#include "modal_answerer.h"
#include "samples.h"
#include "startup/translations.h"
#include "window_controls.h"

using namespace std::chrono_literals;

namespace {

// Opening with WriteOnly truncates, so a file left by an earlier row is replaced. The QVERIFY and
// QCOMPARE here return from this helper only: the failure is recorded, yet the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened gives "<absent>", so a comparison tells a missing file from an
// empty one.
QByteArray readFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

// The letters of actions, each told once: problems, if any, go to found.
void checkLetters(const QList<QAction*>& actions, const QString& where, QStringList& found) {
  // The set belongs to one call, that is to one menu: a submenu may use a letter its parent uses
  // too.
  QSet<QString> letters;
  for (const QAction* action : actions) {
    if (action->isSeparator() || !action->isEnabled()) continue;
    // The text "His&tory" gives "Alt+T"; a text with no marked letter gives an empty string.
    const QString letter = QKeySequence::mnemonic(action->text()).toString();
    if (letter.isEmpty()) found << where + u": no letter in " + action->text();
    if (letters.contains(letter)) found << where + u": " + letter + u" twice, at " + action->text();
    letters.insert(letter);
    // The path grows with each level, as in "the menu bar > &File", so a problem tells which menu
    // it is in.
    if (action->menu() != nullptr) {
      checkLetters(action->menu()->actions(), where + u" > " + action->text(), found);
    }
  }
}

}  // namespace

// Qt Test runs initTestCase once, then init, the test and cleanup for each language row. The
// directories and the clock are shared by the rows; the files and the answerer are made anew.
class LanguagesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void trialTextsStayAsTheyAre_data();
  void trialTextsStayAsTheyAre();

 private:
  QString inWork(const char* name) const { return work_.filePath(QString::fromUtf8(name)); }

  QTemporaryDir work_;
  QTemporaryDir home_;
  QString previousDir_;
  std::unique_ptr<ModalAnswerer> answerer_;
  // Not set back between rows; a trial's time is the difference between two readings, so the start
  // value does not matter.
  FakeClock clock_;
};

void LanguagesTest::initTestCase() {
  QVERIFY(work_.isValid() && home_.isValid());
  // Set before a window is made: the log line is looked for in best.txt under this directory.
  qputenv("HOME", home_.path().toLocal8Bit());
  prepareSettings();
  previousDir_ = QDir::currentPath();
  QVERIFY(QDir::setCurrent(work_.path()));
}

void LanguagesTest::init() {
  writeFile(inWork("file.txt"), QByteArray(kSample25) + "\r\n");
  // Emptied before each row, because the test compares the whole log with the single line its own
  // trial adds.
  writeFile(home_.filePath(QStringLiteral("best.txt")), {});
  // Two bytes and five that are no UTF-8: a note that counts them.
  writeFile(inWork("two.txt"), "a\xFF\xFF\n");
  writeFile(inWork("five.txt"), "a\xFF\xFF\xFF\xFF\xFF\n");
  answerer_ = std::make_unique<ModalAnswerer>();
}

void LanguagesTest::cleanup() {
  answerer_.reset();
}

// Values are matched to the columns by their order, so a new column needs a value at the same
// place in each row. The menus are listed as they stand on the bar, with the "&" before the
// letter.
void LanguagesTest::trialTextsStayAsTheyAre_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("menus");
  // What the note on a sample says of two characters no key types, and of five.
  QTest::addColumn<QString>("twoInAll");
  QTest::addColumn<QString>("fiveInAll");
  // A button of Qt's own dialogs, from Qt's translation.
  QTest::addColumn<QString>("cancel");
  // Help has the H, so History is reached by T; a second H on the bar would be reported by
  // checkLetters.
  QTest::newRow("English") << QStringLiteral("en")
                           << QStringList{QStringLiteral("&File"), QStringLiteral("&Sample"),
                                          QStringLiteral("His&tory"), QStringLiteral("&Help")}
                           << QStringLiteral(" (2 such characters in all)")
                           << QStringLiteral(" (5 such characters in all)")
                           << QStringLiteral("Cancel");
  QTest::newRow("German") << QStringLiteral("de")
                          << QStringList{QStringLiteral("&Datei"), QStringLiteral("&Vorlage"),
                                         QStringLiteral("Ver&lauf"), QStringLiteral("&Hilfe")}
                          << QStringLiteral(" (insgesamt 2 solche Zeichen)")
                          << QStringLiteral(" (insgesamt 5 solche Zeichen)")
                          << QStringLiteral("Abbrechen");
  QTest::newRow("French") << QStringLiteral("fr")
                          << QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Modèle"),
                                         QStringLiteral("&Historique"), QStringLiteral("&Aide")}
                          << QStringLiteral(" (2 tels caractères en tout)")
                          << QStringLiteral(" (5 tels caractères en tout)")
                          << QStringLiteral("Annuler");
  // Archivo has the A, so the letter of Ayuda is U.
  QTest::newRow("Spanish") << QStringLiteral("es")
                           << QStringList{QStringLiteral("&Archivo"), QStringLiteral("&Muestra"),
                                          QStringLiteral("&Historial"), QStringLiteral("Ay&uda")}
                           << QStringLiteral(" (2 caracteres así en total)")
                           << QStringLiteral(" (5 caracteres así en total)")
                           << QStringLiteral("Cancelar");
  // Russian and Polish count 2 and 5 in forms of their own.
  QTest::newRow("Russian") << QStringLiteral("ru")
                           << QStringList{QStringLiteral("&Файл"), QStringLiteral("&Образец"),
                                          QStringLiteral("&История"), QStringLiteral("&Справка")}
                           << QStringLiteral(" (всего 2 таких символа)")
                           << QStringLiteral(" (всего 5 таких символов)")
                           << QStringLiteral("Отмена");
  QTest::newRow("Polish") << QStringLiteral("pl")
                          << QStringList{QStringLiteral("&Plik"), QStringLiteral("&Wzór"),
                                         QStringLiteral("&Historia"), QStringLiteral("Pomo&c")}
                          << QStringLiteral(" (łącznie 2 takie znaki)")
                          << QStringLiteral(" (łącznie 5 takich znaków)")
                          << QStringLiteral("Anuluj");
  // The one row whose name carries a territory; the test expects the translations to give back
  // "pt_BR" whole, not "pt".
  QTest::newRow("Brazilian Portuguese")
      << QStringLiteral("pt_BR")
      << QStringList{QStringLiteral("&Arquivo"), QStringLiteral("&Modelo"),
                     QStringLiteral("&Histórico"), QStringLiteral("Aj&uda")}
      << QStringLiteral(" (2 caracteres assim no total)")
      << QStringLiteral(" (5 caracteres assim no total)") << QStringLiteral("Cancelar");
}

void LanguagesTest::trialTextsStayAsTheyAre() {
  QFETCH(QString, language);
  QFETCH(QStringList, menus);
  QFETCH(QString, twoInAll);
  QFETCH(QString, fiveInAll);
  QFETCH(QString, cancel);
  // Installed before the window is built, so that texts set during its construction are already
  // translated. Declared before the window, it also outlives it.
  startup::Translations translations{QLocale(language)};
  QCOMPARE(translations.language(), language);
  translations.install();
  // Without a translation, translate() returns its source text, so in the English row this holds
  // even with no catalogue loaded.
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);

  // The point is given here and not taken from the language, which is why "5.23" is expected in
  // the German row too.
  WriteWindow window('.', clock_.clock());
  const WindowControls controls(window);
  QVERIFY(controls.complete());
  QCOMPARE(window.windowTitle(), QStringLiteral("Write"));
  QCOMPARE(controls.sample->shownText(), QStringLiteral("Sample text"));
  const QAbstractItemModel* rows = controls.results->model();
  QCOMPARE(rows->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Character count"));
  QCOMPARE(rows->headerData(1, Qt::Horizontal).toString(),
           QStringLiteral("Time  (chars per second)"));
  QStringList titles;
  for (const QAction* title : controls.menuBar->actions()) titles << title->text();
  QCOMPARE(titles, menus);
  QStringList twice;
  // Problems are gathered over the whole tree of menus and reported together, not just the first
  // one.
  checkLetters(controls.menuBar->actions(), QStringLiteral("the menu bar"), twice);
  QVERIFY2(twice.isEmpty(), qPrintable(twice.join(u'\n')));

  window.loadSample(inWork("two.txt").toStdString());
  window.loadSample(inWork("five.txt").toStdString());
  window.loadSample(inWork("missing.txt").toStdString());
  // Each load brings one box, in the order of the calls. The count is checked before the list is
  // indexed.
  QCOMPARE(answerer_->shown.size(), 3);
  QVERIFY2(answerer_->shown[0].text.contains(twoInAll), qPrintable(answerer_->shown[0].text));
  QVERIFY2(answerer_->shown[1].text.contains(fiveInAll), qPrintable(answerer_->shown[1].text));
  QCOMPARE(answerer_->shown[2].kind, ModalAnswerer::Kind::error);
  QCOMPARE(answerer_->shown[2].text, QStringLiteral("File not found."));
  // Cleared so that the count after closing covers the closing message alone.
  answerer_->shown.clear();

  // The longer words take their room: every menu on the bar, none behind
  // its overflow button, and the corner's line whole beside a long name.
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const auto* more =
      controls.menuBar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
  QVERIFY(more == nullptr || !more->isVisible());
  const auto* corner = window.findChild<QLabel*>(QStringLiteral("corner"));
  QVERIFY(corner);
  // The corner's line sits in an area of the menu bar's corner, with the speed.
  const int cornerLeft = corner->mapTo(controls.menuBar, QPoint(0, 0)).x();
  for (QAction* title : controls.menuBar->actions()) {
    // QRect::right() is the last column inside the rectangle: a title at 10 that is 50 wide ends
    // at 59 and may touch a corner starting at 60, but not overlap it.
    QVERIFY2(controls.menuBar->actionGeometry(title).right() < cornerLeft,
             qPrintable(title->text()));
  }
  const QString longName = QString(120, u'n') + QStringLiteral(".txt");
  writeFile(work_.filePath(longName), QByteArray(kSample25) + QByteArray(123456, '\n'));
  window.loadSample(work_.filePath(longName).toStdString());
  // First while its lines are counted, which the loop has not yet told.
  const QString counting = QCoreApplication::translate("WriteWindow", "%1, line %2, counting lines")
                               .arg(QString())
                               .arg(1);
  QVERIFY2(corner->text().endsWith(counting), qPrintable(corner->text()));
  QVERIFY2(
      corner->fontMetrics().horizontalAdvance(corner->text()) <= corner->contentsRect().width(),
      qPrintable(corner->text()));
  const QString lineOfMany = QCoreApplication::translate("WriteWindow", "%1, line %2 of %3")
                                 .arg(QString())
                                 .arg(1)
                                 .arg(123456);
  // Runs the event loop until the count arrives and the corner is updated; a plain comparison here
  // would come too early.
  QTRY_VERIFY2(corner->text().endsWith(lineOfMany), qPrintable(corner->text()));
  QVERIFY2(
      corner->fontMetrics().horizontalAdvance(corner->text()) <= corner->contentsRect().width(),
      qPrintable(corner->text()));

  window.loadSample();
  const QString sample = QString::fromUtf8(kSample25);
  // All but the last character are typed at one clock reading and the last 5.23 seconds later, so
  // the trial takes exactly 5.23 seconds: 25 / 5.23 = 4.78011472275335.
  QTest::keyClicks(controls.input, sample.chopped(1));
  clock_.advance(5230ms);
  QTest::keyClicks(controls.input, sample.right(1));
  QCOMPARE(controls.results->key(0), QStringLiteral("25"));
  QCOMPARE(controls.results->value(0), QStringLiteral("5.23 ( 4.78011472275335 )"));

  QVERIFY(window.close());
  // Closing brings the message on the best trial, answered before close() returns.
  QCOMPARE(answerer_->shown.size(), 1);
  QCOMPARE(answerer_->shown[0].text,
           QStringLiteral("25 characters in 5.23 seconds(4.78011472275335 cps)"));
  // The log rounds the speed to two decimals, 4.78, where the message has it in full.
  QCOMPARE(readFile(home_.filePath(QStringLiteral("best.txt"))),
           QByteArray("25 characters in 5.23 seconds(4.78 cps)\r\n"));
}

// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file, not in a header.
QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
