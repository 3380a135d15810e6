#include "startup/platform_start.h"

#include <cstdio>
#include <cstdlib>

#include "startup/translations.h"

namespace startup {
namespace {

constexpr char kCannotConnect[] =
    QT_TRANSLATE_NOOP("startup", "typetrial: cannot connect to a display: %1");
constexpr char kNoDisplayNamed[] =
    QT_TRANSLATE_NOOP("startup", "DISPLAY and WAYLAND_DISPLAY are unset");
// Qt's remark after a plugin's own reason; it adds nothing to it.
constexpr char kFoundButFailed[] = "even though it was found";

// The watch alive, if any: Qt's message handler is a plain function.
PlatformStartWatch* watching = nullptr;

}  // namespace

std::string cannotConnectLine(const std::string& reason, const Translations& translations) {
  // Also while QApplication is half made, which has no translator yet.
  return translations.translate("startup", kCannotConnect)
             .arg(QString::fromStdString(reason))
             .toStdString() +
         "\n";
}

std::string noDisplayNamedLine(const Translations& translations) {
  return cannotConnectLine(translations.translate("startup", kNoDisplayNamed).toStdString(),
                           translations);
}

PlatformStartWatch::PlatformStartWatch(const Translations& translations)
    : translations_(translations) {
  watching = this;
  previous_ = qInstallMessageHandler(&PlatformStartWatch::handle);
}

PlatformStartWatch::~PlatformStartWatch() {
  qInstallMessageHandler(previous_);
  watching = nullptr;
  const std::lock_guard lock(mutex_);
  if (previous_ == nullptr) return;
  for (const Held& held : held_) {
    const QMessageLogContext context(nullptr, 0, nullptr, held.category.c_str());
    previous_(held.type, context, held.message);
  }
}

std::string PlatformStartWatch::reason(const QString& fatal) const {
  QString joined;
  for (const Held& held : held_) {
    if (held.message.contains(QLatin1String(kFoundButFailed))) continue;
    if (!joined.isEmpty()) joined += QStringLiteral("; ");
    joined += held.message.trimmed();
  }
  if (joined.isEmpty()) joined = fatal.section(QLatin1Char('\n'), 0, 0).trimmed();
  return joined.toStdString();
}

void PlatformStartWatch::handle(QtMsgType type, const QMessageLogContext& context,
                                const QString& message) {
  PlatformStartWatch& watch = *watching;
  const std::lock_guard lock(watch.mutex_);
  if (type != QtFatalMsg) {
    watch.held_.push_back({type, context.category != nullptr ? context.category : "", message});
    return;
  }
  const std::string line = cannotConnectLine(watch.reason(message), watch.translations_);
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
  // Not exit(): Qt is half started, and what it would tear down is not whole.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace startup
