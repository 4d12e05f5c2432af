/*
 * Builds the stage records of chosen numbers and checks the map, first enemy group, boss and enemy
 * limit that SetDBStage gives each.
 */
#include <gtest/gtest.h>

#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "stage/StageMgr.h"

namespace {

TEST(StageRecords, FollowTheirCycles) {
  // Stage 30000 repeats stage 0, but beyond it the limit of enemies climbs: 17 at 30001, 20 at
  // 60001. Of these stages, only the multiples of ten have a boss.
  const struct {
    int stage;
    const char* map;
    int firstKind;
    int firstCount;
    int boss;
    int maxEnemies;
  } cases[] = {
      {0, "9", 60, 1, 2019, 16},     {1, "9", 60, 1, 0, 16},        {10, "10", 61, 1, 2020, 16},
      {25, "102", 56, 1, 0, 16},     {60, "5", 122, 2, 2004, 16},   {199, "2", 78, 7, 0, 16},
      {200, "1", 106, 1, 2008, 16},  {300, "5", 142, 3, 2019, 16},  {310, "8", 120, 3, 2020, 16},
      {599, "2", 1004, 7, 0, 16},    {30000, "9", 60, 1, 2019, 16}, {30001, "9", 60, 1, 0, 17},
      {60000, "9", 60, 1, 2019, 19}, {60001, "9", 60, 1, 0, 20},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stage);
    StageMgr::SetDBStage(each.stage);
    const DBStage& record = *DBMgr::Inst().Get<DBStage>(each.stage);
    EXPECT_EQ(record.StageNum, each.map);
    EXPECT_EQ(record.EnemyIndex[0], each.firstKind);
    EXPECT_EQ(record.EnemyCount[0], each.firstCount);
    EXPECT_EQ(record.EnemyLevel[0], each.stage);
    EXPECT_EQ(record.Boss, each.boss);
    // Runs from 1 to 10 with the last digit: 199 gives 10, 200 gives 1.
    EXPECT_EQ(record.BossLevel, each.stage % 10 + 1);
    EXPECT_EQ(record.MaxEnemyCount, each.maxEnemies);
  }
}

}  // namespace
