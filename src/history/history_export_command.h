#pragma once

#include <QByteArray>
#include <QString>

#include "history/history_store.h"

namespace history {

// typetrial --export-history FILE: every trial of the history at historyPath
// as Export CSV of the window "History" writes them for all samples, newest
// first, to FILE, or to standard output for "-". It needs no display. 0 when
// all is written; else 1, one line on standard error, and FILE as it was.
int exportHistoryCommand(const QString& file, const QByteArray& historyPath = defaultHistoryPath());

}  // namespace history
