#include "startup/fontconfig_start.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <sched.h>
#include <cstdlib>

namespace startup {
namespace {

// Fontconfig reads the environment as it loads, and Qt unsets these as it
// connects; unsetenv beside getenv in another thread is not safe. With one
// of them set, Qt loads fontconfig itself, as without this.
bool environmentChangesAtStart() {
  return std::getenv("DESKTOP_STARTUP_ID") != nullptr ||
         std::getenv("XDG_ACTIVATION_TOKEN") != nullptr;
}

void* loadFontconfig(void*) {
  // A locale of the thread's own, the user's, as QApplication sets it for
  // the process: its setlocale may run meanwhile, which fontconfig's number
  // parsing must not read half done.
  const locale_t own = ::newlocale(LC_ALL_MASK, "", locale_t{});
  if (own != locale_t{}) ::uselocale(own);
  FcInit();
  if (own != locale_t{}) {
    ::uselocale(LC_GLOBAL_LOCALE);
    ::freelocale(own);
  }
  return nullptr;
}

}  // namespace

FontconfigStart::FontconfigStart() {
  if (environmentChangesAtStart()) return;
  // Any CPU but this one: Linux starts a new thread on its creator's CPU,
  // where the two would take turns (measured: every time, for the whole
  // 3 ms of FcInit) while other CPUs idle.
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return;
  const int here = sched_getcpu();
  if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && here >= 0 && CPU_COUNT(&cpus) > 1) {
    CPU_CLR(static_cast<std::size_t>(here), &cpus);
    pthread_attr_setaffinity_np(&attributes, sizeof cpus, &cpus);
  }
  // Without a thread, Qt loads fontconfig itself, a little later.
  running_ = pthread_create(&thread_, &attributes, &loadFontconfig, nullptr) == 0;
  pthread_attr_destroy(&attributes);
}

FontconfigStart::~FontconfigStart() {
  wait();
}

void FontconfigStart::wait() {
  if (running_) pthread_join(thread_, nullptr);
  running_ = false;
}

}  // namespace startup
