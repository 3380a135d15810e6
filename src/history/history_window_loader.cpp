#include "history/history_window_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMetaObject>
#include <QWidget>

#include "history/history_window_factory.h"

namespace history {
namespace {

const QString kModuleName = QStringLiteral("typetrial_history_window");

constexpr char kCannotShow[] =
    QT_TRANSLATE_NOOP("history::HistoryWindowLoader", "The history window cannot be shown: %1");
constexpr char kCannotRead[] =
    QT_TRANSLATE_NOOP("history::HistoryWindowLoader", "The history cannot be read: %1");

QString translated(const char* text) {
  return QCoreApplication::translate("history::HistoryWindowLoader", text);
}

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
    return {nullptr, translated(kCannotShow).arg(loadErrors.trimmed())};
  }
  auto create =
      reinterpret_cast<HistoryWindowFactory>(module.resolve("typetrial_create_history_window"));
  if (!create) {
    return {nullptr, translated(kCannotShow).arg(module.errorString())};
  }
  QString error;
  QWidget* window = create(parent, historyPath, currentDigest, &error);
  if (!window) return {nullptr, translated(kCannotRead).arg(error)};
  window->show();
  return {window, QString()};
}

void refreshHistoryWindow(QWidget* window) {
  // The window's class is the module's, which the program does not link:
  // reached through Qt's meta-object, by the slot's name. Queued, so the
  // window that recorded the trial paints its row first.
  if (window) QMetaObject::invokeMethod(window, "refresh", Qt::QueuedConnection);
}

}  // namespace history
