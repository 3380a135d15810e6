#include "input/server_clock.h"

#include <xcb/xcb.h>

#include <QChildEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputEvent>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "input/event_time.h"
#include "input/wayland_frame_time.h"

namespace input {
namespace {

// The server reads its clock in whole milliseconds, perhaps a little coarser
// than ours; anything near is the same clock.
constexpr std::chrono::milliseconds kReadingSlack{100};
// More questions than an input method leaves open while it works: one that
// never answers must not make the list grow for the whole run.
constexpr std::size_t kMostUnanswered = 256;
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
  QCoreApplication::instance()->installEventFilter(this);
}

ServerClock::~ServerClock() {
  if (QCoreApplication::instance()) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
    QCoreApplication::instance()->removeEventFilter(this);
  }
}

void ServerClock::check(QWindow* window) {
  if (verdict_ != Verdict::unknown || !window) return;  // once
  if (QGuiApplication::platformName() == QLatin1String("wayland")) {
    checkWayland(window);
  } else if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    checkX11(window);
  }
}

void ServerClock::checkX11(QWindow* window) {
  // The offscreen platform may answer for X11 too, without a connection.
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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
  verdict_ = Verdict::awaitingAnswer;
  sent_ = now();
  // Appending nothing changes nothing but still gives a PropertyNotify.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, checkAtom_, XCB_ATOM_INTEGER, 32, 0,
                      nullptr);
  xcb_flush(connection);
}

void ServerClock::checkWayland(QWindow* window) {
  verdict_ = Verdict::awaitingAnswer;
  sent_ = now();  // the earliest the request can go; requested() tells a later one
  frameTime_ = new WaylandFrameTime(window, this);
  connect(frameTime_, &WaylandFrameTime::requested, this, [this] { sent_ = now(); });
  connect(frameTime_, &WaylandFrameTime::answered, this, [this](std::uint32_t time) {
    answer(time);
    frameTime_->deleteLater();
    frameTime_ = nullptr;
  });
}

void ServerClock::answer(std::uint64_t serverTime) {
  if (verdict_ == Verdict::awaitingAnswer) setSteady(isSteadyClockStamp(serverTime, sent_, now()));
}

std::chrono::steady_clock::time_point ServerClock::timeOf(const QInputEvent& event) const {
  return timeOfStamp(event.timestamp());
}

std::chrono::steady_clock::time_point ServerClock::timeOfKeyBehindCommit() const {
  // An input method that asks over D-Bus commits before its answer for the
  // key that made the commit (IBus), or in it (fcitx): the oldest key whose
  // answer is not over. Anything else commits while the key is handled, the
  // latest one.
  for (const AskedKey& key : asked_) {
    const QObject* question = key.question.data();
    if (question != nullptr && question->inherits("QDBusPendingCallWatcher")) {
      return timeOfStamp(key.stamp);
    }
  }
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
  forgetAnswerHandled();
  keyInHand_.reset();
  switch (event->response_type & ~0x80) {
    case XCB_KEY_PRESS:
      latestKeyPress_ = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;
      keyInHand_ = latestKeyPress_;
      break;
    case XCB_KEY_RELEASE:
      keyInHand_ = reinterpret_cast<const xcb_key_release_event_t*>(event)->time;
      break;
    case XCB_PROPERTY_NOTIFY: {
      const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event);
      if (change->window == checkedWindow_ && change->atom == checkAtom_) answer(change->time);
      break;
    }
    default:
      break;
  }
  return false;
}

void ServerClock::forgetAnswerHandled() {
  if (!asked_.empty() && asked_.front().answered) asked_.pop_front();
}

bool ServerClock::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::ChildAdded:
      // IBus and fcitx hand each key to the input method over D-Bus as Qt
      // handles it from the server, and watch for the answer with an object
      // made there and then: nothing else comes between.
      if (keyInHand_) {
        if (asked_.size() == kMostUnanswered) asked_.pop_front();
        asked_.push_back({static_cast<QChildEvent*>(event)->child(), *keyInHand_});
      }
      break;
    case QEvent::MetaCall: {
      // Answers and commits come as queued calls, in the order sent.
      forgetAnswerHandled();
      // Any question before this answer that was not one goes with it.
      const auto answered =
          std::find_if(asked_.begin(), asked_.end(),
                       [watched](const AskedKey& key) { return key.question == watched; });
      if (answered != asked_.end()) {
        answered->answered = true;
        asked_.erase(asked_.begin(), answered);
      }
      break;
    }
    default:
      break;
  }
  if (event->type() != QEvent::ChildAdded) keyInHand_.reset();
  return false;
}

}  // namespace input
