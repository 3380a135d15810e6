#include "dispatch.h"

#include <exception>
#include <optional>
#include <string>

#include "error_box.h"
#include "timer.h"

namespace ui {
namespace {

constexpr char kUnknownError[] = "Unknown error";

int handlerDepth = 0;  // handlers now running, the nested ones included

struct HandlerScope {
  HandlerScope() { ++handlerDepth; }
  ~HandlerScope() { --handlerDepth; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

}  // namespace

bool dispatch(const std::function<void()>& handler) noexcept {
  if (!handler) return true;
  std::optional<std::string> error;
  {
    const HandlerScope scope;
    try {
      handler();
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = kUnknownError;
    }
  }
  // Shown after the handler has left, so the box's own loop dispatches
  // further events as top-level ones.
  if (error) {
    try {
      showErrorBox(*error);
    } catch (...) {  // nothing is left to report it with
    }
  }
  return !error;
}

void dispatchInput(const std::function<void()>& handler) noexcept {
  if (handlerDepth == 0) Timer::deliverAllDueTicks();
  dispatch(handler);
}

}  // namespace ui
