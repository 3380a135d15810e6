#include "app/keyboard_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

#include "app/remembered_settings.h"
#include "history/character_speed.h"
#include "input/keyboard_layout_watch.h"
#include "ui/keyboard_view.h"
#include "ui/window_placement.h"

namespace {

constexpr char kTitle[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Keyboard");
constexpr char kHeatMapItem[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Show &weak keys");

// What a screen reader says of the next key: "Next key: Shift+A", "Next key:
// AltGr+Q (@)", the character itself after a key that is not a letter's.
constexpr char kNextKey[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Next key: %1");
constexpr char kNextKeyOfCharacter[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Next key: %1 (%2)");
constexpr char kNoKey[] =
    QT_TRANSLATE_NOOP("KeyboardWindow", "Next character: %1, which this layout has no key for");
constexpr char kNothingDue[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Nothing more to type");
constexpr char kShift[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Shift+");
constexpr char kAltGr[] = QT_TRANSLATE_NOOP("KeyboardWindow", "AltGr+");
constexpr char kSpace[] = QT_TRANSLATE_NOOP("KeyboardWindow", "Space");
constexpr char kNoLayout[] = QT_TRANSLATE_NOOP("KeyboardWindow", "No keyboard layout is known");
constexpr std::uint32_t kSpaceKey = 65;
// Where it would not fit beside Write, it may shrink to a half.
constexpr int kLeastShare = 2;

QString textOf(char32_t character) {
  return character == 0 ? QString() : QString::fromUcs4(&character, 1);
}

// A key as its cap names it: a letter's capital, where that is one letter
// (not ß's "SS").
QString keyName(const QString& plain) {
  const QString upper = plain.toUpper();
  return upper.size() == plain.size() ? upper : plain;
}

}  // namespace

KeyboardWindow::KeyboardWindow(QWidget* owner)
    // It shows and never types: the window manager gives it no focus either.
    : QWidget(owner, Qt::Tool | Qt::WindowDoesNotAcceptFocus),
      owner_(owner),
      watch_(new input::KeyboardLayoutWatch(this)),
      view_(new ui::KeyboardView(this)),
      heatMap_(new QCheckBox(tr(kHeatMapItem), this)),
      layoutName_(new QLabel(this)) {
  connect(heatMap_, &QCheckBox::toggled, this, &KeyboardWindow::onHeatMapToggled);
  connect(watch_, &input::KeyboardLayoutWatch::changed, this, &KeyboardWindow::onLayoutChanged);

  setWindowTitle(tr(kTitle));
  setObjectName(QStringLiteral("keyboard"));
  view_->setObjectName(QStringLiteral("keys"));
  heatMap_->setObjectName(QStringLiteral("heatMap"));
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
  view_->setAccessibleName(tr(kTitle));  // the keys drawn, to a screen reader
  {
    const QSignalBlocker quiet(heatMap_);  // as remembered: nothing to remember again
    heatMap_->setChecked(QSettings().value(QString::fromLatin1(kKeyboardHeatMapKey)).toBool());
  }
  view_->setHeatMapShown(heatMap_->isChecked());
  adjustSize();
}

KeyboardWindow::~KeyboardWindow() {
  if (isVisible()) rememberPlace();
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
  if (character == next_) return;
  next_ = character;
  showNext();
}

void KeyboardWindow::historyChanged() {
  if (isVisible() && heatMap_->isChecked()) readWeakness();
}

void KeyboardWindow::showBesideOwner() {
  if (!placed_) {
    placed_ = true;
    const QByteArray saved =
        QSettings().value(QString::fromLatin1(kKeyboardGeometryKey)).toByteArray();
    if (saved.isEmpty() || !restoreGeometry(saved)) {
      // Its own frame is not known before it shows; its owner's is near enough.
      const QSize frame = owner_->frameGeometry().size() - owner_->size();
      const QSize preferred = sizeHint() + frame;
      const QRect fitted =
          ui::fittedNextTo(owner_->screen()->availableGeometry(), owner_->frameGeometry(),
                           preferred, preferred / kLeastShare, ui::Side::below);
      resize(fitted.size() - frame);
      move(fitted.topLeft());
    }
  }
  show();
  raise();
}

void KeyboardWindow::showEvent(QShowEvent* event) {
  // The layout may have changed while it was hidden, unwatched.
  layout_ = layoutInUse();
  showLayout();
  if (heatMap_->isChecked()) readWeakness();
  watch_->setWatching(true);
  QWidget::showEvent(event);
  if (!event->spontaneous()) emit shownChanged(true);
}

void KeyboardWindow::hideEvent(QHideEvent* event) {
  watch_->setWatching(false);
  rememberPlace();
  QWidget::hideEvent(event);
  // Hidden with its owner, as when that is minimised, it comes back with it.
  if (!event->spontaneous()) emit shownChanged(false);
}

void KeyboardWindow::onHeatMapToggled(bool shown) {
  if (shown) readWeakness();
  view_->setHeatMapShown(shown);
  QSettings().setValue(QString::fromLatin1(kKeyboardHeatMapKey), shown);
}

void KeyboardWindow::onLayoutChanged() {
  layout_ = layoutInUse();
  showLayout();
}

void KeyboardWindow::showLayout() {
  std::map<std::uint32_t, ui::KeyboardView::Cap> caps;
  if (layout_) {
    for (const ui::KeyPlace& key : ui::keyboardKeys()) {
      caps[key.keycode] = {textOf(layout_->character(key.keycode)),
                           textOf(layout_->character(key.keycode, true))};
    }
    layoutName_->setText(QString::fromStdString(layout_->name()));
  } else {
    layoutName_->setText(tr(kNoLayout));
  }
  view_->setCaps(std::move(caps));
  showNext();
  showWeakness();
}

void KeyboardWindow::showNext() {
  if (!next_) {
    view_->setNext(std::nullopt);
    view_->setAccessibleDescription(tr(kNothingDue));
    return;
  }
  const std::optional<input::KeyStroke> stroke =
      layout_ ? layout_->strokeFor(*next_) : std::nullopt;
  if (!stroke) {
    view_->setNext(std::nullopt);
    view_->setAccessibleDescription(tr(kNoKey).arg(textOf(*next_)));
    return;
  }
  view_->setNext(ui::KeyboardView::Next{stroke->keycode, stroke->shift, stroke->altGr});
  view_->setAccessibleDescription(strokeText(*next_, *stroke));
}

QString KeyboardWindow::strokeText(char32_t character, const input::KeyStroke& stroke) const {
  const QString key = stroke.keycode == kSpaceKey
                          ? tr(kSpace)
                          : keyName(textOf(layout_->character(stroke.keycode)));
  const QString keys =
      (stroke.shift ? tr(kShift) : QString()) + (stroke.altGr ? tr(kAltGr) : QString()) + key;
  const QString typed = textOf(character);
  return keyName(typed) == key || stroke.keycode == kSpaceKey
             ? tr(kNextKey).arg(keys)
             : tr(kNextKeyOfCharacter).arg(keys, typed);
}

void KeyboardWindow::readWeakness() {
  weakness_ = history::characterWeakness();
  showWeakness();
}

void KeyboardWindow::showWeakness() {
  std::map<std::uint32_t, double> byKey;
  if (layout_) {
    for (const auto& [character, share] : weakness_) {
      if (const auto stroke = layout_->strokeFor(character)) {
        byKey[stroke->keycode] = std::max(byKey[stroke->keycode], share);
      }
    }
  }
  view_->setWeakness(std::move(byKey));
}

void KeyboardWindow::rememberPlace() {
  QSettings().setValue(QString::fromLatin1(kKeyboardGeometryKey), saveGeometry());
}
