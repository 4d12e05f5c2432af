// No table lists the stages: the record of any stage is made from cycles that advance every ten stages.
#include <array>

#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "stage/StageMgr.h"

namespace {

constexpr int kStagesPerBlock = 10;
constexpr int kBlocksPerBoss = 5;
constexpr std::size_t kEnemySlots = 8;
constexpr std::size_t kLevelSlots = 10;

using EnemyRow = std::array<int, kEnemySlots>;

// Six bosses with five blocks each make a cycle of 30 blocks, which starts over after 300 stages.
constexpr std::array bossStage{2020, 2004, 2006, 2008, 2012, 2019};
constexpr std::array overstageNum{"9", "10", "102", "2", "1", "7", "5", "8"};

// Each row names three enemies and the other five slots are zero, so the lists made from it are
// always eight long. Sixty rows of ten stages repeat after 600 stages.
constexpr std::array<EnemyRow, 60> overstageEnemyIdx{{
    {60, 47, 55},       {61, 43, 48},       {56, 62, 66},       {44, 49, 57},    {63, 70, 52},      {116, 111, 117},
    {122, 112, 118},    {123, 132, 138},    {113, 119, 129},    {124, 133, 139}, {15, 30, 10},      {16, 26, 31},
    {6, 11, 17},        {23, 27, 32},       {3, 7, 12},         {103, 98, 81},   {104, 89, 99},     {77, 82, 105},
    {90, 93, 100},      {78, 83, 86},       {106, 75, 91},      {94, 101, 73},   {79, 84, 87},      {96, 107, 149},
    {157, 76, 92},      {67, 41, 45},       {50, 58, 64},       {71, 147, 37},   {39, 53, 68},      {155, 42, 46},
    {142, 109, 114},    {120, 127, 130},    {125, 134, 136},    {140, 143, 151}, {159, 110, 115},   {18, 21, 24},
    {28, 33, 35},       {1, 4, 8},          {13, 19, 145},      {153, 22, 25},   {95, 102, 74},     {80, 85, 88},
    {97, 108, 150},     {158, 1008, 1007},  {1009, 1015, 1019}, {121, 128, 131}, {126, 135, 137},   {141, 144, 152},
    {160, 1010, 1011},  {1012, 1016, 1020}, {29, 34, 36},       {2, 5, 9},       {14, 20, 146},     {154, 1002, 1003},
    {1001, 1013, 1017}, {51, 59, 65},       {72, 148, 38},      {40, 54, 69},    {156, 1006, 1014}, {1004, 1005, 1018},
}};

// Twenty rows repeat after 200 stages, so the counts fall back to one of each while the level
// keeps rising with the stage.
constexpr std::array<EnemyRow, 20> overstageEnemyCount{{
    {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 2, 1}, {1, 2, 1}, {1, 2, 1}, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, {3, 2, 2},
    {3, 3, 2}, {3, 3, 2}, {3, 4, 4}, {3, 4, 4}, {4, 4, 4}, {4, 5, 5}, {5, 5, 5}, {5, 6, 6}, {6, 6, 6}, {7, 6, 6},
}};

// Stage 25 is in block 2 and takes entry 2; with the eight entries of overstageNum, stage 80 is
// block 8 and wraps to entry 0. The result refers into the cycle, which therefore has to outlive
// it.
template <class Cycle>
const auto& EntryFor(int stage, const Cycle& cycle) {
  return cycle[static_cast<std::size_t>(stage / kStagesPerBlock) % cycle.size()];
}

std::vector<int> ToList(const EnemyRow& row) {
  return {row.begin(), row.end()};
}

int MaxEnemyCount(int stage) {
  if (stage <= 30000) return 16;
  if (stage <= 40000) return 17;
  if (stage <= 50000) return 18;
  return stage <= 60000 ? 19 : 20;
}

}  // namespace

std::string StageMgr::GetCalcuStageNum(int stage) {
  return EntryFor(stage, overstageNum);
}

std::vector<int> StageMgr::GetCalcuStageIndex(int stage) {
  return ToList(EntryFor(stage, overstageEnemyIdx));
}

std::vector<int> StageMgr::GetCalcuStageEnemyCount(int stage) {
  return ToList(EntryFor(stage, overstageEnemyCount));
}

// Every tenth stage has a boss, and each boss comes five times running, from stage 10 on.
int StageMgr::GetBossVavue(int stage) {
  if (stage % kStagesPerBlock != 0) return 0;
  constexpr std::size_t cycle = bossStage.size() * kBlocksPerBoss;
  // The step back by one makes stage 10 the first of its five. Stage 50 gives (5 + 29) % 30 = 4
  // and still boss 0, stage 60 gives 5 and boss 1. Adding the cycle before subtracting keeps the
  // unsigned value from wrapping at stage 0.
  const std::size_t block = (static_cast<std::size_t>(stage / kStagesPerBlock) + cycle - 1) % cycle;
  return bossStage[block / kBlocksPerBoss];
}

void StageMgr::SetDBStage(int index) {
  // An existing record is kept, so calling this again for the same stage changes nothing.
  if (DBMgr::Inst().Get<DBStage>(index)) return;
  DBStage stage;
  stage.Index = index;
  // Stage 120 is block 12: number entry 4 is "1", enemy row 12 is 6, 11, 17, count row 12 is 3, 4,
  // 4, and the boss is 2006.
  stage.StageNum = GetCalcuStageNum(index);
  stage.MaxEnemyCount = MaxEnemyCount(index);
  stage.EnemyIndex = GetCalcuStageIndex(index);
  stage.EnemyCount = GetCalcuStageEnemyCount(index);
  stage.EnemyLevel.assign(kLevelSlots, index);
  stage.Boss = GetBossVavue(index);
  stage.BossLevel = index % kStagesPerBlock + 1;
  DBMgr::Inst().AddStageDBData(index, std::move(stage));
}
