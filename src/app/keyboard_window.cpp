#include "app/keyboard_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "app/remembered_settings.h"
#include "ui/keyboard_view.h"
#include "ui/window_placement.h"

namespace {

QString textOf(char32_t character) {
  return character == 0 ? QString() : QString::fromUcs4(&character, 1);
}

}  // namespace

KeyboardWindow::KeyboardWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool),
      owner_(owner),
      layout_(layoutInUse()),
      view_(new ui::KeyboardView(this)),
      heatMap_(new QCheckBox(tr("Show &weak keys"), this)),
      layoutName_(new QLabel(this)) {
  connect(heatMap_, &QCheckBox::toggled, this, &KeyboardWindow::onHeatMapToggled);

  setWindowTitle(tr("Keyboard"));
  // The typist types into Write; this window only shows.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFocusPolicy(Qt::NoFocus);
  heatMap_->setFocusPolicy(Qt::NoFocus);
  auto* column = new QVBoxLayout(this);
  column->addWidget(view_, 1);
  auto* row = new QHBoxLayout;
  row->addWidget(layoutName_, 1);
  row->addWidget(heatMap_);
  column->addLayout(row);

  std::map<std::uint32_t, ui::KeyboardView::Cap> caps;
  if (layout_) {
    for (const ui::KeyPlace& key : ui::keyboardKeys()) {
      caps[key.keycode] = {textOf(layout_->character(key.keycode)),
                           textOf(layout_->character(key.keycode, true))};
    }
    layoutName_->setText(QString::fromStdString(layout_->name()));
  } else {
    layoutName_->setText(tr("No keyboard layout is known"));
  }
  view_->setCaps(std::move(caps));
  view_->setAccessibleName(tr("Keyboard"));
  heatMap_->setChecked(QSettings().value(QString::fromLatin1(kKeyboardHeatMapKey)).toBool());
  resize(view_->sizeHint() + QSize(0, heatMap_->sizeHint().height() + 3 * column->spacing()));
}

std::optional<input::KeyboardLayout> KeyboardWindow::layoutInUse() {
  if (auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>()) {
    if (auto layout = input::KeyboardLayout::ofX11(x11->connection())) return layout;
  }
  // Qt tells no keymap on Wayland; the compositor takes its layout from the
  // same variables.
  return input::KeyboardLayout::fromEnvironment();
}

void KeyboardWindow::setNextCharacter(std::optional<char32_t> character) {
  std::optional<ui::KeyboardView::Next> next;
  if (character && layout_) {
    if (const auto stroke = layout_->strokeFor(*character)) {
      next = ui::KeyboardView::Next{stroke->keycode, stroke->shift, stroke->altGr};
    }
  }
  view_->setNext(next);
  view_->setAccessibleDescription(
      character
          ? tr("Next key: %1")
                .arg(textOf(*character) == QStringLiteral(" ") ? tr("Space") : textOf(*character))
          : QString());
}

void KeyboardWindow::setWeakness(const std::map<char32_t, double>& weakness) {
  std::map<std::uint32_t, double> byKey;
  if (layout_) {
    for (const auto& [character, share] : weakness) {
      if (const auto stroke = layout_->strokeFor(character)) {
        byKey[stroke->keycode] = std::max(byKey[stroke->keycode], share);
      }
    }
  }
  view_->setWeakness(std::move(byKey));
}

void KeyboardWindow::showBesideOwner() {
  if (!placed_) {
    placed_ = true;
    const QByteArray saved =
        QSettings().value(QString::fromLatin1(kKeyboardGeometryKey)).toByteArray();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
      const QScreen* screen = owner_->screen();
      move(ui::placedNextTo(screen->availableGeometry(), owner_->frameGeometry(),
                            frameGeometry().size(), ui::Side::below));
    }
  }
  show();
  raise();
}

KeyboardWindow::~KeyboardWindow() {
  if (isVisible()) rememberPlace();
}

void KeyboardWindow::hideEvent(QHideEvent* event) {
  rememberPlace();
  QWidget::hideEvent(event);
}

void KeyboardWindow::rememberPlace() {
  QSettings().setValue(QString::fromLatin1(kKeyboardGeometryKey), saveGeometry());
}

void KeyboardWindow::onHeatMapToggled(bool shown) {
  view_->setHeatMapShown(shown);
  QSettings().setValue(QString::fromLatin1(kKeyboardHeatMapKey), shown);
}
