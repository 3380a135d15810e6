#include "input/server_clock.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "input/event_time.h"

namespace input {
namespace {

// The server reads its clock in whole milliseconds, perhaps a little coarser
// than ours; anything near is the same clock.
constexpr std::chrono::milliseconds kReadingSlack{100};
// A first key on Wayland is handled within this of its press by a program
// that is doing nothing else; a compositor on another clock misses by hours.
constexpr std::chrono::milliseconds kFirstKeyWait{1000};
constexpr char kCheckAtomName[] = "_TYPETRIAL_SERVER_CLOCK";

struct FreeDeleter {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, FreeDeleter>;

}  // namespace

bool isSteadyClockStamp(std::uint64_t stamp, std::chrono::steady_clock::time_point sent,
                        std::chrono::steady_clock::time_point received) {
  const auto time = eventTime(stamp, received + kReadingSlack);
  return time && *time >= sent - kReadingSlack - std::chrono::milliseconds(1);
}

ServerClock::ServerClock(Clock clock, QObject* parent) : QObject(parent), clock_(std::move(clock)) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

ServerClock::~ServerClock() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void ServerClock::check(QWindow* window) {
  if (verdict_ != Verdict::unknown || !window) return;  // once
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    verdict_ = Verdict::awaitingFirstKey;
    return;
  }
  // The offscreen platform may answer for X11 too, without a connection.
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection =
      x11 && QGuiApplication::platformName() == QLatin1String("xcb") ? x11->connection() : nullptr;
  if (!connection) return;
  const auto id = static_cast<xcb_window_t>(window->winId());
  const ReplyPointer<xcb_intern_atom_reply_t> atom(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(kCheckAtomName)),
                      kCheckAtomName),
      nullptr));
  const ReplyPointer<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection, xcb_get_window_attributes(connection, id), nullptr));
  if (!atom || !attributes) return;
  // Qt asks for property changes on its windows already; made sure of here.
  const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
  checkedWindow_ = id;
  checkAtom_ = atom->atom;
  verdict_ = Verdict::awaitingProperty;
  sent_ = now();
  // Appending nothing changes nothing but still gives a PropertyNotify.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, checkAtom_, XCB_ATOM_INTEGER, 32, 0,
                      nullptr);
  xcb_flush(connection);
}

std::chrono::steady_clock::time_point ServerClock::timeOf(const QInputEvent& event) {
  if (verdict_ == Verdict::awaitingFirstKey && event.timestamp() != 0 &&
      (event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease)) {
    const auto handled = now();
    setSteady(isSteadyClockStamp(event.timestamp(), handled - kFirstKeyWait, handled));
  }
  return timeOfStamp(event.timestamp());
}

std::chrono::steady_clock::time_point ServerClock::timeOfLatestKeyPress() const {
  return timeOfStamp(latestKeyPress_);
}

std::chrono::steady_clock::time_point ServerClock::timeOfStamp(std::uint64_t stamp) const {
  const auto handled = now();
  if (!isSteady()) return handled;
  return eventTime(stamp, handled).value_or(handled);
}

bool ServerClock::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
      latestKeyPress_ = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
      break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (verdict_ == Verdict::awaitingProperty && change->window == checkedWindow_ &&
          change->atom == checkAtom_) {
        setSteady(isSteadyClockStamp(change->time, sent_, now()));
      }
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace input
