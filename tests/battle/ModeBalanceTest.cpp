// The figures of the dungeon and challenge tables: the first battles are won as a mode opens, and later ones take more.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "playtest/Battlefield.h"

namespace {

using Squad = std::vector<int>;

// Three heroes that also make up the starting deck of WholeBattleTest.cpp. Both modes must be
// winnable with them at their first entry and with no medals.
const Squad kStartingDeck = {153, 3, 154};
const Squad kLateDeck = {1001, 146, 54, 85, 25, 22, 28, 91};

// Reaching StageState::None is taken as the end of the battle. A battle still going at the limit
// of 240 is recorded as a failure, but the caller goes on and returns its verdict.
void FightItOut(Battlefield& field) {
  EXPECT_TRUE(field.RunUntil([] { return StageMgr::Inst().State == StageState::None; }, 240));
}

bool WinsDungeon(int index, const Squad& squad, int medalLevel) {
  Battlefield field;
  PlayerMgr& player = PlayerMgr::Inst();
  for (const int hero : squad) {
    field.Recruit(hero, 1);
    // The hero just recruited is the last in the player's list, so the medal level has to be set
    // before the next one is recruited.
    player.Hero().back()->MedalLevel = medalLevel;
  }
  // DayDungeonSetting takes no arguments, so the mode and the dungeon have to be in the shared
  // player before the call.
  player.IsDungeonCheck = true;
  player.DungeonIndex = index;
  StageMgr::Inst().DayDungeonSetting();
  FightItOut(field);
  // The verdict comes from the enemy list: the dungeon counts as won once a boss in it has no
  // health left.
  return std::ranges::any_of(player.EnemyTeamObj,
                             [](auto& unit) { return field::IsDungeonBoss(*unit) && unit->HP <= 0; });
}

bool WinsArea(int key, const Squad& squad, float gauge) {
  Battlefield field;
  PlayerMgr& player = PlayerMgr::Inst();
  const DBMgr& tables = DBMgr::Inst();
  const auto record = [&](int hero, ObjectTeam team) {
    return std::make_shared<HeroCellData>(tables.Get<DBHero>(hero), 1, team, false);
  };
  for (const int hero : squad) player.ChallengePlayerHero.push_back(record(hero, ObjectTeam::Player));
  const int group = tables.Get<DBChallengeDungeon>(key)->EnemyGroupId;
  for (const auto& [slot, pair] : tables.Get<DBChallengeDungeonEnemyGroup>(group)->EnemyList) {
    // pair[0] is the hero and pair[1] how often it appears: {12, 3} inserts three pointers to one
    // shared record, not three records.
    player.ChallengeEnemyHero.insert(player.ChallengeEnemyHero.end(), pair[1], record(pair[0], ObjectTeam::Enemy));
  }
  player.IsChallangeCheck = true;
  player.ChallengeAttackSpeed = gauge;
  StageMgr::Inst().SetChallenge();
  FightItOut(field);
  return StageMgr::Inst().Win == WinType::Win;
}

TEST(ModeBalanceSlow, DungeonsStartEasyAndEndHard) {
  for (const int first : {1, 11, 21, 31, 41}) {
    SCOPED_TRACE(first);
    // Dungeons come in runs of ten, so 41 is paired with 50.
    const int last = first + 9;
    EXPECT_TRUE(WinsDungeon(first, kStartingDeck, 0));
    EXPECT_FALSE(WinsDungeon(last, kStartingDeck, 1000));
    // The same deck must lose with medal level 900 and win with 1020, which pins the difficulty of
    // the last dungeon between the two.
    EXPECT_FALSE(WinsDungeon(last, kLateDeck, 900));
    EXPECT_TRUE(WinsDungeon(last, kLateDeck, 1020));
  }
}

TEST(ModeBalanceSlow, ChallengeSetsStartEasyAndEndHard) {
  const Squad gradeFour = {153, 3, 154, 7, 12, 18, 49, 52, 57, 113};
  const Squad gradeSeven = {1001, 1002, 1005, 1007, 1008, 1009, 1010, 1011, 1013, 1017};
  for (const int set : {100, 200, 300}) {
    SCOPED_TRACE(set);
    EXPECT_TRUE(WinsArea(set + 1, kStartingDeck, 0));
    // Set 100 runs from area 101 to area 120. There ten heroes of the lower squad must fail, while
    // the stronger ten win with a gauge of 60.
    EXPECT_FALSE(WinsArea(set + 20, gradeFour, 0));
    EXPECT_TRUE(WinsArea(set + 20, gradeSeven, 60));
  }
}

}  // namespace
