// The menu bar of the window "Write", and the boxes of its Help menu.
#include "app/write_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

#include "app/remembered_settings.h"
#include "ui/menu_bar_keys.h"
#include "ui/typed_ahead.h"

namespace {

// The menus. Every title, and every item of a menu, has a letter of its
// own. Keys without a standard sequence of their own are given here.
constexpr char kFileMenu[] = QT_TRANSLATE_NOOP("WriteWindow", "&File");
constexpr char kOpenItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Open…");
constexpr char kOpenRecentMenu[] = QT_TRANSLATE_NOOP("WriteWindow", "Open &Recent");
constexpr char kLessonsItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Lessons…");
constexpr char kQuitItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Quit");
constexpr char kSampleMenu[] = QT_TRANSLATE_NOOP("WriteWindow", "&Sample");
constexpr char kNextLineItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Next Line");
constexpr char kPreviousLineItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Previous Line");
constexpr char kGoToLineItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Go to Line…");
constexpr char kDrillItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Drill Weak Keys");
// T is the letter here, as H is taken by Help in the same bar.
constexpr char kHistoryMenu[] = QT_TRANSLATE_NOOP("WriteWindow", "His&tory");
constexpr char kHistoryItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&History…");
// The letter K is used again by Keys in the Help menu: letters need to differ only within one
// menu, or among the titles of the bar.
constexpr char kKeepHistoryItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Keep History");
constexpr char kHelpMenu[] = QT_TRANSLATE_NOOP("WriteWindow", "&Help");
constexpr char kKeysItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&Keys");
constexpr char kAboutItem[] = QT_TRANSLATE_NOOP("WriteWindow", "&About Typetrial");
// Both this and Ctrl+W are given to the one Quit item, so either closes the window.
constexpr QKeyCombination kQuitKey = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination kCloseKey = Qt::CTRL | Qt::Key_W;
constexpr QKeyCombination kNextLineKey = Qt::CTRL | Qt::Key_PageDown;
constexpr QKeyCombination kPreviousLineKey = Qt::CTRL | Qt::Key_PageUp;
constexpr QKeyCombination kGoToLineKey = Qt::CTRL | Qt::Key_G;
constexpr QKeyCombination kHistoryKey = Qt::CTRL | Qt::Key_H;

constexpr char kKeysTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "Keys");
// The keys are written out by hand, not read from the actions, so a shortcut changed above or in
// createMenus has to be changed in this text too, and in its translations.
constexpr char kKeysText[] = QT_TRANSLATE_NOOP(
    "WriteWindow",
    "<p><b>Typing</b><br>"
    "The input box takes every key a line edit takes; paste is refused.<br>"
    "Tab: to the results list (Ctrl+Tab when the sample holds a tab)</p>"
    "<p><b>Results list</b><br>"
    "Insert: a blank row &nbsp; Esc: remove a blank row &nbsp; Ctrl+Delete: delete a row<br>"
    "Up, Down, Page Up, Page Down, Home, End, Ctrl+Up, Ctrl+Down: move</p>"
    "<p><b>Menus</b><br>"
    "Ctrl+O: open a text file &nbsp; Ctrl+Q, Ctrl+W: quit<br>"
    "Ctrl+Page Down: next line &nbsp; Ctrl+Page Up: previous line &nbsp; Ctrl+G: go to "
    "line<br>"
    "Ctrl+H: history &nbsp; F1: these keys<br>"
    "Alt and the underlined letter: a menu &nbsp; F10: the first menu</p>"
    "<p>The keys typed in the moment a box like this one opens still go to the input.</p>");
constexpr char kAboutTitle[] = QT_TRANSLATE_NOOP("WriteWindow", "About Typetrial");
// %1 is the version, put in by onAbout after the translation is looked up, so a translated text
// must keep the %1.
constexpr char kAboutText[] =
    QT_TRANSLATE_NOOP("WriteWindow",
                      "<p><b>Typetrial</b> %1</p><p>Measures how fast you type a line of "
                      "text.</p><p>MIT License</p>");

// The menus' names, for finding them whatever language their titles are in.
constexpr char kFileName[] = "file";
constexpr char kOpenRecentName[] = "openrecent";
constexpr char kSampleName[] = "sample";
constexpr char kHistoryName[] = "history";
constexpr char kHelpName[] = "help";
// The names by which onKeys and onAbout find a box of theirs that is still open; they must differ,
// or one item would bring up the other's box.
constexpr char kKeysBoxName[] = "keysBox";
constexpr char kAboutBoxName[] = "aboutBox";

}  // namespace

// Fills menuBar_, which must exist by now, and sets two members that other methods use without a
// check: keepHistory_, read by keepsHistory and changed by setHistoryOffForRun, and recentFiles_,
// which openFile and loadSample tell of each file they have read. So it has to run before any of
// them.
void WriteWindow::createMenus() {
  QMenu* file = menuBar_->addMenu(tr(kFileMenu));
  QAction* open = file->addAction(tr(kOpenItem), this, &WriteWindow::onOpen);
  open->setShortcut(QKeySequence::Open);
  // Gets no items here; the menu is handed to recentFiles_ at the end.
  QMenu* recent = file->addMenu(tr(kOpenRecentMenu));
  file->addAction(tr(kLessonsItem), this, &WriteWindow::onLessons);
  file->addSeparator();
  // Goes through QWidget::close, so quitting from the menu takes the same path as closing the
  // window from its frame.
  QAction* quit = file->addAction(tr(kQuitItem), this, &QWidget::close);
  // Not QKeySequence::Quit, which some desktops leave empty.
  quit->setShortcuts({QKeySequence(kQuitKey), QKeySequence(kCloseKey)});

  QMenu* sample = menuBar_->addMenu(tr(kSampleMenu));
  // This item and the next two stay enabled even when there is nowhere to go: their slots check
  // for a file, its count of lines and a line to move to, and beep if one is missing.
  sample->addAction(tr(kNextLineItem), kNextLineKey, this, &WriteWindow::onNextLine);
  sample->addAction(tr(kPreviousLineItem), kPreviousLineKey, this, &WriteWindow::onPreviousLine);
  sample->addAction(tr(kGoToLineItem), kGoToLineKey, this, &WriteWindow::onGoToLine);
  sample->addSeparator();
  sample->addAction(tr(kDrillItem), this, &WriteWindow::onDrillWeakKeys);

  QMenu* history = menuBar_->addMenu(tr(kHistoryMenu));
  history->addAction(tr(kHistoryItem), kHistoryKey, this, &WriteWindow::onHistory);
  keepHistory_ = history->addAction(tr(kKeepHistoryItem));
  keepHistory_->setCheckable(true);
  // Set before toggled is connected: the other way round, restoring a remembered choice could call
  // onKeepHistoryToggled and store again what was just read.
  keepHistory_->setChecked(rememberedKeepHistory());
  // toggled also comes when the program calls setChecked, not only when the user picks the item.
  // That is why setHistoryOffForRun sets its flag before it unchecks the item: the slot then
  // returns early and the user's remembered choice is kept.
  connect(keepHistory_, &QAction::toggled, this, &WriteWindow::onKeepHistoryToggled);

  QMenu* help = menuBar_->addMenu(tr(kHelpMenu));
  help->addAction(tr(kKeysItem), QKeySequence::HelpContents, this, &WriteWindow::onKeys);
  help->addAction(tr(kAboutItem), this, &WriteWindow::onAbout);

  file->setObjectName(kFileName);
  recent->setObjectName(kOpenRecentName);
  sample->setObjectName(kSampleName);
  history->setObjectName(kHistoryName);
  help->setObjectName(kHelpName);
  ui::setMenuBarKeys(*menuBar_);
  // A path chosen there comes back to onOpenRecent, which opens it inside ui::dispatch as onOpen
  // does.
  recentFiles_.emplace(recent, this, [this](const std::string& path) { onOpenRecent(path); });
}

// Each box is one: asked for again while it shows, it comes to the front.
void WriteWindow::onKeys() {
  // The box is a child of the window and deletes itself when closed, so finding it by name tells
  // that one is open, with no member to keep in step.
  if (auto* shown = findChild<QMessageBox*>(QString::fromLatin1(kKeysBoxName)))
    return shown->activateWindow();
  auto* box = new QMessageBox(QMessageBox::Information, tr(kKeysTitle), tr(kKeysText),
                              QMessageBox::Ok, this);
  // Without this name the search above would find nothing and each F1 would open another box.
  box->setObjectName(kKeysBoxName);
  box->setAttribute(Qt::WA_DeleteOnClose);
  ui::showInFrontOfTyping(*box);
}

// Works as onKeys does, but under a name of its own, so the two boxes can be open side by side.
void WriteWindow::onAbout() {
  if (auto* shown = findChild<QMessageBox*>(QString::fromLatin1(kAboutBoxName)))
    return shown->activateWindow();
  auto* box =
      new QMessageBox(QMessageBox::NoIcon, tr(kAboutTitle),
                      tr(kAboutText).arg(QStringLiteral(TYPETRIAL_VERSION)), QMessageBox::Ok, this);
  box->setObjectName(kAboutBoxName);
  box->setAttribute(Qt::WA_DeleteOnClose);
  ui::showInFrontOfTyping(*box);
}
