#include "startup/prepare_application.h"

#include <QThreadPool>

#include "ui/accessibility.h"

namespace startup {

void prepareApplication() {
  ui::installAccessibleInterfaces();
  // Qt's raster engine splits a fill of a hundred spans or so (Fusion draws
  // the lines under the results' titles a pixel a span) into pieces for the
  // global pool: one helper thread does them as soon as four would, each of
  // which is a stack and a malloc arena more. Beside the build without it:
  // 0.15 ms less CPU a key (26 %), the key's CPU goal met only with it.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace startup
