/*
 * Ends the process at once on Wayland, elsewhere hands status back.
 */
#include "app/process_end.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

int endOfProcess(int status) {
  if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return status;
  // _Exit need not flush stdio itself.
  std::fflush(nullptr);
  std::_Exit(status);
}
