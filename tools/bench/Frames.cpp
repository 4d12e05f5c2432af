// What a frame of the real game costs in its busiest moment: a late account's battle with the hero list open. A frame
// here is the engine's step of the game, undrawn, since without a graphics processor the driver's filling of pixels
// would swamp it; `ShowcaseFrame` times the renderer's own share of a drawn frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameCosts.h"
#include "bench/Rounds.h"
#include "engine/render/Renderer.h"
#include "playtest/Driver.h"

namespace {

constexpr int kFrames = 900;
constexpr double kFrameBudgetMs = 1000.0 / 30;
constexpr double kMostOfMedianFrame = 0.05;
constexpr double kMostOfSlowFrame = 0.15;
constexpr int kMostDrawCalls = 40;

void BusiestBattle(benchmark::State& state) {
  playtest::Driver driver({.account = "late"});
  driver.Played().Enter(driver);
  driver.Tap("Bottom_Win/Hero_Btn");
  driver.Wait(10);

  // Each round is a fifth of the frames; the median of the rounds' figures decides.
  bench::FrameCosts costs;
  std::vector<double> medians;
  std::vector<double> slow;
  for (auto _ : state) {
    costs.Clear();
    for (int i = 0; i < kFrames / bench::kRounds; ++i) costs.Run(driver);
    medians.push_back(costs.Percentile(0.5) / kFrameBudgetMs);
    slow.push_back(costs.Percentile(0.99) / kFrameBudgetMs);
  }
  const double median = bench::Median(medians);
  const double slowest = bench::Median(slow);
  const int drawCalls = engine::TakeSnapshot().drawCalls;
  state.counters["median_of_30fps"] = median;
  state.counters["p99_of_30fps"] = slowest;
  state.counters["draw_calls"] = drawCalls;
  if (median > kMostOfMedianFrame || slowest > kMostOfSlowFrame) state.SkipWithError("a frame took too long");
  if (drawCalls > kMostDrawCalls) state.SkipWithError("the frame took over 40 draw calls");
}
BENCHMARK(BusiestBattle)->Iterations(bench::kRounds)->Unit(benchmark::kMillisecond);

}  // namespace
