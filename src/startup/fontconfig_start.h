#pragma once

#include <pthread.h>

namespace startup {

// Loads fontconfig's configuration and caches (FcInit) on a thread of its
// own while QApplication connects to the display. Qt would load them at
// the window's first text layout, after the connection; the two are the
// longest steps of a start. The main thread waits for it before it lays
// out any text.
//
// Only fontconfig is touched there, never Qt's font database, which belongs
// to the GUI thread.
class FontconfigStart {
 public:
  FontconfigStart();
  ~FontconfigStart();
  FontconfigStart(const FontconfigStart&) = delete;
  FontconfigStart& operator=(const FontconfigStart&) = delete;

  // Returns once fontconfig is loaded, or at once where Qt is to load it
  // itself after all.
  void wait();

 private:
  pthread_t thread_{};
  bool running_ = false;
};

}  // namespace startup
