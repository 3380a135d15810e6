/*
 * Derives a display title from a program path; the overload without arguments passes the running
 * program's own.
 */
#include "ui/application_title.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ui {

QString applicationTitle(const QString& programFilePath) {
  QString name = QFileInfo(programFilePath).fileName();
  const qsizetype dot = name.indexOf(u'.');
  // A dot at index 0 cuts everything, so ".trial" gives an empty title.
  if (dot >= 0) name.truncate(dot);
  return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() {
  return applicationTitle(QCoreApplication::applicationFilePath());
}

}  // namespace ui
