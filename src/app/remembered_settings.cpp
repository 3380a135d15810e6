#include "app/remembered_settings.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include "app/settings_file.h"

namespace {

// ~/.config/typetrial/typetrial.conf
constexpr char kOrganization[] = "typetrial";
constexpr char kApplication[] = "typetrial";
constexpr char kFileExtension[] = "conf";

}  // namespace

void prepareSettings() {
  QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganization));
  QCoreApplication::setApplicationName(QString::fromLatin1(kApplication));
  // Registered once a process: each registration is a format of its own.
  static const QSettings::Format format =
      QSettings::registerFormat(QString::fromLatin1(kFileExtension), &readSettingsFile,
                                &writeSettingsFile, Qt::CaseSensitive);
  QSettings::setDefaultFormat(format);
}

bool rememberedKeepHistory() {
  const QVariant keep = QSettings().value(QString::fromLatin1(kKeepHistoryKey));
  if (keep.typeId() == QMetaType::Bool) return keep.toBool();
  // The file gives it back as the text it was written as.
  return keep.typeId() != QMetaType::QString || keep.toString() != QStringLiteral("false");
}

void rememberKeepHistory(bool keep) {
  QSettings().setValue(QString::fromLatin1(kKeepHistoryKey), keep);
}
