#pragma once

#include <QString>
#include <vector>

namespace history {

// What the latest trials tell of one character of their samples.
struct CharacterRecord {
  char32_t character = 0;
  qint64 due = 0;
  qint64 missed = 0;
  // The keys of it whose interval from the key before was measured, and
  // those intervals summed; 0 in a history that does not time keys.
  qint64 timed = 0;
  double keySeconds = 0;
};

// How many of the latest trials weak keys are found from: enough to tell a
// weak key from a slip, few enough that a key practised since counts as
// mended.
constexpr int kWeakKeyTrials = 200;

// The columns of trial_characters that time keys, as the store writes them
// from the schema that has them on: how many keys were timed and the sum of
// their intervals in seconds. Read when the history has both; an older one
// tells misses alone.
inline constexpr char kTimedColumn[] = "keys_timed";
inline constexpr char kIntervalColumn[] = "key_seconds";

// Each character's counts over the latest trials in the history at
// historyPath, read through a read-only connection of its own; none when
// there is no history to read.
std::vector<CharacterRecord> recentCharacterRecords(const QByteArray& historyPath,
                                                    int trials = kWeakKeyTrials);

}  // namespace history
