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
  double intervalMs = 0;
};

// How many of the latest trials weak keys are found from: enough to tell a
// weak key from a slip, few enough that a key practised since counts as
// mended.
constexpr int kWeakKeyTrials = 200;

// The columns of trial_characters that time keys: how many were timed and
// the sum of their intervals in milliseconds. Read once the history has both.
inline constexpr char kTimedColumn[] = "timed";
inline constexpr char kIntervalColumn[] = "interval_ms";

// Each character's counts over the latest trials in the history at
// historyPath, read through a read-only connection of its own; none when
// there is no history to read.
std::vector<CharacterRecord> recentCharacterRecords(const QString& historyPath,
                                                    int trials = kWeakKeyTrials);

}  // namespace history
