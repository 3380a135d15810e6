/*
 * Forks children for tests and passes their results back over pipes. A child writes its report and
 * leaves by _exit; the parent reads to end of file, which comes only once every write end is
 * closed, so each side closes the ends it does not use. LockHolder uses two pipes: one tells
 * whether the lock was taken, the other keeps the child waiting until the parent closes it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "os/io_error.h"

namespace os::fixture {
namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;

void check(bool ok, const char* what) {
  if (!ok) throw std::system_error(errno, std::generic_category(), what);
}

void makePipe(int fds[2]) {
  check(::pipe(fds) == 0, "pipe");
}

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t count = ::write(fd, text.data(), text.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(count));
  }
}

std::string readAll(int fd) {
  std::string text;
  char chunk[4096];
  for (;;) {
    const ssize_t count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return text;
    text.append(chunk, static_cast<std::size_t>(count));
  }
}

int waitFor(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

}  // namespace

std::string outcomeOf(const std::function<void()>& body) {
  try {
    body();
    return "ok";
  } catch (const IoError& error) {
    return std::to_string(error.code()) + " " + error.what();
  }
}

ChildProcess::ChildProcess(const std::function<std::string()>& body) {
  int fds[2];
  makePipe(fds);
  pid_ = ::fork();
  check(pid_ >= 0, "fork");
  if (pid_ == 0) {
    ::close(fds[0]);
    std::string report;
    try {
      report = body();
    } catch (const std::exception& error) {
      report = std::string("exception: ") + error.what();
    }
    writeAll(fds[1], report);
    ::_exit(0);
  }
  ::close(fds[1]);
  reportFd_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) wait();
}

std::string ChildProcess::wait() {
  // Reads before reaping: a report larger than the pipe's buffer blocks the child in write until
  // someone reads, so waiting for its end first would hang both.
  std::string report = readAll(reportFd_);
  ::close(reportFd_);
  const int status = waitFor(pid_);
  pid_ = -1;
  // A death by signal lands here too: a child killed by SIGALRM gives status 14, and whatever it
  // had reported is dropped.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    return "child ended abnormally, status " + std::to_string(status);
  }
  return report;
}

std::string inChild(const std::function<std::string()>& body) {
  return ChildProcess(body).wait();
}

void becomeNobody() {
  if (::geteuid() != 0) return;
  // Groups go first: once setuid has given up root, the process may no longer change them.
  check(::setgroups(0, nullptr) == 0, "setgroups");
  check(::setgid(kNoGroup) == 0, "setgid");
  check(::setuid(kNobody) == 0, "setuid");
}

LockHolder::LockHolder(const std::string& path, int lockOperation) {
  int ready[2];
  int release[2];
  makePipe(ready);
  makePipe(release);
  pid_ = ::fork();
  check(pid_ >= 0, "fork");
  if (pid_ == 0) {
    ::close(ready[0]);
    ::close(release[1]);
    const int fd = ::open(path.c_str(), O_RDONLY);
    // LOCK_NB makes a lock held elsewhere fail at once, so held() turns false instead of the
    // constructor blocking.
    const bool locked = fd >= 0 && ::flock(fd, lockOperation | LOCK_NB) == 0;
    writeAll(ready[1], locked ? "1" : "0");
    ::close(ready[1]);
    readAll(release[0]);  // until the parent lets go
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(release[0]);
  // An empty report, from a child that died early, also counts as not held.
  held_ = readAll(ready[0]) == "1";
  ::close(ready[0]);
  releaseFd_ = release[1];
}

LockHolder::~LockHolder() {
  ::close(releaseFd_);
  waitFor(pid_);
}

}  // namespace os::fixture
