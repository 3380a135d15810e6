#include "app/recent_files.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

#include "app/remembered_settings.h"
#include "ui/dispatch.h"
#include "ui/message_dialog.h"

namespace {

constexpr char kNoRecentItem[] = QT_TRANSLATE_NOOP("RecentFiles", "No recent files");
constexpr char kGoneMessage[] =
    QT_TRANSLATE_NOOP("RecentFiles", "%1 is no longer there; it is taken off Open Recent.");

// One remembered file: bytes, as they are written now, or text, as earlier
// versions wrote it. Only absolute paths are ever written; a NUL would cut
// the name short.
std::optional<std::string> rememberedPath(const QVariant& item) {
  std::string path;
  if (item.typeId() == QMetaType::QByteArray) {
    path = item.toByteArray().toStdString();
  } else if (item.typeId() == QMetaType::QString) {
    path = QFile::encodeName(item.toString()).toStdString();
  } else {
    return std::nullopt;
  }
  if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) {
    return std::nullopt;
  }
  return path;
}

// The path as shown: Qt's text for it, which may differ from the bytes.
QString shownPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

bool isGone(const std::string& path) {
  std::error_code ignored;  // anything but "no such file": the open tells it
  return std::filesystem::status(path, ignored).type() == std::filesystem::file_type::not_found;
}

}  // namespace

RecentFiles::RecentFiles(QMenu* menu, QObject* context, Open open)
    : menu_(menu), context_(context), open_(std::move(open)) {
  fillMenu();
}

void RecentFiles::remember(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return;  // no working directory to take it from
  std::vector<std::string> recent{absolute.lexically_normal().string()};
  for (std::string& file : files()) {
    if (recent.size() == kMostFiles) break;
    if (file != recent.front()) recent.push_back(std::move(file));
  }
  store(recent);
}

std::vector<std::string> RecentFiles::files() {
  const QVariant value = QSettings().value(QString::fromLatin1(kRecentFilesKey));
  QVariantList items;
  switch (value.typeId()) {
    case QMetaType::QByteArray:
    case QMetaType::QString:
      items = {value};  // a list of one is written as its item
      break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList:
      items = value.toList();
      break;
    default:
      return {};
  }
  std::vector<std::string> recent;
  for (const QVariant& item : items) {
    if (recent.size() == kMostFiles) break;
    const std::optional<std::string> path = rememberedPath(item);
    if (path && std::find(recent.begin(), recent.end(), *path) == recent.end()) {
      recent.push_back(*path);
    }
  }
  return recent;
}

void RecentFiles::choose(const std::string& path) {
  if (!isGone(path)) return open_(path);
  std::vector<std::string> recent = files();
  std::erase(recent, path);
  store(recent);
  ui::MessageDialog(tr(kGoneMessage).arg(shownPath(path)), QApplication::activeWindow()).exec();
}

void RecentFiles::store(const std::vector<std::string>& files) {
  QVariantList paths;
  for (const std::string& path : files) paths.append(QByteArray::fromStdString(path));
  QSettings().setValue(QString::fromLatin1(kRecentFilesKey), paths);
  fillMenu();
}

void RecentFiles::fillMenu() {
  // Taken off and deleted later, not cleared: the action chosen may be the
  // one whose signal is still being sent.
  for (QAction* action : menu_->actions()) {
    menu_->removeAction(action);
    action->deleteLater();
  }
  const std::vector<std::string> recent = files();
  int number = 0;
  for (const std::string& path : recent) {
    const QString shown = shownPath(path);
    QString name = QFileInfo(shown).fileName();
    name.replace(u'&', QStringLiteral("&&"));  // a name's "&" is no mnemonic
    QAction* action = menu_->addAction(QStringLiteral("&%1 %2").arg(++number).arg(name));
    QObject::connect(action, &QAction::triggered, context_,
                     [this, path] { ui::dispatch([this, &path] { choose(path); }); });
    action->setToolTip(shown);
    action->setStatusTip(shown);
  }
  if (recent.empty()) menu_->addAction(tr(kNoRecentItem))->setEnabled(false);
}
