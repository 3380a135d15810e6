#pragma once

#include <QString>

namespace history {
class HistoryStore;
}

namespace bench {

// Fills store with trials spread over the last days up to now, a few
// sessions a day on four samples, typed faster and more accurately as the
// weeks go on; the same for the same seed. The sample of the first trial
// comes back as its digest.
QString fillHistory(history::HistoryStore& store, int trials, int days, unsigned seed);

// The digest of the sample most trials are typed on.
QString mainSampleDigest();

}  // namespace bench
