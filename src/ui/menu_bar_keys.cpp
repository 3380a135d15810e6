#include "ui/menu_bar_keys.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace ui {
namespace {

// The style Qt picks for the application, without the bar's Alt mode: a
// menu opened by its letter is left by Esc straight back to where the keys
// went before.
class NoAltModeStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// Opens the first menu of bar with its first item lit, as Alt and its
// letter do; Left and Right then move along the bar.
void openFirstMenu(QMenuBar& bar) {
  for (QAction* title : bar.actions()) {
    if (title->menu() == nullptr || !title->isVisible() || !title->isEnabled()) continue;
    bar.setActiveAction(title);
    for (QAction* item : title->menu()->actions()) {
      if (item->isSeparator() || !item->isVisible() || !item->isEnabled()) continue;
      title->menu()->setActiveAction(item);
      break;
    }
    return;
  }
}

}  // namespace

void setMenuBarKeys(QMenuBar& bar) {
  auto* style = new NoAltModeStyle;
  style->setParent(&bar);  // a widget does not own its style
  bar.setStyle(style);
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &bar);
  QObject::connect(f10, &QShortcut::activated, &bar, [&bar] { openFirstMenu(bar); });
}

}  // namespace ui
