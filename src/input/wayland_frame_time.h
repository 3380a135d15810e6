#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>

class QWindow;
struct wl_callback;

namespace input {

// The Wayland compositor's time, in its milliseconds, of the first frame
// that shows a window: a frame callback on the window's own surface. It is
// asked for as the window is first exposed, just before Qt paints it, so the
// request goes out with the commit of that paint and needs no commit of its
// own, which could take along state of Qt's that is not ready.
class WaylandFrameTime : public QObject {
  Q_OBJECT

 public:
  // Asks nothing where Qt gives no Wayland surface for window.
  explicit WaylandFrameTime(QWindow* window, QObject* parent = nullptr);
  ~WaylandFrameTime() override;
  WaylandFrameTime(const WaylandFrameTime&) = delete;
  WaylandFrameTime& operator=(const WaylandFrameTime&) = delete;

 signals:
  void requested();
  void answered(std::uint32_t time);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void request();
  static void done(void* self, wl_callback* callback, std::uint32_t time);

  QPointer<QWindow> window_;
  wl_callback* callback_ = nullptr;
};

}  // namespace input
