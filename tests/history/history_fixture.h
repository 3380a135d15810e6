#pragma once

#include <QList>
#include <QString>

#include "history/history_store.h"

namespace history::fixture {

// A trial of known values on sample, finished on day (of December 2026) at
// the minute given, its rate and accuracy as given.
TrialRecord trialOf(const QByteArray& sample, double cps, int day, int minute = 0,
                    double accuracy = 0.9);

// Writes trials to a new history at path through the store, without
// waiting for the disk after each: thousands in a second.
void writeTrials(const QString& path, const QList<TrialRecord>& trials);

}  // namespace history::fixture
