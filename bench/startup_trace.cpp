// Where start-up time goes: the program's own main() and the floor's (the
// window "Write" in plain Qt widgets, bench/write_floor.cpp), with
// a time stamp after each step until the first frame is on the screen.
//
//   typetrial_startup_trace RUNS
//
// runs itself RUNS times as each of the two, alternating, in the current
// directory (the program reads ./file.txt), and prints for each step the
// median of its end, in ms from just before exec, and the median of its own
// length, "name ms +ms", on one line per window. A child quits as soon as its
// first frame has been flushed.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/remembered_settings.h"
#include "app/write_window.h"
#include "os/user_locale.h"
#include "startup/prepare_application.h"
#include "startup/translations.h"
#include "write_floor_window.h"

namespace {

constexpr char kExecTimeVariable[] = "TYPETRIAL_TRACE_EXEC_NS";

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// The steps of one start, in ms since the parent's exec.
class Trace {
 public:
  Trace() {
    const char* exec = std::getenv(kExecTimeVariable);
    execNs_ = exec ? std::atoll(exec) : monotonicNs();
  }
  void mark(const char* step) {
    line_ += std::string(step) + " " +
             std::to_string(static_cast<double>(monotonicNs() - execNs_) / 1e6) + " ";
  }
  void print() {
    std::printf("%s\n", line_.c_str());
    std::fflush(stdout);
  }

 private:
  long long execNs_;
  std::string line_;
};

// Stamps the window's first expose, the first paint that follows, and the
// moment that paint's frame has gone to the server, then ends the process
// (no close event: the program would show its closing message).
class FirstFrame : public QObject {
  Q_OBJECT

 public:
  FirstFrame(Trace& trace, QWidget& window) : trace_(trace), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && watched == window_.windowHandle() && !exposed_) {
      exposed_ = true;
      trace_.mark("expose");
    } else if (event->type() == QEvent::Paint && exposed_ && !painted_) {
      painted_ = true;
      trace_.mark("first_paint_event");
      // Runs once the repaint that holds this paint event has been flushed.
      QTimer::singleShot(0, this, [this] {
        trace_.mark("frame_flushed");
        trace_.print();
        std::_Exit(0);
      });
    }
    return false;
  }

 private:
  Trace& trace_;
  QWidget& window_;
  bool exposed_ = false;
  bool painted_ = false;
};

int programChild(int argc, char** argv, Trace& trace) {
  // The steps of src/app/main.cpp, in its order.
  const char decimalSeparator = os::localeDecimalSeparator();
  startup::Translations translations;
  trace.mark("translations");
  const CommandLine commandLine = readCommandLine({}, &translations);
  trace.mark("command_line");
  QApplication app(argc, argv);
  translations.install();
  trace.mark("qapplication");
  prepareSettings();
  startup::prepareApplication();
  trace.mark("prepared");
  WriteWindow window(decimalSeparator);
  trace.mark("window_built");
  window.loadSample(commandLine.sampleFile);
  trace.mark("sample_read");
  FirstFrame frame(trace, window);
  app.installEventFilter(&frame);
  window.show();
  trace.mark("shown");
  return QApplication::exec();
}

int floorChild(int argc, char** argv, Trace& trace) {
  // The steps of bench/write_floor.cpp.
  QApplication app(argc, argv);
  trace.mark("qapplication");
  WriteFloorWindow window;
  trace.mark("window_built");
  FirstFrame frame(trace, window);
  app.installEventFilter(&frame);
  window.show();
  trace.mark("shown");
  return QApplication::exec();
}

std::string runChild(const char* self, const char* which) {
  int out[2];
  if (pipe(out) != 0) std::exit(1);
  const std::string exec = std::to_string(monotonicNs());
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], 1);
    close(out[0]);
    setenv(kExecTimeVariable, exec.c_str(), 1);
    execl(self, self, "--child", which, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  waitpid(pid, nullptr, 0);
  return text;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string_view(argv[1]) == "--child") {
    Trace trace;
    trace.mark("main");
    int qtArgc = 1;
    return std::string_view(argv[2]) == "program" ? programChild(qtArgc, argv, trace)
                                                  : floorChild(qtArgc, argv, trace);
  }
  const int runs = argc > 1 ? std::atoi(argv[1]) : 10;
  const char* kinds[] = {"program", "floor"};
  std::map<std::string, std::vector<std::string>> order;
  std::map<std::string, std::map<std::string, std::vector<double>>> steps, lengths;
  for (int run = 0; run < runs; ++run) {
    for (int k = 0; k < 2; ++k) {
      const char* kind = kinds[run % 2 ? 1 - k : k];
      std::istringstream in(runChild(argv[0], kind));
      std::string step;
      double ms = 0, last = 0;
      while (in >> step >> ms) {
        if (steps[kind][step].empty()) order[kind].push_back(step);
        steps[kind][step].push_back(ms);
        lengths[kind][step].push_back(ms - last);
        last = ms;
      }
    }
  }
  for (const char* kind : kinds) {
    std::printf("%s", kind);
    for (const auto& step : order[kind])
      std::printf(" %s %.2f +%.2f", step.c_str(), median(steps[kind][step]),
                  median(lengths[kind][step]));
    std::printf("\n");
  }
  return 0;
}

#include "startup_trace.moc"
