#include "ui/menu_bar.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QStringList>

namespace ui {

QMenuBar* newMenuBar(QWidget* parent) {
  // The bar's overflow button reads the PNG files of its icon as it is made,
  // and Qt asks each image-format plugin first whether it reads PNG, which
  // loads them all (JPEG, GIF, ICO: a quarter of a megabyte) for files its
  // built-in reader reads anyway. With no plugin folders for that moment the
  // built-in reader reads them; the folders are back before anything else
  // asks for a plugin.
  const QStringList folders = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  auto* bar = new QMenuBar(parent);
  QCoreApplication::setLibraryPaths(folders);
  return bar;
}

}  // namespace ui
