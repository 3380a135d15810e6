/*
 * Makes up a typing history from a seeded random generator and writes it to a store trial by
 * trial. Each trial picks a sample, gets a finish time, and derives speed and misses from how far
 * along the run it is, so later trials tend to be faster and cleaner. The first write that fails
 * ends the run.
 */
#include "history_generator.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <random>

#include "core/typing_accuracy.h"
#include "history/history_store.h"

namespace bench {
namespace {

// Order matters: entry 0 is the main sample that the digest is taken from, and the random pick
// below counts on exactly three others after it.
const char* const kSamples[] = {
    "Sphinx of black quartz, judge my vow; pack my box with five dozen liquor jugs now.",
    "The quick brown fox jumps over the lazy dog.",
    "How vexingly quick daft zebras jump!",
    "\xD0\xA1\xD1\x8A\xD0\xB5\xD1\x88\xD1\x8C \xD0\xB6\xD0\xB5 \xD0\xB5\xD1\x89\xD1\x91 "
    "\xD1\x8D\xD1\x82\xD0\xB8\xD1\x85 "
    "\xD0\xBC\xD1\x8F\xD0\xB3\xD0\xBA\xD0\xB8\xD1\x85 "
    "\xD1\x84\xD1\x80\xD0\xB0\xD0\xBD\xD1\x86\xD1\x83\xD0\xB7\xD1\x81\xD0\xBA\xD0\xB8\xD1\x85 "
    "\xD0\xB1\xD1\x83\xD0\xBB\xD0\xBE\xD0\xBA.",
};
// Letters most people miss more often than the rest.
const std::u32string kHardLetters = U"qzxjkvy;,.";

}  // namespace

QString mainSampleDigest() {
  return history::sampleDigest(QByteArray(kSamples[0]));
}

// Returns the store's error text, or an empty string once all trials are written.
QString fillHistory(history::HistoryStore& store, int trials, int days, unsigned seed) {
  std::mt19937 random(seed);
  std::normal_distribution<double> noise(0, 1);
  std::uniform_real_distribution<double> unit(0, 1);
  // Finish times hang on the clock, so a repeated seed repeats the draws but not the dates.
  const QDateTime now = QDateTime::currentDateTimeUtc();
  const QDateTime first = now.addDays(-days);
  const qint64 span = first.msecsTo(now);
  for (int i = 0; i < trials; ++i) {
    // Runs from 0 to 1; a single trial gets 1, which avoids dividing by zero and dates it now.
    const double progress = trials > 1 ? static_cast<double>(i) / (trials - 1) : 1;
    // Most practice is on the first sample; the others now and then.
    const int sampleIndex = unit(random) < 0.7 ? 0 : 1 + static_cast<int>(unit(random) * 3) % 3;
    const QByteArray sample(kSamples[sampleIndex]);
    const std::vector<char32_t> characters = trial::codePoints(sample.toStdString());

    history::TrialRecord trial;
    // In sessions: trials bunch up at a few hours of the day.
    const qint64 at = static_cast<qint64>(progress * static_cast<double>(span));
    trial.finished = first.addMSecs(at);
    trial.samplePath = QStringLiteral("/home/user/lessons/practice.txt");
    trial.line = sampleIndex + 1;
    trial.sampleBytes = sample;
    trial.characters = static_cast<qint64>(characters.size());
    const double wpm = std::max(8.0, 24 + 30 * std::sqrt(progress) + 4 * noise(random));
    const double cps = wpm * 5 / 60;
    // Ticks are hundredths of a second: 44 characters at 24 wpm are 2 a second, so 2200 ticks. At
    // least 1, as the rate below divides by them.
    trial.ticks =
        std::max<qint64>(1, static_cast<qint64>(static_cast<double>(trial.characters) / cps * 100));
    trial.cps = static_cast<double>(trial.characters) / (static_cast<double>(trial.ticks) / 100);
    // Capped at 0.2, so four times it for a hard letter stays a probability.
    const double missRate = std::clamp(0.06 - 0.04 * progress + 0.01 * noise(random), 0.0, 0.2);
    std::uint64_t correct = 0, insertions = 0;
    for (char32_t c : characters) {
      const bool hard = kHardLetters.find(c) != std::u32string::npos;
      auto& counts = trial.characterMisses[c];
      ++counts.due;
      ++insertions;
      if (unit(random) < missRate * (hard ? 4 : 1)) {
        ++counts.missed;
        ++counts.due;  // typed again after the correction
        ++insertions;
        ++trial.corrections;
      }
      ++correct;
    }
    // Each miss adds an insertion: 44 characters with 4 misses give 44 / 48, about 0.917.
    trial.accuracy = static_cast<double>(correct) / static_cast<double>(insertions);
    const history::WriteOutcome outcome = store.write(trial);
    if (outcome.result != history::WriteOutcome::Result::written) return outcome.error;
  }
  return {};
}

}  // namespace bench
