#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <string>
#include <vector>

namespace startup {

class Translations;

// The line for standard error when no display can be reached, with its end:
// "typetrial: cannot connect to a display: " and the reason, in the
// language of translations.
std::string cannotConnectLine(const std::string& reason, const Translations& translations);
// The same when the environment names no display (os::displayUnnamed()):
// "... display: DISPLAY and WAYLAND_DISPLAY are unset".
std::string noDisplayNamedLine(const Translations& translations);

// Watches QApplication's construction, where Qt connects to the display.
// Where Qt would abort because no platform could start, the program ends
// with status 1 and one line on standard error naming Qt's reason:
//   typetrial: cannot connect to a display: could not connect to display :7
// Qt's messages meanwhile are held back; once the platform has started they
// are handed on to the handler there was before.
class PlatformStartWatch {
 public:
  // translations: the language the line is told in, for the watch's life.
  explicit PlatformStartWatch(const Translations& translations);
  ~PlatformStartWatch();
  PlatformStartWatch(const PlatformStartWatch&) = delete;
  PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;

 private:
  struct Held {
    QtMsgType type;
    std::string category;
    QString message;
  };

  // The reason told from Qt's messages: those held back, without Qt's
  // remark that a plugin was found but failed, joined by "; "; else the
  // first line of the fatal message.
  std::string reason(const QString& fatal) const;

  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

  const Translations& translations_;
  QtMessageHandler previous_;
  std::mutex mutex_;  // Qt may log from its other threads
  std::vector<Held> held_;
};

}  // namespace startup
