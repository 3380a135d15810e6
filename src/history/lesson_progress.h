#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace history {

// The best reached on a sample: its fastest trial's rate and its most
// accurate trial's accuracy, which need not be the same trial's.
struct SampleBest {
  double cps = 0;
  double accuracy = 0;
  qint64 trials = 0;
};

// The best of each of samples (by sampleDigest()) that has trials in the
// history at historyPath, read through a read-only connection of its own;
// the rest have no entry, and an unreadable history gives none.
std::map<QString, SampleBest> bestOfSamples(const QByteArray& historyPath,
                                            const QStringList& samples);

}  // namespace history
