// Drives a window program under X the way a typist would: starts it, types
// into it with XTest at recorded times and watches what it draws. Each mode
// prints one line of figures on stdout; progress goes to stderr.
//
//   typing_driver accuracy   TITLE TRIALS SECONDS -- PROGRAM [ARGS...]
//   typing_driver keystrokes TITLE COUNT [WARMUP [BOX]] -- PROGRAM [ARGS...]
//   typing_driver footprint  TITLE RUNS IDLE_SEC  -- PROGRAM [ARGS...]
//
// and, for programs side by side in one run (the program, a build of it
// without something, the floors), their turns alternating so that a change
// of load meets all alike; each figure is named LABEL_...:
//
//   typing_driver side-keys    COUNT WARMUP BLOCK     -- LABEL TITLE PROGRAM... [-- ...]
//   typing_driver side-startup RUNS                   -- LABEL TITLE PROGRAM... [-- ...]
//   typing_driver side-idle    SECONDS ROUNDS [TYPED] -- LABEL TITLE PROGRAM... [-- ...]
//
// The program runs in the current directory; the keys typed are the first
// line of ./file.txt (lower-case letters, digits and spaces), or of
// ./keys.txt where that is there: a sample of characters that no key types
// is then typed into with those. A sample too short for the keys asked for
// is typed up to its last character but one and erased with BackSpace, again
// and again, so that no trial completes. A message box the program opens
// before its window (the start note of such a sample) is accepted with
// Return first when BOX names its title. keystrokes runs $TYPING_DRIVER_HOOK
// with "on" and the program's process id after the warm-up keys, and with
// "off" and the id after the last one (callgrind_control, to count only the
// keys).

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr double kWindowTimeout = 60.0;  // a 10 MB sample may start slowly
constexpr double kPaintTimeout = 10.0;   // longer than this counts as a freeze
constexpr double kSettle = 0.5;          // lets the first paint and focus finish

double now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void sleepUntil(double t) {
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(t);
  ts.tv_nsec = static_cast<long>((t - static_cast<double>(ts.tv_sec)) * 1e9);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
  }
}

void fail(const std::string& what) {
  throw std::runtime_error(what);
}

std::string readFirstLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double worst(const std::vector<double>& v) {
  double w = 0;
  for (double x : v) w = std::abs(x) > std::abs(w) ? x : w;
  return w;
}

// --- the program under test -------------------------------------------------

class Child {
 public:
  explicit Child(char** argv) : pid_(fork()) {
    if (pid_ < 0) fail("fork failed");
    if (pid_ == 0) {
      execvp(argv[0], argv);
      std::perror(argv[0]);
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool waitExit(double timeout) {
    const double deadline = now() + timeout;
    while (now() < deadline) {
      if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
        pid_ = 0;
        return true;
      }
      sleepUntil(now() + 0.005);
    }
    return false;
  }

  void stop() {
    kill(pid_, SIGTERM);
    if (!waitExit(5)) fail("program ignored SIGTERM");
  }

  // A field "Name:  123 kB" of /proc/<pid>/status.
  long status(const std::string& name) const {
    return field("/proc/" + std::to_string(pid_) + "/status", name);
  }

  // The same field summed over all threads.
  long threadSum(const std::string& name) const {
    long sum = 0;
    for (const auto& task : tasks()) sum += field(task + "/status", name);
    return sum;
  }

  // Each thread's name, its voluntary context switches (each one a sleep
  // ended) and the times it was put on a CPU (schedstat's third field).
  struct Thread {
    std::string tid;
    std::string name;
    long wakeups = 0;
    long runs = 0;
  };
  std::vector<Thread> threads() const {
    std::vector<Thread> all;
    for (const auto& task : tasks()) {
      Thread t;
      t.tid = std::filesystem::path(task).filename().string();
      std::getline(std::ifstream(task + "/comm"), t.name);
      t.wakeups = field(task + "/status", "voluntary_ctxt_switches");
      std::ifstream in(task + "/schedstat");
      double ns = 0, waited = 0;
      in >> ns >> waited >> t.runs;
      all.push_back(t);
    }
    return all;
  }

  pid_t pid() const { return pid_; }

  // CPU time of all threads in seconds, from the scheduler's nanosecond count.
  double cpuSeconds() const {
    double sum = 0;
    for (const auto& task : tasks()) {
      std::ifstream in(task + "/schedstat");
      double ns = 0;
      in >> ns;
      sum += ns * 1e-9;
    }
    return sum;
  }

 private:
  static long field(const std::string& path, const std::string& name) {
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
      if (line.rfind(name + ":", 0) == 0) return std::atol(line.c_str() + name.size() + 1);
    return 0;
  }

  std::vector<std::string> tasks() const {
    std::vector<std::string> all;
    for (const auto& t :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid_) + "/task"))
      all.push_back(t.path().string());
    return all;
  }

  pid_t pid_;
};

// --- the X side ---------------------------------------------------------------

class X {
 public:
  X() : dpy_(XOpenDisplay(nullptr)) {
    if (!dpy_) fail("cannot open display");
    int error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(dpy_, &error, &error, &major, &minor)) fail("no XTest");
    if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) fail("no DAMAGE");
    // Top-level windows are children of the root when no window manager runs,
    // so their MapNotify reaches us here.
    XSelectInput(dpy_, DefaultRootWindow(dpy_), SubstructureNotifyMask);
    XSync(dpy_, True);
  }
  ~X() { XCloseDisplay(dpy_); }
  X(const X&) = delete;
  X& operator=(const X&) = delete;

  // The next top-level window mapped with the given title ("" for any).
  Window waitForWindow(const std::string& title, double timeout) {
    XEvent ev;
    while (nextEvent(ev, now() + timeout)) {
      if (ev.type == MapNotify && (title.empty() || name(ev.xmap.window) == title))
        return ev.xmap.window;
    }
    fail("no window \"" + title + "\" appeared");
    return 0;
  }

  // What a window manager does for a newly mapped window; without one, Qt
  // and GTK windows are left without the keyboard focus.
  void giveFocus(Window w) {
    XSetInputFocus(dpy_, w, RevertToParent, CurrentTime);
    XSync(dpy_, False);
  }

  void watchPaint(Window w) {
    if (!damages_.count(w)) damages_[w] = XDamageCreate(dpy_, w, XDamageReportNonEmpty);
  }
  void forgetWindows() { damages_.clear(); }  // destroyed with their windows

  // Moves a top-level window; with no window manager it goes where it is put.
  void place(Window w, int x, int y) {
    XMoveWindow(dpy_, w, x, y);
    XSync(dpy_, False);
  }

  // Keeps a copy of the key presses the window gets, for their server time
  // stamps: the moments the program is asked to time the keys by.
  void watchKeys(Window w) {
    XSelectInput(dpy_, w, KeyPressMask);
    keyStamps_.clear();
  }
  // The stamps seen so far, after reading what the server has sent.
  const std::vector<Time>& keyStamps() {
    XSync(dpy_, False);
    XEvent ev;
    while (XPending(dpy_)) see(ev);
    return keyStamps_;
  }

  // Forgets every paint so far: the next damage event is caused by what follows.
  void forgetPaint() {
    for (const auto& [window, damage] : damages_) XDamageSubtract(dpy_, damage, None, None);
    XSync(dpy_, True);
  }

  // The time the next paint (of window w, if given) was seen, or 0 if none
  // came before deadline.
  double waitForPaint(double deadline, Window w = 0) {
    XEvent ev;
    while (nextEvent(ev, deadline))
      if (ev.type == damageEvent_ + XDamageNotify &&
          (!w || reinterpret_cast<XDamageNotifyEvent&>(ev).drawable == w))
        return now();
    return 0;
  }

  // Start-up of a program just started: the times its window with the given
  // title was mapped and first drawn. Every new top-level window is watched
  // from its creation, before Qt can draw it.
  std::pair<double, double> waitForFirstPaint(const std::string& title, double timeout,
                                              Window* window) {
    const double deadline = now() + timeout;
    double mapped = 0;
    Window target = 0;
    XEvent ev;
    while (nextEvent(ev, deadline)) {
      if (ev.type == CreateNotify) {
        watchPaint(ev.xcreatewindow.window);
      } else if (ev.type == MapNotify && !target && name(ev.xmap.window) == title) {
        mapped = now();
        target = ev.xmap.window;
      } else if (target && ev.type == damageEvent_ + XDamageNotify &&
                 reinterpret_cast<XDamageNotifyEvent&>(ev).drawable == target) {
        *window = target;
        return {mapped, now()};
      }
    }
    fail("no window \"" + title + "\" appeared and was drawn");
    return {};
  }

  KeyCode key(const std::string& keysym) {
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym.c_str()));
    if (code == 0) fail("no key for '" + keysym + "'");
    return code;
  }

  // Press and release, returning the moment the press left for the server;
  // started, if given, gets the moment before it was asked for. A driver held
  // up between the two, as on a loaded machine, makes them far apart.
  double tap(KeyCode code, double* started = nullptr) {
    if (started) *started = now();
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XFlush(dpy_);
    return now();
  }

  // What the close button asks of a window.
  void askToClose(Window w) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy_, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy_, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy_, w, False, NoEventMask, &ev);
    XFlush(dpy_);
  }

 private:
  bool nextEvent(XEvent& ev, double deadline) {
    while (!XPending(dpy_)) {
      const double left = deadline - now();
      if (left <= 0) return false;
      pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
      poll(&fd, 1, static_cast<int>(left * 1000) + 1);
    }
    see(ev);
    return true;
  }

  void see(XEvent& ev) {
    XNextEvent(dpy_, &ev);
    if (ev.type == KeyPress) keyStamps_.push_back(ev.xkey.time);
  }

  std::string name(Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string result;
    if (XGetWindowProperty(dpy_, w, XA_WM_NAME, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
      result.assign(reinterpret_cast<char*>(data), count);
      XFree(data);
    }
    return result;
  }

  Display* dpy_;
  std::map<Window, Damage> damages_;
  int damageEvent_ = 0;
  std::vector<Time> keyStamps_;
};

// The keysym names of the sample's characters.
std::vector<KeyCode> keysOf(X& x, const std::string& text) {
  std::vector<KeyCode> keys;
  for (char c : text) keys.push_back(x.key(c == ' ' ? "space" : std::string(1, c)));
  return keys;
}

// count keys that type the sample from its start and never complete it: the
// sample itself when it is longer, else its start up to the last character
// but one, erased again with BackSpace, as often as needed.
std::vector<KeyCode> typingKeys(X& x, const std::string& sample, std::size_t count) {
  if (sample.size() > count) return keysOf(x, sample.substr(0, count));
  if (sample.size() < 2) fail("the sample needs at least two characters");
  const std::vector<KeyCode> typed = keysOf(x, sample.substr(0, sample.size() - 1));
  const KeyCode erase = x.key("BackSpace");
  std::vector<KeyCode> keys;
  while (keys.size() < count) {
    keys.insert(keys.end(), typed.begin(), typed.end());
    keys.insert(keys.end(), typed.size(), erase);
  }
  keys.resize(count);
  return keys;
}

// Nearest-rank percentile, p in (0, 100].
double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(p / 100 * static_cast<double>(v.size())));
  return v[std::max<std::size_t>(rank, 1) - 1];
}

// Runs a command given by the environment, if any, with a word and the
// program's process id after it.
void hook(const char* word, pid_t pid) {
  const char* command = std::getenv("TYPING_DRIVER_HOOK");
  if (!command || !*command) return;
  const std::string line =
      std::string(command) + " " + word + " " + std::to_string(pid) + " >/dev/null 2>&1";
  if (std::system(line.c_str()) != 0) fail("hook failed: " + line);
}

// --- the three measurements ---------------------------------------------------

// Time reported in the best-result log, in seconds.
double loggedSeconds(const std::string& log) {
  std::string line, last;
  std::ifstream in(log, std::ios::binary);
  while (std::getline(in, line))
    if (!line.empty()) last = line;
  const auto from = last.find(" characters in ");
  if (from == std::string::npos) fail("no result in " + log + ": '" + last + "'");
  std::string number = last.substr(from + 15, last.find(" seconds(") - from - 15);
  std::replace(number.begin(), number.end(), ',', '.');
  return std::strtod(number.c_str(), nullptr);
}

// One trial per program run, so the logged best time is that trial's time.
// Keys are spread evenly so that the first and the completing key are about
// `seconds` apart; the real time is taken between their recorded send times.
// The stamped time is the same span between the server's stamps of the two
// key presses: what the program is asked to report, whole ticks of it; the
// real less the stamped time is how late the server stamped.
void accuracy(const std::string& title, int trials, double seconds, char** argv) {
  const char* home = std::getenv("HOME");
  if (!home) fail("HOME is not set");
  const std::string log = std::string(home) + "/best.txt";
  X x;
  const std::vector<KeyCode> keys = keysOf(x, readFirstLine("file.txt"));
  if (keys.size() < 2) fail("the sample needs at least two characters");

  std::vector<double> errors, stampErrors, delays, firstDelays;
  for (int trial = 1; trial <= trials; ++trial) {
    // Lengths spread over one tick, so the trials meet every tick phase.
    const double length = seconds + 0.01 * (trial - 1) / trials;
    const double step = length / static_cast<double>(keys.size() - 1);
    std::ofstream(log, std::ios::trunc).close();
    Child child(argv);
    const Window window = x.waitForWindow(title, kWindowTimeout);
    x.giveFocus(window);
    x.forgetWindows();
    x.watchPaint(window);
    x.watchKeys(window);
    sleepUntil(now() + kSettle);

    const double begin = now() + 0.01;
    double first = 0, last = 0, firstDelay = 0, lastDelay = 0, firstSend = 0, lastSend = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const bool isLast = i + 1 == keys.size();
      sleepUntil(begin + static_cast<double>(i) * step);
      x.forgetPaint();  // the caret may have blinked since the last key
      double started = 0;
      const double sent = x.tap(keys[i], &started);
      const double deadline = isLast ? sent + kPaintTimeout : sent + step * 0.8;
      const double painted = x.waitForPaint(deadline);
      if (i == 0) first = sent, firstDelay = painted ? painted - sent : step;
      if (isLast) last = sent, lastDelay = painted ? painted - sent : kPaintTimeout;
      if (i == 0) firstSend = sent - started;
      if (isLast) lastSend = sent - started;
    }
    const std::vector<Time> stamps = x.keyStamps();
    if (stamps.size() != keys.size()) fail("not every key press reached the window");
    const double stamped = static_cast<double>(stamps.back() - stamps.front()) * 1e-3;
    // The server's clock is CLOCK_MONOTONIC too (in ms, cut to 32 bits): how
    // far each stamp lies after the send as the driver saw it.
    const auto stampLag = [](Time stamp, double sent) {
      const auto sentMs = static_cast<std::uint32_t>(static_cast<std::uint64_t>(sent * 1e3));
      return static_cast<double>(
          static_cast<std::int32_t>(static_cast<std::uint32_t>(stamp) - sentMs));
    };
    const double firstLag = stampLag(stamps.front(), first),
                 lastLag = stampLag(stamps.back(), last);

    // Return accepts the closing message box.
    x.askToClose(window);
    x.giveFocus(x.waitForWindow("", kPaintTimeout));
    sleepUntil(now() + kSettle);
    x.tap(x.key("Return"));
    if (!child.waitExit(kPaintTimeout)) fail("program did not exit after closing");

    const double real = last - first;
    const double reported = loggedSeconds(log);
    const double error = reported - real;
    errors.push_back(error);
    stampErrors.push_back(reported - stamped);
    delays.push_back(std::max(firstDelay, lastDelay));
    firstDelays.push_back(firstDelay);
    std::fprintf(
        stderr,
        "trial %d: real %.4f s, stamped %.3f s, error %+.2f ms (%+.2f ms to the stamps), "
        "key delivery %.2f/%.2f ms, sending %.2f/%.2f ms, stamp after send %+.0f/%+.0f ms\n",
        trial, real, stamped, error * 1e3, (reported - stamped) * 1e3, firstDelay * 1e3,
        lastDelay * 1e3, firstSend * 1e3, lastSend * 1e3, firstLag, lastLag);
  }
  const auto [least, most] = std::minmax_element(errors.begin(), errors.end());
  const auto [leastStamp, mostStamp] = std::minmax_element(stampErrors.begin(), stampErrors.end());
  std::printf(
      "trials %d median_error_ms %.2f worst_error_ms %.2f least_error_ms %.2f most_error_ms %.2f "
      "least_stamp_error_ms %.2f most_stamp_error_ms %.2f median_first_delivery_ms %.2f "
      "worst_first_delivery_ms %.2f worst_delivery_ms %.2f\n",
      trials, median(errors) * 1e3, worst(errors) * 1e3, *least * 1e3, *most * 1e3,
      *leastStamp * 1e3, *mostStamp * 1e3, median(firstDelays) * 1e3,
      *std::max_element(firstDelays.begin(), firstDelays.end()) * 1e3,
      *std::max_element(delays.begin(), delays.end()) * 1e3);
}

// Each key is sent only after the previous one has been drawn and the window
// has been quiet for a moment, so every figure is one key's own cost: from
// the send until the first paint that follows it.
void keystrokes(const std::string& title, int count, int warmup, const std::string& box,
                char** argv) {
  X x;
  const bool ownKeys = std::ifstream("keys.txt").good();
  const std::vector<KeyCode> keys = typingKeys(x, readFirstLine(ownKeys ? "keys.txt" : "file.txt"),
                                               static_cast<std::size_t>(warmup + count));
  Child child(argv);
  if (!box.empty()) {
    x.giveFocus(x.waitForWindow(box, kWindowTimeout));
    x.tap(x.key("Return"));
  }
  const Window window = x.waitForWindow(title, kWindowTimeout);
  x.giveFocus(window);
  x.watchPaint(window);
  sleepUntil(now() + kSettle);

  std::vector<double> latencies;
  double cpu0 = child.cpuSeconds();
  for (int i = 0; i < warmup + count; ++i) {
    if (i == warmup) {
      hook("on", child.pid());
      cpu0 = child.cpuSeconds();
    }
    x.forgetPaint();
    const double sent = x.tap(keys[static_cast<std::size_t>(i)]);
    const double painted = x.waitForPaint(sent + kPaintTimeout);
    if (!painted) fail("no paint within 10 s of key " + std::to_string(i + 1) + ": frozen");
    if (i >= warmup) latencies.push_back(painted - sent);
    sleepUntil(now() + 0.002);
  }
  const double cpuPerKey = (child.cpuSeconds() - cpu0) / count;
  hook("off", child.pid());
  std::printf("keys %d median_ms %.3f worst_ms %.3f cpu_per_key_ms %.3f peak_rss_kb %ld\n", count,
              median(latencies) * 1e3, worst(latencies) * 1e3, cpuPerKey * 1e3,
              child.status("VmHWM"));
}

// Start-up until the window is mapped and peak memory, over several runs;
// the last run then stays idle, with no trial, while its CPU time and its
// wake-ups (voluntary context switches of all its threads) are counted.
void footprint(const std::string& title, int runs, double idleSeconds, char** argv) {
  X x;
  std::vector<double> startups, peaks;
  for (int run = 1; run <= runs; ++run) {
    const double t0 = now();
    Child child(argv);
    const Window window = x.waitForWindow(title, kWindowTimeout);
    startups.push_back(now() - t0);
    x.giveFocus(window);  // so the caret blinks, as it would for a user
    sleepUntil(now() + 1.0);
    peaks.push_back(static_cast<double>(child.status("VmHWM")));
    if (run < runs) {
      child.stop();
      continue;
    }
    const double cpu0 = child.cpuSeconds();
    const long wakeups0 = child.threadSum("voluntary_ctxt_switches");
    sleepUntil(now() + idleSeconds);
    const double cpu = child.cpuSeconds() - cpu0;
    const long wakeups = child.threadSum("voluntary_ctxt_switches") - wakeups0;
    std::printf(
        "runs %d startup_median_ms %.1f startup_worst_ms %.1f peak_rss_kb %.0f idle_cpu_ms %.0f "
        "idle_wakeups %ld\n",
        runs, median(startups) * 1e3, worst(startups) * 1e3, median(peaks), cpu * 1e3, wakeups);
    child.stop();
  }
}

// --- programs side by side ---------------------------------------------------

struct Program {
  std::string label;  // the prefix of its figures
  std::string title;
  char** argv;
};

// The order of the programs' turns in round `round`: each goes first in
// turn, so that none is always the one after another's, and a change of
// load meets all alike.
std::vector<std::size_t> turnOrder(std::size_t count, int round) {
  std::vector<std::size_t> order;
  for (std::size_t q = 0; q < count; ++q)
    order.push_back((q + static_cast<std::size_t>(round)) % count);
  return order;
}

// All programs run at once, side by side, and take turns of `block` keys,
// the focus moved to the one whose turn it is; after `warmup` keys each
// (the first key of a Qt process sets up its input context), each gets
// `count` keys timed from the send until the next paint of its window, and
// its CPU (all threads) from the first key of a turn until just after its
// last paint, the waits between keys included, is divided by its keys.
void sideKeys(int count, int warmup, int block, const std::vector<Program>& programs) {
  X x;
  const std::string sample = readFirstLine("file.txt");
  const std::vector<KeyCode> keys = typingKeys(x, sample, static_cast<std::size_t>(warmup + count));
  std::vector<std::unique_ptr<Child>> children;
  std::vector<Window> windows;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    children.push_back(std::make_unique<Child>(programs[p].argv));
    windows.push_back(x.waitForWindow(programs[p].title, kWindowTimeout));
    // In a grid of two columns, so that none covers what another draws.
    x.place(windows[p], static_cast<int>(p % 2) * 640, static_cast<int>(p / 2) * 512);
    x.watchPaint(windows[p]);
  }
  std::vector<std::size_t> next(programs.size(), 0);
  std::vector<std::vector<double>> latencies(programs.size());
  std::vector<double> cpu(programs.size(), 0);
  const auto turn = [&](std::size_t p, int n, bool timed) {
    x.giveFocus(windows[p]);
    sleepUntil(now() + 0.2);  // the focus change drawn and done with
    const double cpu0 = children[p]->cpuSeconds();
    for (int i = 0; i < n; ++i) {
      x.forgetPaint();
      const double sent = x.tap(keys[next[p]++]);
      const double painted = x.waitForPaint(sent + kPaintTimeout, windows[p]);
      if (!painted) fail(programs[p].label + ": no paint within 10 s of a key: frozen");
      if (timed) latencies[p].push_back(painted - sent);
      sleepUntil(now() + 0.002);
    }
    if (timed) cpu[p] += children[p]->cpuSeconds() - cpu0;
  };
  for (std::size_t p = 0; p < programs.size(); ++p) turn(p, warmup, false);
  for (int done = 0, round = 0; done < count; done += block, ++round) {
    const int n = std::min(block, count - done);
    for (const std::size_t p : turnOrder(programs.size(), round)) turn(p, n, true);
  }
  std::printf("keys %d", count);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const char* l = programs[p].label.c_str();
    std::printf(" %s_median_ms %.3f %s_p95_ms %.3f %s_p99_ms %.3f %s_cpu_per_key_ms %.4f", l,
                median(latencies[p]) * 1e3, l, percentile(latencies[p], 95) * 1e3, l,
                percentile(latencies[p], 99) * 1e3, l, cpu[p] / count * 1e3);
  }
  std::printf("\n");
}

// Start-up, the programs' runs taking turns: from just before fork/exec
// until the window is mapped and until it is first drawn; peak RSS (VmHWM)
// one second after that.
void sideStartup(int runs, const std::vector<Program>& programs) {
  X x;
  std::vector<std::vector<double>> mapped(programs.size()), painted(programs.size()),
      peaks(programs.size());
  for (int run = 0; run < runs; ++run) {
    for (const std::size_t p : turnOrder(programs.size(), run)) {
      x.forgetWindows();
      const double t0 = now();
      Child child(programs[p].argv);
      Window window = 0;
      const auto [map, paint] = x.waitForFirstPaint(programs[p].title, kWindowTimeout, &window);
      mapped[p].push_back(map - t0);
      painted[p].push_back(paint - t0);
      sleepUntil(now() + 1.0);
      peaks[p].push_back(static_cast<double>(child.status("VmHWM")));
      child.stop();
      x.forgetWindows();
    }
  }
  std::printf("runs %d", runs);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const char* l = programs[p].label.c_str();
    std::printf(
        " %s_map_median_ms %.1f %s_paint_median_ms %.1f %s_paint_worst_ms %.1f %s_peak_rss_kb %.0f",
        l, median(mapped[p]) * 1e3, l, median(painted[p]) * 1e3, l,
        *std::max_element(painted[p].begin(), painted[p].end()) * 1e3, l, median(peaks[p]));
  }
  std::printf("\n");
}

// Wake-ups while idle: each program in turn, started, given the focus,
// sent the first `typed` keys of the sample (1 starts a trial that is then
// left waiting), left 2 s to settle, then watched for `seconds` with no
// input; per second, the voluntary context switches and the times on a CPU
// of all its threads (each thread's share on stderr). The median over the
// rounds.
void sideIdle(double seconds, int rounds, int typed, const std::vector<Program>& programs) {
  X x;
  const std::vector<KeyCode> keys =
      typingKeys(x, readFirstLine("file.txt"), static_cast<std::size_t>(typed));
  std::vector<std::vector<double>> wakeups(programs.size()), runs(programs.size()),
      cpu(programs.size());
  for (int round = 0; round < rounds; ++round) {
    for (const std::size_t p : turnOrder(programs.size(), round)) {
      Child child(programs[p].argv);
      const Window window = x.waitForWindow(programs[p].title, kWindowTimeout);
      x.giveFocus(window);
      sleepUntil(now() + kSettle);
      for (const KeyCode key : keys) {
        x.tap(key);
        sleepUntil(now() + 0.05);
      }
      sleepUntil(now() + 2.0);
      const auto before = child.threads();
      const double cpu0 = child.cpuSeconds();
      sleepUntil(now() + seconds);
      const auto after = child.threads();
      cpu[p].push_back((child.cpuSeconds() - cpu0) / seconds);
      long w = 0, r = 0;
      std::string each;
      for (const auto& t : after) {
        long w0 = 0, r0 = 0;
        for (const auto& b : before)
          if (b.tid == t.tid) w0 = b.wakeups, r0 = b.runs;
        w += t.wakeups - w0;
        r += t.runs - r0;
        each +=
            " " + t.name + "=" + std::to_string(t.wakeups - w0) + "/" + std::to_string(t.runs - r0);
      }
      wakeups[p].push_back(static_cast<double>(w) / seconds);
      runs[p].push_back(static_cast<double>(r) / seconds);
      std::fprintf(stderr, "%s: %ld wake-ups, %ld runs in %.0f s; wake-ups/runs by thread:%s\n",
                   programs[p].label.c_str(), w, r, seconds, each.c_str());
      child.stop();
    }
  }
  std::printf("seconds %.0f rounds %d typed %d", seconds, rounds, typed);
  for (std::size_t p = 0; p < programs.size(); ++p) {
    const char* l = programs[p].label.c_str();
    std::printf(" %s_wakeups_per_s %.2f %s_runs_per_s %.2f %s_cpu_ms_per_s %.3f", l,
                median(wakeups[p]), l, median(runs[p]), l, median(cpu[p]) * 1e3);
  }
  std::printf("\n");
}

// The programs after the first "--", each "LABEL TITLE PROGRAM [ARGS...]",
// split by "--".
std::vector<Program> programsOf(char** from, char** end) {
  std::vector<Program> programs;
  while (from < end) {
    char** split = std::find(from, end, std::string("--"));
    if (split - from < 3) fail("want: -- LABEL TITLE PROGRAM... [-- LABEL TITLE PROGRAM...]");
    if (split != end) *split = nullptr;  // ends this program's arguments
    programs.push_back({from[0], from[1], from + 2});
    from = split + 1;
  }
  return programs;
}

int sideMain(int argc, char** argv) {
  char** end = argv + argc;
  char** dashes = std::find(argv, end, std::string("--"));
  const std::vector<std::string> own(argv + 2, dashes);
  if (dashes == end) fail("no programs given");
  const std::vector<Program> programs = programsOf(dashes + 1, end);
  const std::string mode = argv[1];
  if (mode == "side-keys" && own.size() == 3) {
    sideKeys(std::atoi(own[0].c_str()), std::atoi(own[1].c_str()), std::atoi(own[2].c_str()),
             programs);
  } else if (mode == "side-startup" && own.size() == 1) {
    sideStartup(std::atoi(own[0].c_str()), programs);
  } else if (mode == "side-idle" && (own.size() == 2 || own.size() == 3)) {
    sideIdle(std::atof(own[0].c_str()), std::atoi(own[1].c_str()),
             own.size() == 3 ? std::atoi(own[2].c_str()) : 0, programs);
  } else {
    fail("unknown mode or wrong number of arguments: " + mode);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]).rfind("side-", 0) == 0) {
    try {
      return sideMain(argc, argv);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "typing_driver: %s\n", e.what());
      return 1;
    }
  }
  const auto dashes = std::find(argv, argv + argc, std::string("--"));
  const int ownArgs = static_cast<int>(dashes - argv);
  if (ownArgs < 4 || dashes + 1 >= argv + argc) {
    std::fprintf(stderr,
                 "usage: %s accuracy TITLE TRIALS SECONDS -- PROGRAM [ARGS...]\n"
                 "       %s keystrokes TITLE COUNT [WARMUP [BOX]] -- PROGRAM [ARGS...]\n"
                 "       %s footprint TITLE RUNS IDLE_SECONDS -- PROGRAM [ARGS...]\n"
                 "       %s side-keys COUNT WARMUP BLOCK -- LABEL TITLE PROGRAM... [-- ...]\n"
                 "       %s side-startup RUNS -- LABEL TITLE PROGRAM... [-- ...]\n"
                 "       %s side-idle SECONDS ROUNDS [TYPED] -- LABEL TITLE PROGRAM... [-- ...]\n",
                 argv[0], argv[0], argv[0], argv[0], argv[0], argv[0]);
    return 2;
  }
  const std::string mode = argv[1], title = argv[2];
  const int count = std::atoi(argv[3]);
  const double seconds = ownArgs > 4 ? std::atof(argv[4]) : 0;
  char** program = dashes + 1;
  try {
    if (mode == "accuracy" && ownArgs == 5) {
      accuracy(title, count, seconds, program);
    } else if (mode == "keystrokes" && ownArgs >= 4 && ownArgs <= 6) {
      keystrokes(title, count, ownArgs >= 5 ? std::atoi(argv[4]) : 0, ownArgs == 6 ? argv[5] : "",
                 program);
    } else if (mode == "footprint" && ownArgs == 5) {
      footprint(title, count, seconds, program);
    } else {
      fail("unknown mode or wrong number of arguments: " + mode);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "typing_driver: %s\n", e.what());
    return 1;
  }
  return 0;
}
