#pragma once

#include <QString>
#include <optional>

#include "history/history_queries.h"

class QIODevice;

namespace history {

class HistoryReader;

// One field as RFC 4180 writes it: as it is, or in double quotes (each quote
// doubled) when it holds a comma, a quote, a CR or an LF.
QString csvField(const QString& text);

// A cell of text, never a formula: one that begins with =, +, -, @, a tab or
// a CR, which a spreadsheet would run as a formula ("=HYPERLINK(...)"),
// behind a ' that makes it text; then as csvField() writes it.
QString csvTextField(const QString& text);

// The scope's trials in the order of a column, as the table lists them, in
// UTF-8 CSV (RFC 4180, CRLF line ends): a line of the column titles, then a
// line a trial, its figures as numbers ("97.1" under "Accuracy (%)") and the
// time local to the second. Streamed from one query, so it takes as little
// memory for a million trials as for ten. Why it failed, if it did.
std::optional<QString> writeHistoryCsv(const HistoryReader& history, const Scope& scope, int column,
                                       Qt::SortOrder order, QIODevice& out);

// Exports writeHistoryCsv() to the file at path, which must be a regular file
// or not be there yet (and not the history itself). It is written beside it
// and put in its place only once all of it is written, so an export that
// fails leaves an earlier file as it was and no other behind. The error
// text to tell, if any.
std::optional<QString> exportHistoryCsv(const HistoryReader& history, const Scope& scope,
                                        int column, Qt::SortOrder order, const QString& path);

}  // namespace history
