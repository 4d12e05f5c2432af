// What a crowded battle costs: ten heroes against sixteen enemies, none of whom falls.
#include <benchmark/benchmark.h>

#include "data/DBMgr.h"
#include "engine/render/Renderer.h"
#include "playtest/Battlefield.h"

namespace {

constexpr int kSquad[] = {1001, 1013, 42, 40, 36, 128, 1009, 1005, 135, 1017};
// Looked up in DBHero, which holds enemies as well as heroes.
constexpr int kEnemies[] = {78, 83, 86, 103, 98, 81, 104, 89, 99, 77, 82, 105, 90, 93, 100, 2019};
// Played before the timing starts, so that the first iteration already finds the two sides
// fighting.
constexpr float kSecondsToMeet = 25;
constexpr float kSecondsPerRun = 10;

// The same units whatever the stage, which only sets their level and so the size of their numbers.
void StartBrawl(Battlefield& field, int stage) {
  for (const int hero : kSquad) field.Recruit(hero, stage);
  field.StartStage(stage);
  PlayerMgr& player = PlayerMgr::Inst();
  const Ref<engine::Object> map = StageMgr::Inst().NowStageObj;
  player.Reset();
  if (map) map->Active(true);

  StageMgr::Roster enemies;
  for (const int enemy : kEnemies) {
    enemies.push_back(
        std::make_shared<HeroCellData>(DBMgr::Inst().Get<DBHero>(enemy), stage, ObjectTeam::Enemy, false));
  }
  StageMgr::Inst().SetWorldObjects(enemies, stage);
  StageMgr::Inst().StageStart();
  for (const UnitList* side : {&player.PlayerTeamObj, &player.EnemyTeamObj}) {
    // Assignment runs from right to left: the maximum is raised first and HP then takes the
    // result, so 500 becomes 50000000 for both.
    for (const auto& unit : *side) unit->HP = unit->MaxHP *= 100'000;
  }
  field.RunSeconds(kSecondsToMeet);
}

void Brawl(benchmark::State& state) {
  Battlefield field;
  StartBrawl(field, static_cast<int>(state.range(0)));
  for (auto _ : state) field.RunSeconds(kSecondsPerRun);
  // Once the battle is over the remaining iterations would step an idle field, and their low cost
  // would pass for a gain.
  if (StageMgr::Inst().State != StageState::Start) state.SkipWithError("the battle ended");
  // The library multiplies this by the iterations and divides by the time: ten seconds of battle
  // played in 50 ms give 200.
  state.counters["times_real_time"] = {kSecondsPerRun, benchmark::Counter::kIsIterationInvariantRate};
  state.counters["draw_calls"] = engine::TakeSnapshot().drawCalls;
}
BENCHMARK(Brawl)->ArgName("stage")->Arg(199)->Arg(5000)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace
