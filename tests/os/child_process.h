#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace os::fixture {

// "ok" when body returns, "<code> <message>" when it throws an IoError:
// one string that a test compares with what it expects.
std::string outcomeOf(const std::function<void()>& body);

// A forked child that runs body and reports the string it returns (or the
// text of any exception). The child leaves by _exit, so nothing of the test
// runner runs twice.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<std::string()>& body);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Waits for the child's end; its report, or a note that it died.
  std::string wait();

 private:
  pid_t pid_ = -1;
  int reportFd_ = -1;
};

// Runs body in a child and waits for its report.
std::string inChild(const std::function<std::string()>& body);

// In a child: leaves root for nobody, so permission bits apply; other users
// are left as they are. Throws when root cannot be left.
void becomeNobody();

// Another process holding a flock (LOCK_SH or LOCK_EX) on path until this
// object goes.
class LockHolder {
 public:
  LockHolder(const std::string& path, int lockOperation);
  ~LockHolder();
  LockHolder(const LockHolder&) = delete;
  LockHolder& operator=(const LockHolder&) = delete;

  bool held() const { return held_; }

 private:
  pid_t pid_ = -1;
  int releaseFd_ = -1;
  bool held_ = false;
};

}  // namespace os::fixture
