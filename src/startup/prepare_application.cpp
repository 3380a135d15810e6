#include "startup/prepare_application.h"

#include <QThreadPool>

#include "ui/accessibility.h"

namespace startup {

void prepareApplication() {
  ui::installAccessibleInterfaces();
  // Qt's raster engine splits a fill of a hundred spans or so (Fusion draws
  // the lines under the results' titles a pixel a span) into pieces for the
  // global pool: one helper thread does them as soon as four would, each of
  // which is a stack and a malloc arena more.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace startup
