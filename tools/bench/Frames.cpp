// What a frame of the real game costs in its busiest moment: a late account's battle with the hero list open. A frame
// here is the engine's step of the game, undrawn, since without a graphics processor the driver's filling of pixels
// would swamp it; `ShowcaseFrame` times the renderer's own share of a drawn frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/platform/Host.h"
#include "engine/render/Renderer.h"
#include "playtest/Driver.h"

namespace {

// Processor time of this thread, which is the game's: a loaded machine that makes it wait does not count.
double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

constexpr int kFrames = 900;
constexpr double kFrameBudgetMs = 1000.0 / 30;
constexpr double kMostOfMedianFrame = 0.05;
constexpr double kMostOfSlowFrame = 0.15;
constexpr int kMostDrawCalls = 40;

double Percentile(std::vector<double> values, double fraction) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(fraction * static_cast<double>(values.size() - 1))];
}

void BusiestBattle(benchmark::State& state) {
  playtest::Driver driver({.account = "late"});
  driver.Played().Enter(driver);
  driver.Tap("Bottom_Win/Hero_Btn");
  driver.Wait(10);

  std::vector<double> milliseconds;
  for (auto _ : state) {
    milliseconds.clear();
    for (int i = 0; i < kFrames; ++i) {
      const double start = ThreadMilliseconds();
      engine::Host::Step(1.f / engine::Host::FrameRate());
      milliseconds.push_back(ThreadMilliseconds() - start);
      // The driver's wait for the answers in flight is no work of the game's.
      driver.Played().Settle();
    }
  }
  const double median = Percentile(milliseconds, 0.5) / kFrameBudgetMs;
  const double slow = Percentile(milliseconds, 0.99) / kFrameBudgetMs;
  const int drawCalls = engine::TakeSnapshot().drawCalls;
  state.counters["median_of_30fps"] = median;
  state.counters["p99_of_30fps"] = slow;
  state.counters["draw_calls"] = drawCalls;
  if (median > kMostOfMedianFrame || slow > kMostOfSlowFrame) state.SkipWithError("a frame took too long");
  if (drawCalls > kMostDrawCalls) state.SkipWithError("the frame took over 40 draw calls");
}
BENCHMARK(BusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
