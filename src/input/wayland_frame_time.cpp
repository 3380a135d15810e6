/*
 * Asks the compositor for a single frame callback on the window's surface and passes on the time
 * it brings. The request is made at construction or on the first expose; requested() follows it,
 * and answered() comes when Qt dispatches the callback. Without a surface, neither signal is sent.
 */
#include "input/wayland_frame_time.h"

#include <qpa/qplatformnativeinterface.h>
#include <wayland-client.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace input {

WaylandFrameTime::WaylandFrameTime(QWindow* window, QObject* parent)
    : QObject(parent), window_(window) {
  // Shown already, the request goes with whatever Qt paints next, the
  // cursor's blink at the latest.
  if (window->isExposed()) {
    request();
  } else {
    window->installEventFilter(this);
  }
}

WaylandFrameTime::~WaylandFrameTime() {
  // A callback still pending would otherwise reach done() with a pointer to a destroyed object.
  if (callback_) wl_callback_destroy(callback_);
}

bool WaylandFrameTime::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
    // Later exposes would ask again and overwrite callback_.
    window_->removeEventFilter(this);
    request();
  }
  return false;
}

void WaylandFrameTime::request() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  auto* surface = native ? static_cast<wl_surface*>(native->nativeResourceForWindow(
                               QByteArrayLiteral("surface"), window_))
                         : nullptr;
  if (!surface) return;
  // On the queue that Qt dispatches on this thread, whichever queue the
  // surface itself is on.
  auto* wrapper = static_cast<wl_surface*>(wl_proxy_create_wrapper(surface));
  if (!wrapper) return;
  wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapper), nullptr);
  callback_ = wl_surface_frame(wrapper);
  // The callback took its queue from the wrapper at creation and no longer needs it.
  wl_proxy_wrapper_destroy(wrapper);
  if (!callback_) return;
  static constexpr wl_callback_listener kListener{&WaylandFrameTime::done};
  wl_callback_add_listener(callback_, &kListener, this);
  emit requested();
}

void WaylandFrameTime::done(void* self, wl_callback* callback, std::uint32_t time) {
  auto* frameTime = static_cast<WaylandFrameTime*>(self);
  wl_callback_destroy(callback);
  // Cleared so that the destructor does not destroy it twice.
  frameTime->callback_ = nullptr;
  emit frameTime->answered(time);
}

}  // namespace input
