#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include "history/history_store.h"

class QWidget;

namespace history {

struct OpenedHistoryWindow {
  QWidget* window = nullptr;  // shown, deleted when closed; null on error
  QString error;              // why it could not open, for the error box
};

// Opens the window "History" for the sample of currentDigest (sampleDigest()
// of its bytes; empty for all samples), non-modal, beside parent where the
// screen has room or where it was last. Loads its module (and with it Qt
// Charts) the first time; the program's start maps neither. A history file
// that does not exist yet is shown empty and is not created. historyPath is
// the file system's bytes, as the store takes it.
OpenedHistoryWindow openHistoryWindow(QWidget* parent, const QString& currentDigest,
                                      const QByteArray& historyPath = defaultHistoryPath());

// Has an open window "History" read the history again once the events
// waiting now are done, keeping what it shows as it is: for when a trial has
// been written. A file deleted or replaced since it was read is let go for
// the one at the path. Nothing for a null window.
void refreshHistoryWindow(QWidget* window);

// Where the module is looked for: in the build tree for a program of the
// build tree, then in lib/typetrial/ beside the program's bin/.
QStringList historyWindowModulePaths();

}  // namespace history
