#pragma once

#include <QList>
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
// once. digest: sampleDigest() of a sample, empty for all samples.
QList<SlowCharacter> slowestCharacters(const QString& connectionName, const QString& digest,
                                       int count);

// How weak each character is over the whole history, from 0 to 1, for the
// keyboard's heat map: the larger of its share missed, taken against the
// largest share missed, and its mean key interval, placed between the
// fastest mean (0) and the slowest (1). Empty when the history at path
// cannot be read or does not exist yet, which it does not create.
std::map<char32_t, double> characterWeakness(const QString& path = defaultHistoryPath());

}  // namespace history
