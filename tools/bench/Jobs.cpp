// What the game's own work for a frame costs while the job list is open and scrolled, with the account's own jobs or
// with every job open, automated and paying. Both must stay far below the 16.7 ms of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iostream>
#include <vector>

#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "bench/FrameCosts.h"
#include "engine/widgets/Grid.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "playtest/Driver.h"
#include "playtest/Script.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

// Enters the game through a playtest script, opens the job window and sweeps its grid from end to
// end while each frame is timed. The jobs live in the PlayerMgr singleton, which the benchmark
// both alters and reads, so the script must run before the jobs are changed and the window is
// looked up. The counters at the end tell how much work the timed frames really held.
constexpr int kSweepFrames = 120;

void RunEveryJob() {
  PlayerMgr& player = PlayerMgr::Inst();
  for (const auto& job : player.Quest) {
    job->Use = job->Auto = true;
    // Raises low levels only; a job already past 500 keeps its level.
    job->UpgradeLevel = std::max(job->UpgradeLevel, 500);
  }
  player.OpenQuestIndex(static_cast<int>(player.Quest.size()) - 1);
  player.AutoQuestIndex(static_cast<int>(player.Quest.size()) + 1);
}

void JobList(benchmark::State& state) {
  playtest::Driver driver({.account = "late"});
  playtest::RunScript(driver, "enter\n tap Bottom_Win/Quest_Btn\n wait 1", "bench", std::cout);
  const bool everyJob = state.range(0) != 0;
  if (everyJob) RunEveryJob();
  const auto window = Window<CGUI_QuestWin>();
  engine::Grid& grid = window->MemScroll->Grid();
  const int rows = static_cast<int>(PlayerMgr::Inst().Quest.size());
  // These frames pass before the timing starts, so that opening the window and switching the jobs
  // on is not measured.
  driver.Wait(5);

  const auto runEnds = [] {
    std::vector<int64_t> ends;
    for (const auto& job : PlayerMgr::Inst().Quest) ends.push_back(job->EndTimeTick);
    return ends;
  };
  bench::FrameCosts costs;
  int frame = 0;
  int runsEnded = 0;
  for (auto _ : state) {
    const std::vector<int64_t> ends = runEnds();
    // Runs from the last row to the first and back: with 101 rows, frame 0 gives row 100, frame 60
    // row 50, frame 120 row 0.
    grid.ScrollTo(std::abs(frame++ % (2 * kSweepFrames) - kSweepFrames) * (rows - 1) / kSweepFrames);
    costs.Run(driver);
    // Adds at most one per frame, however many jobs got a new end time in it.
    runsEnded += static_cast<int>(std::ranges::mismatch(ends, runEnds()).in1 != ends.end());
  }
  const auto running = std::ranges::count_if(PlayerMgr::Inst().Quest, [](const auto& job) { return job->Auto; });
  state.counters["jobs_running"] = static_cast<double>(running);
  state.counters["jobs_timed"] = static_cast<double>(
      std::ranges::count_if(PlayerMgr::Inst().Quest, [](const auto& job) { return job->EndTimeTick != 0; }));
  state.counters["frames_ending_runs"] = runsEnded;
  state.counters["p99_ms"] = costs.Percentile(0.99);
  state.counters["worst_ms"] = costs.Percentile(1);
}
BENCHMARK(JobList)->ArgName("every_job")->Arg(0)->Arg(1)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
