#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

// The one entry of the history window's module: a new window "History"
// (deleted when closed) reading the history open under connectionName.
extern "C" Q_DECL_EXPORT QWidget* typetrial_create_history_window(QWidget* parent,
                                                                  const QString& connectionName,
                                                                  const QString& currentDigest);
using HistoryWindowFactory = decltype(&typetrial_create_history_window);
