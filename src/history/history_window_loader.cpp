#include "history/history_window_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QSqlDatabase>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "history/history_window_factory.h"

namespace history {
namespace {

// The window's own connection, so it reads while the store writes.
const QString kWindowConnection = QStringLiteral("typetrial-history-window");
const QString kModuleName = QStringLiteral("typetrial_history_window");

}  // namespace

QStringList historyWindowModulePaths() {
  const QString build = QStringLiteral(TYPETRIAL_HISTORY_MODULE_BUILD_DIR) + u'/' + kModuleName;
  const QString installed =
      QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                      QStringLiteral(TYPETRIAL_HISTORY_MODULE_FROM_PROGRAM) + u'/' + kModuleName);
  // A program of the build tree takes the build's module, an installed one
  // the installed: never one of another build.
  const bool inBuild =
      QCoreApplication::applicationDirPath().startsWith(QStringLiteral(TYPETRIAL_BUILD_ROOT));
  return inBuild ? QStringList{build, installed} : QStringList{installed};
}

OpenedHistoryWindow openHistoryWindow(QWidget* parent, const QString& currentDigest,
                                      const QByteArray& historyPath) {
  QLibrary module;
  QString loadErrors;
  for (const QString& path : historyWindowModulePaths()) {
    module.setFileName(path);
    if (module.load()) break;
    loadErrors += module.errorString() + u'\n';
  }
  if (!module.isLoaded()) {
    return {nullptr,
            QStringLiteral("The history window cannot be shown: %1").arg(loadErrors.trimmed())};
  }
  auto create =
      reinterpret_cast<HistoryWindowFactory>(module.resolve("typetrial_create_history_window"));
  if (!create) {
    return {nullptr,
            QStringLiteral("The history window cannot be shown: %1").arg(module.errorString())};
  }

  // Every query reads the file afresh, so an open connection is kept; an
  // empty stand-in is replaced once the file exists.
  std::error_code unknown;
  const QByteArray source =
      std::filesystem::exists(historyPath.toStdString(), unknown) ? historyPath : ":memory:";
  const bool open =
      QSqlDatabase::contains(kWindowConnection) &&
      QSqlDatabase::database(kWindowConnection, false).databaseName() == databaseName(source) &&
      QSqlDatabase::database(kWindowConnection, false).isOpen() &&
      !databaseFileMoved(kWindowConnection);
  if (!open) {
    if (auto error = openHistoryDatabase(source, kWindowConnection)) {
      return {nullptr, QStringLiteral("The history cannot be read: %1").arg(*error)};
    }
  }
  QWidget* window = create(parent, kWindowConnection, currentDigest);
  window->show();
  return {window, QString()};
}

}  // namespace history
