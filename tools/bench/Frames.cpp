// What a frame of the real game costs in its busiest moment: a late account's battle with the hero list open. A frame
// here is the engine's step of the game, undrawn, since without a graphics processor the driver's filling of pixels
// would swamp it; `ShowcaseFrame` times the renderer's own share of a drawn frame.
#include <benchmark/benchmark.h>

#include "bench/FrameCosts.h"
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

  bench::FrameCosts costs;
  for (auto _ : state) {
    costs.Clear();
    for (int i = 0; i < kFrames; ++i) costs.Run(driver);
  }
  const double median = costs.Percentile(0.5) / kFrameBudgetMs;
  const double slow = costs.Percentile(0.99) / kFrameBudgetMs;
  const int drawCalls = engine::TakeSnapshot().drawCalls;
  state.counters["median_of_30fps"] = median;
  state.counters["p99_of_30fps"] = slow;
  state.counters["draw_calls"] = drawCalls;
  if (median > kMostOfMedianFrame || slow > kMostOfSlowFrame) state.SkipWithError("a frame took too long");
  if (drawCalls > kMostDrawCalls) state.SkipWithError("the frame took over 40 draw calls");
}
BENCHMARK(BusiestBattle)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
