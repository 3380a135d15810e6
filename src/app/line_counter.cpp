/*
 * Builds the index on a worker thread and posts the outcome to the object's own thread, where
 * counting_ is cleared before the signal goes out.
 */
#include "app/line_counter.h"

#include <utility>

LineCounter::LineCounter(std::string path, QObject* parent) : QObject(parent) {
  thread_ = std::jthread([this, path = std::move(path)](const std::stop_token& stop) {
    // Queued to this object, so a counter destroyed first drops the outcome.
    try {
      std::optional<os::LineIndex> index = os::LineIndex::build(path, stop);
      // No index means the stop was requested, which only the destructor does, so nothing is
      // emitted.
      if (!index) return;
      auto shared = std::make_shared<const os::LineIndex>(std::move(*index));
      QMetaObject::invokeMethod(
          this,
          [this, shared] {
            counting_ = false;
            emit counted(shared);
          },
          Qt::QueuedConnection);
    } catch (...) {
      QMetaObject::invokeMethod(
          this,
          [this, error = std::current_exception()] {
            counting_ = false;
            emit failed(error);
          },
          Qt::QueuedConnection);
    }
  });
}

LineCounter::~LineCounter() {
  thread_.request_stop();
  // Joined while the QObject base still exists, since the worker may be posting to it.
  thread_.join();
}
