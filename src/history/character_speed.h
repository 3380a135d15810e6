#pragma once

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <map>

#include "history/history_store.h"

namespace history {

// A character by how long its keys took: the mean of the intervals to each
// key that typed it at its place, over the trials of a sample or all.
struct SlowCharacter {
  QString character;
  double meanSeconds = 0;
  qint64 keysTimed = 0;
};
// The characters typed slowest, slowest first; only those timed at least
// once; none from a history older than the timing of keys, which the
// reader reads as it is. digest: sampleDigest() of a sample, empty for all
// samples.
QList<SlowCharacter> slowestCharacters(const QSqlDatabase& db, const QString& digest, int count);

// How weak each character is over the whole history, from 0 to 1, for the
// keyboard's heat map: the larger of its share missed, taken against the
// largest share missed, and its mean key interval, placed between the
// fastest mean (0) and the slowest (1); misses alone in a history older
// than the timing of keys. Read through a read-only connection of its own;
// empty when the history at path cannot be read or does not exist yet,
// which it does not create.
std::map<char32_t, double> characterWeakness(const QByteArray& path = defaultHistoryPath());

}  // namespace history
