#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

namespace input {

// Tells when the X server's keyboard layout changes: its group switched (us
// to ru and back), or a new keymap came (setxkbmap). It reads the XKB events
// that Qt's own connection receives; where there is no X server (Wayland)
// it never tells.
class KeyboardLayoutWatch : public QObject, public QAbstractNativeEventFilter {
  Q_OBJECT

 public:
  explicit KeyboardLayoutWatch(QObject* parent = nullptr);
  ~KeyboardLayoutWatch() override;

  // Watching costs a look at the code of each event the server sends: on
  // only while a layout is shown.
  void setWatching(bool watching);

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 signals:
  // Once for the events of one change, after they are handled.
  void changed();

 private:
  int xkbEvents_ = -1;  // XKB's event code on Qt's connection; none off X11
  bool watching_ = false;
  bool told_ = false;  // a change is queued to be told
};

}  // namespace input
