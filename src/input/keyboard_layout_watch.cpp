#include "input/keyboard_layout_watch.h"

#include <xcb/xcb.h>
// xcb's XKB header names a member "explicit", as Qt's own xcb code knows.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

namespace input {

KeyboardLayoutWatch::KeyboardLayoutWatch(QObject* parent) : QObject(parent) {
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return;
  // Qt has set XKB up on its connection and selected its events; this only
  // asks which code they come with.
  std::uint8_t events = 0;
  if (xkb_x11_setup_xkb_extension(
          x11->connection(), XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &events, nullptr)) {
    xkbEvents_ = events;
  }
}

KeyboardLayoutWatch::~KeyboardLayoutWatch() {
  setWatching(false);
}

void KeyboardLayoutWatch::setWatching(bool watching) {
  if (watching == watching_ || xkbEvents_ < 0) return;
  watching_ = watching;
  if (watching) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  } else {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool KeyboardLayoutWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7F) != xkbEvents_) return false;
  // Every XKB event begins as this one does, with its own type second.
  const auto* xkb = static_cast<const xcb_xkb_state_notify_event_t*>(message);
  bool change = false;
  switch (xkb->xkbType) {
    case XCB_XKB_NEW_KEYBOARD_NOTIFY:
    case XCB_XKB_MAP_NOTIFY:
      change = true;
      break;
    case XCB_XKB_STATE_NOTIFY:
      // Shift and the other modifiers come this way too, at every key.
      change = (xkb->changed & XCB_XKB_STATE_PART_GROUP_STATE) != 0;
      break;
    default:
      break;
  }
  // Told after Qt has handled them, and once for a change's several events;
  // a keymap is not to be read back in the middle of Qt's event handling.
  if (change && !told_) {
    told_ = true;
    QTimer::singleShot(0, this, [this] {
      told_ = false;
      emit changed();
    });
  }
  return false;  // Qt needs them as well
}

}  // namespace input
