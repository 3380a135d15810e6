// The menu bar of the window "Write", and the boxes of its Help menu.
#include "app/write_window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>

#include "app/remembered_settings.h"
#include "app/window_text.h"

namespace {

// The menus. Keys without a standard sequence of their own are given here.
constexpr char kFileMenu[] = "&File";
constexpr char kOpenItem[] = "&Open…";
constexpr char kOpenRecentMenu[] = "Open &Recent";
constexpr char kQuitItem[] = "&Quit";
constexpr char kSampleMenu[] = "&Sample";
constexpr char kNextLineItem[] = "&Next Line";
constexpr char kPreviousLineItem[] = "&Previous Line";
constexpr char kGoToLineItem[] = "&Go to Line…";
constexpr char kKeyboardItem[] = "&Keyboard";
constexpr char kHistoryMenu[] = "Hi&story";
constexpr char kHistoryItem[] = "&History…";
constexpr char kKeepHistoryItem[] = "&Keep History";
constexpr char kHelpMenu[] = "&Help";
constexpr char kKeysItem[] = "&Keys";
constexpr char kAboutItem[] = "&About Typetrial";
constexpr QKeyCombination kQuitKey = Qt::CTRL | Qt::Key_Q;
constexpr QKeyCombination kCloseKey = Qt::CTRL | Qt::Key_W;
constexpr QKeyCombination kNextLineKey = Qt::CTRL | Qt::Key_PageDown;
constexpr QKeyCombination kPreviousLineKey = Qt::CTRL | Qt::Key_PageUp;
constexpr QKeyCombination kGoToLineKey = Qt::CTRL | Qt::Key_G;
constexpr QKeyCombination kHistoryKey = Qt::CTRL | Qt::Key_H;
constexpr QKeyCombination kKeyboardKey{Qt::Key_F2};

constexpr char kKeysTitle[] = "Keys";
constexpr char kKeysText[] =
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
    "Ctrl+H: history &nbsp; F2: the keyboard &nbsp; F1: these keys &nbsp; Alt and the underlined "
    "letter: a menu</p>";
constexpr char kAboutTitle[] = "About Typetrial";
constexpr char kAboutText[] =
    "<p><b>Typetrial</b> " TYPETRIAL_VERSION
    "</p><p>Measures how fast you type a line of text.</p><p>MIT License</p>";

}  // namespace

void WriteWindow::createMenus() {
  QMenu* file = menuBar_->addMenu(uiText(kFileMenu));
  QAction* open = file->addAction(uiText(kOpenItem), this, &WriteWindow::onOpen);
  open->setShortcut(QKeySequence::Open);
  QMenu* recent = file->addMenu(uiText(kOpenRecentMenu));
  file->addSeparator();
  QAction* quit = file->addAction(uiText(kQuitItem), this, &QWidget::close);
  // Not QKeySequence::Quit, which some desktops leave empty.
  quit->setShortcuts({QKeySequence(kQuitKey), QKeySequence(kCloseKey)});

  QMenu* sample = menuBar_->addMenu(uiText(kSampleMenu));
  sample->addAction(uiText(kNextLineItem), kNextLineKey, this, &WriteWindow::onNextLine);
  sample->addAction(uiText(kPreviousLineItem), kPreviousLineKey, this,
                    &WriteWindow::onPreviousLine);
  sample->addAction(uiText(kGoToLineItem), kGoToLineKey, this, &WriteWindow::onGoToLine);
  sample->addSeparator();
  keyboardShown_ = sample->addAction(uiText(kKeyboardItem), kKeyboardKey);
  keyboardShown_->setCheckable(true);
  connect(keyboardShown_, &QAction::toggled, this, &WriteWindow::onKeyboardToggled);

  QMenu* history = menuBar_->addMenu(uiText(kHistoryMenu));
  history->addAction(uiText(kHistoryItem), kHistoryKey, this, &WriteWindow::onHistory);
  keepHistory_ = history->addAction(uiText(kKeepHistoryItem));
  keepHistory_->setCheckable(true);
  keepHistory_->setChecked(rememberedKeepHistory());
  connect(keepHistory_, &QAction::toggled, this, &WriteWindow::onKeepHistoryToggled);

  QMenu* help = menuBar_->addMenu(uiText(kHelpMenu));
  help->addAction(uiText(kKeysItem), QKeySequence::HelpContents, this, &WriteWindow::onKeys);
  help->addAction(uiText(kAboutItem), this, &WriteWindow::onAbout);

  for (QMenu* menu : {file, recent, sample, history, help}) {
    menu->setObjectName(menu->title().remove(u'&').remove(u' ').toLower());
  }
  recentFiles_.emplace(recent, this, [this](const std::string& path) { onOpenRecent(path); });
}

void WriteWindow::onKeys() {
  QMessageBox::information(this, uiText(kKeysTitle), uiText(kKeysText));
}

void WriteWindow::onAbout() {
  QMessageBox::about(this, uiText(kAboutTitle), uiText(kAboutText));
}
