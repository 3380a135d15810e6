#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QWidget;

// The one entry of the history window's module: a new window "History"
// (deleted when closed, not shown yet) reading the history at historyPath;
// null, and *error saying why, when the history cannot be read.
extern "C" Q_DECL_EXPORT QWidget* typetrial_create_history_window(QWidget* parent,
                                                                  const QByteArray& historyPath,
                                                                  const QString& currentDigest,
                                                                  QString* error);
using HistoryWindowFactory = decltype(&typetrial_create_history_window);
