#include "bench/FrameCosts.h"

#include <algorithm>
#include <ctime>

#include "base/Faults.h"
#include "base/Text.h"
#include "engine/platform/Host.h"

namespace bench {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

void FrameCosts::Run(playtest::Driver& driver) {
  const double start = ThreadMilliseconds();
  engine::Host::Step(1.f / engine::Host::FrameRate());
  m_Milliseconds.push_back(ThreadMilliseconds() - start);
  driver.Played().Settle();
  if (const auto faults = Faults::Take(); !faults.empty()) throw playtest::Failure(Text::Join(faults, "\n  "));
}

double FrameCosts::Percentile(double fraction) const {
  if (m_Milliseconds.empty()) return 0;
  std::vector<double> sorted = m_Milliseconds;
  std::ranges::sort(sorted);
  return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

}  // namespace bench
