/*
 * Runs the CSV export without a window and turns its outcome into an exit status. The history is
 * opened and its scope read first, then the same scope and order go either to the exporter for
 * files or straight to standard output.
 */
#include "history/history_export_command.h"

#include <unistd.h>

#include <QFile>
#include <cstdio>

#include "history/csv_export.h"
#include "history/history_reader.h"

namespace history {
namespace {

constexpr char kStandardOutput[] = "-";

// Returns the failing exit status, so that callers can report and leave in one statement.
int told(const QString& problem) {
  std::fputs(qPrintable(QStringLiteral("typetrial: %1\n").arg(problem)), stderr);
  return 1;
}

}  // namespace

int exportHistoryCommand(const QString& file, const QByteArray& historyPath) {
  HistoryReader history(historyPath, QStringLiteral("typetrial-history-export"));
  if (auto error = history.open()) return told(*error);
  const Scope scope = readScope(history.database(), QString());
  if (file != QLatin1String(kStandardOutput)) {
    const auto error =
        exportHistoryCsv(history, scope, TrialColumns::date, Qt::DescendingOrder, file);
    return error ? told(*error) : 0;
  }
  QFile out;
  // The descriptor belongs to the process, so closing this QFile leaves it open.
  if (!out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered,
                QFileDevice::DontCloseHandle)) {
    return told(QCoreApplication::translate("history::CsvExport", "standard output: %1")
                    .arg(out.errorString()));
  }
  auto error = writeHistoryCsv(history, scope, TrialColumns::date, Qt::DescendingOrder, out);
  // Flushed only after a successful write, so an earlier error is not overwritten.
  if (!error && !out.flush()) error = out.errorString();
  if (error) {
    return told(
        QCoreApplication::translate("history::CsvExport", "standard output: %1").arg(*error));
  }
  return 0;
}

}  // namespace history
