/*
 * Fields both sides in an ordinary stage, the tutorial, a dungeon, a duel and a challenge, and
 * checks who stands where and what ends the fight. A test first recruits heroes and sets flags on
 * the shared player, because the setup call fills PlayerTeamObj and EnemyTeamObj from them. It
 * then fells a unit, often the one at index 0, or lets time run, and reads the outcome from the
 * stage's State and Win.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <set>

#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"
#include "playtest/Battlefield.h"
#include "tutorial/TutorialMgr.h"

namespace {

class StageFlowTest : public testing::Test, public Battlefield {
 protected:
  static std::vector<int> Indices(const UnitList& side) {
    std::vector<int> indices;
    for (const auto& unit : side) indices.push_back(unit->DB().Index);
    return indices;
  }

  // Deals exactly the HP that is left, so the end comes through the game's own handling of damage.
  static void Fell(FSMObject& unit) { unit.SetDamage(unit.HP, false); }

  StageMgr& stage = StageMgr::Inst();
  PlayerMgr& player = PlayerMgr::Inst();
};

TEST_F(StageFlowTest, BossStandsOnceBehindItsCampAndHeroesEnterInTurn) {
  for (const int hero : {60, 47, 55}) Recruit(hero, 1);
  // Three recruits and the camp would make four units; the size of 3 below shows that one hero
  // stays out.
  player.Hero()[1]->SlotAdd = true;
  StartStage(10);
  const std::vector<int> enemies = Indices(player.EnemyTeamObj);
  ASSERT_EQ(enemies.size(), 5u);
  EXPECT_EQ(enemies[0], 5002);
  EXPECT_EQ(enemies[1], 2020);
  EXPECT_TRUE(std::is_permutation(enemies.begin() + 2, enemies.end(), std::array{61, 43, 48}.begin()));
  ASSERT_EQ(player.PlayerTeamObj.size(), 3u);
  EXPECT_EQ(player.PlayerTeamObj[2]->Hero->StartTime, 1.5f);
  EXPECT_EQ(player.PlayerTeamObj[0]->Owner().Name, "_StartPoint(Clone)[player]");

  StartStage(10001);
  EXPECT_EQ(player.PlayerTeamObj[0]->DB().Index, 5003);
  EXPECT_EQ(player.EnemyTeamObj[0]->DB().Index, 5004);
}

TEST_F(StageFlowTest, TutorialHoldsBackItsGiftAndThenSendsItInLast) {
  for (const int hero : {154, 60, 47, 55}) Recruit(hero, 1);
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_Skill;
  StartStage(1);
  EXPECT_EQ(std::ranges::count(Indices(player.PlayerTeamObj), 154), 0);
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_GiveHero;
  // One try could succeed by chance: with four heroes in random order, 154 would be last five
  // times running once in 1024.
  for (int attempt = 0; attempt < 5; ++attempt) {
    StartStage(2);
    EXPECT_EQ(Indices(player.PlayerTeamObj).back(), 154);
  }
}

TEST_F(StageFlowTest, FallenCampMovesTheStageUnderCoverOfTheFade) {
  // A loss goes back one stage, 7 to 6, but not below 1; a win goes on by one.
  const struct {
    int from;
    bool win;
    int to;
  } cases[] = {{1, false, 1}, {7, false, 6}, {189, true, 190}, {190, true, 191}};
  for (const auto& each : cases) {
    StartStage(each.from);
    Fell(*(each.win ? player.EnemyTeamObj : player.PlayerTeamObj)[0]);
    EXPECT_EQ(stage.State, StageState::None);
    // When State turns to Start, the fade is opaque and the stage number has already moved.
    ASSERT_TRUE(RunUntil([&] { return stage.State == StageState::Start; }, 1.1f));
    EXPECT_EQ(stage.FadeSprite->Alpha(), 1);
    EXPECT_EQ(player.Stage(), each.to);
    EXPECT_EQ(engine::Secure().Int("MarketReview"), each.from == 190);
    RunSeconds(1.1f);
    EXPECT_EQ(stage.FadeSprite->Alpha(), 0);
  }
}

TEST_F(StageFlowTest, JumpBonusSkipsOneOrTwoStages) {
  std::set<int> reached;
  // A plain win leads from 3 to 4. If 5 and 6 are equally likely, twelve tries miss one of them
  // about once in 2048 runs.
  for (int attempt = 0; attempt < 12; ++attempt) {
    player.Stage(3);
    player.HeroSkill_StageJump = 100;
    stage.Win = WinType::Win;
    stage.NextStage(true, false);
    reached.insert(player.Stage());
  }
  EXPECT_EQ(reached, (std::set{5, 6}));
}

TEST_F(StageFlowTest, DungeonPlacesItsWholeRosterAndEndsWithItsBossOrItsTime) {
  const DBDungeon& dungeon = *field::CurrentDungeon();
  for (const int hero : {1, 3, 6, 23}) Recruit(hero, 1);  // one of each element
  player.IsDungeonCheck = true;
  ASSERT_TRUE(stage.DayDungeonSetting());
  // The sum starts at 1 for the boss, which EnemyCount leaves out.
  EXPECT_EQ(Count(player.EnemyTeamObj), std::accumulate(dungeon.EnemyCount.begin(), dungeon.EnemyCount.end(), 1));
  // Four heroes and the unit at index 0 make 5; a banned element takes one hero away.
  EXPECT_EQ(Count(player.PlayerTeamObj), dungeon.BanElemental == ElementalType::None ? 5 : 4);
  EXPECT_EQ(player.EnemyTeamObj[2]->Hero->StartTime, 2 * dungeon.EnemySpawnTime);
  RunSeconds(1);
  EXPECT_EQ(player.PlayerTeamObj[1]->WalkTargetObj, player.EnemyTeamObj[0]);
  Fell(*player.EnemyTeamObj[1]);
  EXPECT_EQ(stage.State, StageState::DayDungeon);
  Fell(*player.EnemyTeamObj[0]);
  EXPECT_EQ(stage.State, StageState::None);

  stage.DayDungeonSetting();
  // Moves the clock close to the limit: 119.5 + 0.4 = 119.9 seconds is still in time, 0.2 more
  // makes 120.1 and ends it.
  player.GameTime = player.GameTime.AddSeconds(119.5);
  RunSeconds(0.4f);
  EXPECT_EQ(stage.State, StageState::DayDungeon);
  RunSeconds(0.2f);
  EXPECT_EQ(stage.State, StageState::None);
}

TEST_F(StageFlowTest, DuelCampsTakeTheirSidesAverageAndEndItWithoutAFade) {
  player.IsPVPCheck = true;
  stage.SetPvp();
  // Without rivals the camp has medal level 1; with five at 10 it has their average plus one, 50 /
  // 5 + 1 = 11.
  EXPECT_EQ(player.EnemyTeamObj[0]->Hero->MedalLevel, 1);
  for (int slot = 0; slot < 5; ++slot) {
    player.PvpEnemyHero.push_back(
        std::make_shared<HeroCellData>(slot, DBMgr::Inst().Get<DBHero>(60), 10, 0, ObjectTeam::Enemy, false));
  }
  stage.SetPvp();
  EXPECT_EQ(player.EnemyTeamObj.size(), 6u);
  EXPECT_EQ(player.EnemyTeamObj[0]->Hero->MedalLevel, 11);
  Fell(*player.EnemyTeamObj[0]);
  // Longer than the 1.1 seconds in which an ordinary stage starts again, so None here shows that
  // no new one follows.
  RunSeconds(1.5f);
  EXPECT_EQ(stage.Win, WinType::Win);
  EXPECT_EQ(stage.State, StageState::None);
}

TEST_F(StageFlowTest, ChallengeFieldsItsOwnSquadAgainstEveryEnemy) {
  // An owned hero outside the challenge squad, who must not turn up below.
  Recruit(153, 40);
  const auto make = [](int index) {
    return std::make_shared<HeroCellData>(DBMgr::Inst().Get<DBHero>(index), 30, ObjectTeam::Player, false);
  };
  player.ChallengePlayerHero = {make(154)};
  player.ChallengeEnemyHero = {make(60), make(60)};
  player.IsChallangeCheck = true;
  stage.SetChallenge();
  EXPECT_EQ(Indices(player.PlayerTeamObj), (std::vector{5001, 154}));
  EXPECT_EQ(Indices(player.EnemyTeamObj), (std::vector{5002, 60, 60}));
  EXPECT_EQ(player.PlayerTeamObj[1]->Hero->Level, 1);
  EXPECT_FLOAT_EQ(player.PlayerTeamObj[1]->Hero->StartTime, 1.45f);
  ASSERT_TRUE(RunUntil([&] { return stage.State == StageState::None; }, 120));
  EXPECT_EQ(stage.Win, WinType::Win);
}

}  // namespace
