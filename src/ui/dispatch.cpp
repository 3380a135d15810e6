#include "ui/dispatch.h"

#include <QCoreApplication>
#include <exception>
#include <optional>
#include <string>

#include "ui/error_box.h"

namespace ui {
namespace {

// What throws no std::exception has no message of its own; this one is ours.
constexpr char kUnknownError[] = QT_TRANSLATE_NOOP("ui::Dispatch", "Unknown error");

}  // namespace

bool runCaught(void (*call)(void* handler), void* handler) noexcept {
  std::optional<std::string> error;
  try {
    call(handler);
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = QCoreApplication::translate("ui::Dispatch", kUnknownError).toStdString();
  }
  // Shown after the handler has left, so that the box's own loop dispatches
  // further events as top-level ones.
  if (error) {
    try {
      showErrorBox(*error);
    } catch (...) {  // nothing is left to report it with
    }
  }
  return !error;
}

}  // namespace ui
