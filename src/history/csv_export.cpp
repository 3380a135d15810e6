#include "history/csv_export.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <filesystem>
#include <system_error>

#include "history/history_reader.h"
#include "history/history_table_model.h"

namespace history {
namespace {

// What each line holds, formatted by SQLite as it reads (its printf writes
// a point whatever the locale): the time, the sample's excerpt, and the
// figures, which never need quotes.
const QString kCsvColumns = QStringLiteral(
    "SELECT strftime('%Y-%m-%d %H:%M:%S', finished_utc, 'localtime'), sample_excerpt,"
    " printf('%d,%d,%.2f,%.2f,%.1f,%.1f,%d', line, characters, ticks / 100.0, cps, wpm,"
    " accuracy * 100, corrections)");

// Written to the device in pieces of about this size, each write checked.
constexpr qsizetype kChunkBytes = 64 * 1024;

constexpr char kNotAFile[] =
    QT_TRANSLATE_NOOP("history::CsvExport", "%1: not a regular file; CSV is written to files only");
constexpr char kTheHistoryItself[] =
    QT_TRANSLATE_NOOP("history::CsvExport", "%1: this is the history itself");

QString translated(const char* text) {
  return QCoreApplication::translate("history::CsvExport", text);
}

}  // namespace

QString csvField(const QString& text) {
  const bool quoted =
      text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
  if (!quoted) return text;
  QString doubled = text;
  // The inner quotes are doubled before the outer ones are added, or those would be doubled too: a
  // "b" becomes "a ""b""".
  doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
  return QStringLiteral("\"") + doubled + QStringLiteral("\"");
}

QString csvTextField(const QString& text) {
  static const QString formulaStarts = QStringLiteral("=+-@\t\r");
  const bool formula = !text.isEmpty() && formulaStarts.contains(text.front());
  return csvField(formula ? QStringLiteral("'") + text : text);
}

std::optional<QString> writeHistoryCsv(const HistoryReader& history, const Scope& scope, int column,
                                       Qt::SortOrder order, QIODevice& out) {
  QByteArray chunk;
  chunk.reserve(kChunkBytes + 1024);
  // A write can take part of the chunk (a disk filling up, a file size
  // limit): the next one then fails and says why.
  const auto flush = [&] {
    for (qsizetype done = 0; done < chunk.size();) {
      const qint64 written = out.write(chunk.constData() + done, chunk.size() - done);
      if (written <= 0) return false;
      done += written;
    }
    chunk.clear();
    return true;
  };
  QStringList titles;
  for (int c = 0; c < TrialColumns::count; ++c) {
    titles << csvField(HistoryTableModel::csvColumnTitle(c));
  }
  chunk += titles.join(u',').toUtf8() + "\r\n";

  const QSqlDatabase db = history.database();
  if (db.isOpen() && scope.trials > 0) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(kCsvColumns + trialsClause(scope, column, order, false, false));
    bindTrials(query, scope);
    if (!query.exec()) return query.lastError().text();
    while (query.next()) {
      chunk += query.value(0).toString().toLatin1();
      chunk += ',';
      chunk += csvTextField(query.value(1).toString()).toUtf8();
      chunk += ',';
      chunk += query.value(2).toString().toLatin1();
      chunk += "\r\n";
      if (chunk.size() >= kChunkBytes && !flush()) return out.errorString();
    }
    // A read that stops early (a damaged page) ends as next() does.
    if (query.lastError().isValid()) return query.lastError().text();
  }
  if (!chunk.isEmpty() && !flush()) return out.errorString();
  return std::nullopt;
}

std::optional<QString> exportHistoryCsv(const HistoryReader& history, const Scope& scope,
                                        int column, Qt::SortOrder order, const QString& path) {
  const QFileInfo target(path);
  // QSaveFile would put a file in the place of a FIFO or a device, and
  // nothing should take the place of the history itself.
  if (target.exists() && !target.isFile()) {
    return translated(kNotAFile).arg(path);
  }
  // The same file by its device and inode: the history's path is bytes,
  // which need not be UTF-8.
  std::error_code unknown;
  if (target.exists() && std::filesystem::equivalent(QFile::encodeName(path).toStdString(),
                                                     history.filePath().toStdString(), unknown)) {
    return translated(kTheHistoryItself).arg(path);
  }
  QSaveFile file(path);
  // Unbuffered: the chunks are written as they are, each write's end known.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
    return QStringLiteral("%1: %2").arg(path, file.errorString());
  // Left uncommitted, the file goes with its temporary name.
  if (auto error = writeHistoryCsv(history, scope, column, order, file)) {
    return QStringLiteral("%1: %2").arg(path, *error);
  }
  if (!file.commit()) return QStringLiteral("%1: %2").arg(path, file.errorString());
  return std::nullopt;
}

}  // namespace history
