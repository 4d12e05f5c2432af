/*
 * Checks how units walk, pick their targets, wait for room and set the speed of their animations.
 * The units come from SparringTest with known ranges and speeds, so the expected positions can be
 * worked out by hand. Tests that need time to pass set StepsBattle and run frames; the others call
 * UpdateObject on one unit, so that nobody else acts. Indices into EnemyTeamObj follow the order
 * of placement, camp included.
 */
#include "battle/SparringTest.h"
#include "engine/animation/Skeleton.h"

namespace {

using MovementTest = SparringTest;

TEST_F(MovementTest, WalksUntilTheNearestEnemyIsInSight) {
  FSMObject& hero = Hero(3);
  hero.WalkTargetObj = Camp(ObjectTeam::Enemy);
  // The farther enemy is placed first, so a hero that took the first of the list instead of the
  // nearest would fail here.
  Enemy(12).Hero->StartTime = 100;
  FSMObject& nearer = Enemy(10);
  nearer.Hero->StartTime = 100;
  Put(hero, Kind::MoveSpeedUp, 50, 100);
  StepsBattle = true;

  RunSeconds(1);
  // With the speed buff of 50 the hero covers 3 units in the second, from 3 to 6.
  EXPECT_NEAR(hero.X(), 6, 0.01f);
  ASSERT_TRUE(RunUntil([&] { return Lost(nearer) > 0; }, 4));
  // It stops 2 short of the point where the enemy can be hit, which is the attack range that Stand
  // gives.
  EXPECT_NEAR(hero.X(), nearer.HitX() - 2, 0.06f);
}

TEST_F(MovementTest, WithoutAWalkTargetItFightsButStaysPut) {
  FSMObject& hero = Hero(3);
  FSMObject& enemy = Enemy(10);
  RunFrames(1);
  // At 3 the hero is 7 away from the enemy, out of its range of 2. Moved to 4, the enemy is 1 away
  // and becomes the target.
  battle.UpdateObject(hero);
  EXPECT_EQ(hero.X(), 3);
  enemy.Owner().LocalPosition({4, 0, 0});
  battle.UpdateObject(hero);
  EXPECT_EQ(hero.AtkTargetObj.Get(), &enemy);
}

TEST_F(MovementTest, ShootsAtWhatItsLeaderSees) {
  FSMObject& archer = Hero(5);
  // The enemy is 5 away, within the range of 6 but beyond the archer's own sight of 2. The hero
  // placed at 8 sees it from 2 away, and that is enough for the archer to shoot.
  archer.NowStatus.AttackRange = 6;
  FSMObject& enemy = Enemy(10);
  battle.UpdateObject(archer);
  EXPECT_FALSE(archer.AtkTargetObj);
  Hero(8);
  battle.UpdateObject(archer);
  EXPECT_EQ(archer.AtkTargetObj.Get(), &enemy);
}

TEST_F(MovementTest, TargetsAreTheReachableOnesNearestFirst) {
  using Targets = std::vector<FSMObject*>;
  FSMObject& hero = Hero(5);
  FSMObject& camp = Camp(ObjectTeam::Enemy);
  FSMObject& right = Enemy(7);
  FSMObject& left = Enemy(3);
  // The five units at 6 are nearer than the expected targets, and each is left out for a reason of
  // its own: flying, waiting, dead, cloaked or charmed.
  Enemy(6, [](DBHero& row) { row.Type = ObjectType::Air; });
  Enemy(6).Wait = true;
  Enemy(6).SetDamage(kHp, false);
  Put(Enemy(6), Kind::Cloaking);
  FSMObject& charmed = Enemy(6);
  charmed.BuffValue[Kind::Raze] = 1;
  // Right and left are both 2 away and come in the order of placement. The camp was placed before
  // them but is sorted last.
  EXPECT_EQ(BattleMgr::SortEnemy(player.EnemyTeamObj, hero), (Targets{&right, &left, &camp}));

  battle.UpdateObject(charmed);
  // The charmed unit turns on its own side: the hero at 5 is just as near as the enemy at 7, which
  // it picks.
  EXPECT_EQ(charmed.AtkTargetObj.Get(), &right);
  Put(hero, Kind::Cloaking);
  EXPECT_EQ(BattleMgr::SortEnemy(player.EnemyTeamObj, hero), Targets{&camp});
}

TEST_F(MovementTest, EnemiesBeyondTheLimitWaitForRoom) {
  Camp(ObjectTeam::Enemy);
  // The camp has index 0, so the fighters take 1 to 17. Index 16 is let in and 17 has to wait
  // until a death makes room.
  for (int i = 0; i < 17; ++i) Enemy(17).Wait = true;
  StepsBattle = true;
  RunFrames(2);
  EXPECT_FALSE(player.EnemyTeamObj[16]->Wait);
  EXPECT_TRUE(player.EnemyTeamObj[17]->Wait);
  player.EnemyTeamObj[3]->SetDamage(kHp, false);
  RunFrames(1);
  EXPECT_FALSE(player.EnemyTeamObj[17]->Wait);
}

TEST_F(MovementTest, AnimationSpeedFollowsBuffsAndNeverStops) {
  FSMObject& hero = Hero(5);
  const auto speedOf = [&](ObjectState state, float timescale) {
    hero.SetState(state, timescale, &hero);
    return hero.Ani->Speed;
  };
  // A special attack asked for at 1.5 plays at 1.8, a factor of 1.2.
  EXPECT_FLOAT_EQ(speedOf(ObjectState::attack_special, 1.5f), 1.8f);
  hero.BuffValue[Kind::Slow] = 40;
  // A slow of 40 leaves 60 percent of a timescale of 1, whereas the timescale of 1.25 on the next
  // line comes through unslowed.
  EXPECT_FLOAT_EQ(speedOf(ObjectState::attack, 1), 0.6f);
  EXPECT_FLOAT_EQ(speedOf(ObjectState::attack, 1.25f), 1.25f);

  stage.State = StageState::Challenge;
  player.ChallengeAttackSpeed = 20;
  // In a challenge the gauge of 20 adds a fifth: 1.25 * 1.2 = 1.5.
  EXPECT_FLOAT_EQ(speedOf(ObjectState::attack, 1.25f), 1.5f);
  hero.BuffValue[Kind::Slow] = 150;
  // A slow of 150 would take the speed below zero; it ends at 0.1, so the animation still
  // advances.
  EXPECT_FLOAT_EQ(speedOf(ObjectState::attack, 1), 0.1f);
}

}  // namespace
