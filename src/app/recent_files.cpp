#include "app/recent_files.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <utility>

#include "app/remembered_settings.h"
#include "app/window_text.h"

namespace {

constexpr char kNoRecentItem[] = "No recent files";
constexpr qsizetype kMostRecentFiles = 6;

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* context, Open open)
    : menu_(menu), context_(context), open_(std::move(open)) {
  fillMenu();
}

void RecentFiles::remember(const std::string& path) {
  const QString absolute = QFileInfo(QFile::decodeName(path.c_str())).absoluteFilePath();
  QSettings remembered = rememberedSettings();
  QStringList recent = remembered.value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  recent.removeAll(absolute);
  recent.prepend(absolute);
  if (recent.size() > kMostRecentFiles) recent.resize(kMostRecentFiles);
  remembered.setValue(QString::fromLatin1(kRecentFilesKey), recent);
  fillMenu();
}

void RecentFiles::fillMenu() {
  menu_->clear();
  const QStringList recent =
      rememberedSettings().value(QString::fromLatin1(kRecentFilesKey)).toStringList();
  int number = 0;
  for (const QString& path : recent) {
    // Its number is its letter: an "&" in the name is drawn, not a second one.
    const QString name = QFileInfo(path).fileName().replace(u'&', QStringLiteral("&&"));
    const QString item = QStringLiteral("&%1 %2").arg(++number).arg(name);
    QAction* action = menu_->addAction(item, context_, [open = open_, path] { open(path); });
    action->setToolTip(path);
    action->setStatusTip(path);
  }
  if (recent.isEmpty()) menu_->addAction(uiText(kNoRecentItem))->setEnabled(false);
}
