/*
 * Steps the game one frame at a time and keeps the thread's processor time for each; settling the
 * server's answers and checking for faults come after the clock is read and are not counted.
 */
#include "bench/FrameCosts.h"

#include <algorithm>

#include "base/Faults.h"
#include "base/Text.h"
#include "bench/Rounds.h"
#include "engine/platform/Host.h"

namespace bench {

void FrameCosts::Run(playtest::Driver& driver) {
  const double start = ThreadSeconds();
  engine::Host::Step(1.f / engine::Host::FrameRate());
  m_Milliseconds.push_back((ThreadSeconds() - start) * 1e3);
  driver.Played().Settle();
  if (const auto faults = Faults::Take(); !faults.empty()) throw playtest::Failure(Text::Join(faults, "\n  "));
}

double FrameCosts::Percentile(double fraction) const {
  if (m_Milliseconds.empty()) return 0;
  std::vector<double> sorted = m_Milliseconds;
  std::ranges::sort(sorted);
  // Rounds down to a rank: of 180 frames, 0.99 gives 177.21 and so sorted[177]. The fraction must
  // lie between 0 and 1.
  return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

}  // namespace bench
