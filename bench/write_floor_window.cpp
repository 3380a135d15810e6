/*
 * Builds a fixed-size window of plain Qt widgets, laid out by pixel constants rather than layouts.
 * The constructor creates a menu bar and a content widget below it, which holds a sample label, a
 * line edit and a table. Helpers supply the sample text, the fonts, the menus and the table. No
 * signal is connected, so the menu items do nothing when chosen.
 */
#include "write_floor_window.h"

#include <QAction>
#include <QFile>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr char kTitle[] = "Write floor";
// The area below the menu bar; the three rectangles are relative to it. They end at x = 16 + 553 =
// 569, leaving 15 pixels on the right, and the table ends at y = 216 + 193 = 409, leaving 9 below.
constexpr QSize kContentSize{584, 418};
constexpr QRect kSampleRect{16, 8, 553, 25};
constexpr QRect kInputRect{16, 40, 553, 161};
constexpr QRect kResultsRect{16, 216, 553, 193};
constexpr int kCornerWidth = 330;
constexpr int kCornerMargin = 8;
constexpr int kKeyColumnWidth = 166;  // with its grid line
constexpr int kRowPitch = 19;
constexpr qint64 kShownBytes = 200;  // more than the label has room for

QString sampleStart() {
  QFile file(QStringLiteral("file.txt"));
  if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("Sample text");
  // Trimming drops the line end, and leading blanks with it. An empty file gives an empty label,
  // not the fallback text.
  return QString::fromUtf8(file.readLine(kShownBytes)).trimmed();
}

QFont fontOf(const char* family, int pixels, QFont::StyleHint hint) {
  QFont f(QString::fromLatin1(family));
  f.setPixelSize(pixels);
  f.setStyleHint(hint);
  return f;
}

void addMenus(QMenuBar* bar) {
  QMenu* file = bar->addMenu(QStringLiteral("&File"));
  file->addAction(QStringLiteral("&Open…"))->setShortcut(QKeySequence::Open);
  file->addMenu(QStringLiteral("Open &Recent"));
  file->addSeparator();
  file->addAction(QStringLiteral("&Quit"))
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Q), QKeySequence(Qt::CTRL | Qt::Key_W)});
  QMenu* sample = bar->addMenu(QStringLiteral("&Sample"));
  sample->addAction(QStringLiteral("&Next Line"))->setShortcut(Qt::CTRL | Qt::Key_PageDown);
  sample->addAction(QStringLiteral("&Previous Line"))->setShortcut(Qt::CTRL | Qt::Key_PageUp);
  sample->addAction(QStringLiteral("&Go to Line…"))->setShortcut(Qt::CTRL | Qt::Key_G);
  QMenu* history = bar->addMenu(QStringLiteral("Hi&story"));
  history->addAction(QStringLiteral("&History…"))->setShortcut(Qt::CTRL | Qt::Key_H);
  history->addAction(QStringLiteral("&Keep History"))->setCheckable(true);
  QMenu* help = bar->addMenu(QStringLiteral("&Help"));
  help->addAction(QStringLiteral("&Keys"))->setShortcut(QKeySequence::HelpContents);
  help->addAction(QStringLiteral("&About Typetrial"));
}

QTableView* resultsView(QWidget* parent) {
  // A view does not own its model, so the parent widget has to.
  auto* rows = new QStandardItemModel(1, 2, parent);
  rows->setHorizontalHeaderLabels(
      {QStringLiteral("Character count"), QStringLiteral("Time  (chars per second)")});
  // The header items exist only once the labels above are set.
  for (int column = 0; column < 2; ++column)
    rows->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* view = new QTableView(parent);
  view->setModel(rows);
  view->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->verticalHeader()->hide();
  view->verticalHeader()->setDefaultSectionSize(kRowPitch);
  QHeaderView* titles = view->horizontalHeader();
  titles->setFixedHeight(kRowPitch);
  titles->setHighlightSections(false);
  titles->setStretchLastSection(true);
  titles->resizeSection(0, kKeyColumnWidth);
  // The index belongs to the model, so the view must have it by now.
  view->setCurrentIndex(rows->index(0, 1));
  return view;
}

}  // namespace

WriteFloorWindow::WriteFloorWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  auto* bar = new QMenuBar(this);
  auto* content = new QWidget(this);
  auto* corner = new QLabel(QStringLiteral("file.txt, line 1 of 1"), bar);
  auto* sample = new QLabel(sampleStart(), content);
  auto* input = new QLineEdit(content);
  QTableView* results = resultsView(content);
  addMenus(bar);

  setFont(fontOf("DejaVu Sans", 11, QFont::SansSerif));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  setWindowTitle(QString::fromLatin1(kTitle));
  // The bar has to stay inside the window, since its height places everything below it.
  bar->setNativeMenuBar(false);
  bar->setCornerWidget(corner);
  corner->setFixedWidth(kCornerWidth);
  corner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  corner->setContentsMargins(0, 0, kCornerMargin, 0);
  // Read after the menus, font and corner text are set, as each can change the height. With a bar
  // of 22 pixels, the content starts at y = 22 and the window is 418 + 22 = 440 high.
  const int menuHeight = bar->sizeHint().height();
  bar->setGeometry(0, 0, kContentSize.width(), menuHeight);
  content->setGeometry(QRect(QPoint(0, menuHeight), kContentSize));
  setFixedSize(kContentSize + QSize(0, menuHeight));

  const QFont text = fontOf("DejaVu Sans Mono", 19, QFont::TypeWriter);
  sample->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  sample->setGeometry(kSampleRect);
  sample->setFont(text);
  // A line edit centres its text vertically by default, which would show in one 161 pixels high.
  input->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  input->setGeometry(kInputRect);
  input->setFont(text);
  results->setGeometry(kResultsRect);
  input->setFocus();
}
