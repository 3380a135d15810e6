#pragma once

#include <QByteArray>
#include <QString>

#include "history/history_store.h"

class QWidget;

namespace history {

struct OpenedHistoryWindow {
  QWidget* window = nullptr;  // shown, deleted when closed; null on error
  QString error;              // why it could not open, for the error box
};

// Opens the window "History" for the sample of currentDigest (sampleDigest()
// of its bytes; empty for all samples), non-modal, on top of parent. Loads
// its module (and with it Qt Charts) the first time; the program's start
// maps neither. A history file that does not exist yet is shown empty and
// is not created; one deleted or replaced since it was last shown is read
// afresh.
OpenedHistoryWindow openHistoryWindow(QWidget* parent, const QString& currentDigest,
                                      const QByteArray& historyPath = defaultHistoryPath());

// Where the module is looked for: in the build tree for a program of the
// build tree, then in lib/typetrial/ beside the program's bin/.
QStringList historyWindowModulePaths();

}  // namespace history
