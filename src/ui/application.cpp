#include "ui/application.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThreadPool>

#include "ui/accessibility.h"
#include "ui/deferred_icons.h"

namespace ui {

QString applicationTitle(const QString& programFilePath) {
  QString name = QFileInfo(programFilePath).fileName();
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0) name.truncate(dot);
  return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
  return applicationTitle(QCoreApplication::applicationFilePath());
}

void prepareApplication() {
  installAccessibleInterfaces();
  deferStandardIcons();
  // Qt's raster engine splits a fill of a hundred spans or so (Fusion draws
  // the lines under the results' titles a pixel a span) into pieces for the
  // global pool: one helper thread does them as soon as four would, each of
  // which is a stack and a malloc arena more.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace ui
