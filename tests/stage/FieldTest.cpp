/*
 * Tests pooled effects, their binding to units and the battle camera's aim, all on the
 * SparringTest fixture under two alias names. Each test places units or effects, then drives the
 * pool or camera singleton. Frames are run before looking at results that settle over time.
 */
#include "battle/SparringTest.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "stage/CameraMgr.h"
#include "stage/EffectDelete.h"
#include "stage/Effects.h"
#include "stage/MissilePool.h"

namespace {

using PoolTest = SparringTest;
using CameraTest = SparringTest;

TEST_F(PoolTest, GrowsToTwentyThenRecyclesAndIsTrimmedBetweenStages) {
  MissilePool& pool = MissilePool::Inst();
  EXPECT_FALSE(pool.GetObject("no such key"));

  std::vector<Ref<engine::Object>> shown;
  for (int i = 0; i < 20; ++i) shown.push_back(ShowEffect("Shadow", {}));
  // The first is now free; the second carries another parent and a running tween, both of which
  // recycling has to clear.
  shown[0]->Active(false);
  shown[1]->Parent(Hero(5).Owner());
  const auto move = engine::Tween::MoveX(shown[1], 3, 1);
  EXPECT_EQ(pool.GetObject("Shadow"), shown[1]) << "the first in use, although one is free";
  EXPECT_EQ(shown[1]->Parent(), &pool.Owner());
  EXPECT_FALSE(shown[1]->Active() || move.IsRunning());

  pool.SetAllObjParent();
  RunFrames(1);
  // The references do not keep their objects alive: those past the tenth read as empty after the
  // trim.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(static_cast<bool>(shown[i]), i < 10);
  EXPECT_FALSE(shown[9]->Active());
}

TEST_F(PoolTest, EffectsFollowTheUnitThatHoldsThemNow) {
  FSMObject& back = Hero(5);
  FSMObject& front = Enemy(6);
  back.Ani->SortingOrder(4);
  const auto effect = ShowEffect("Shadow", {});
  const auto aura = ShowEffect("Shadow", {});
  EffectDelete::Bind(*effect, back);
  RunFrames(1);
  EffectDelete::Bind(*effect, front);
  EffectDelete::Bind(*aura, front, true);
  // Changed after binding, so the order has to be followed live: 9 + 1 for the effect, 9 - 1 for
  // the aura bound with true.
  front.Ani->SortingOrder(9);
  RunFrames(1);
  EXPECT_EQ(effect->Get<engine::Drawable>()->SortingOrder(), 10);
  EXPECT_EQ(aura->Get<engine::Drawable>()->SortingOrder(), 8);

  front.SetDamage(kHp, false);
  RunFrames(1);
  EXPECT_TRUE(effect->Active());
  EXPECT_FALSE(aura->Active());
  front.Owner().DestroyNow();
  RunFrames(1);
  EXPECT_FALSE(effect->Active());
}

TEST_F(CameraTest, AimsAtTheFrontOfTheSquadOrElseAtTheEnemy) {
  CameraMgr& camera = CameraMgr::Inst();
  // A camp does not count as the squad, so the enemies set the first aim.
  Camp(ObjectTeam::Player);
  Enemy(13);
  Enemy(15);
  EXPECT_FLOAT_EQ(camera.CalcCameraPos().x, 9);
  Hero(4);
  EXPECT_FLOAT_EQ(camera.CalcCameraPos().x, 6);
  Hero(10);
  Hero(8);
  Hero(16).Revival = true;
  EXPECT_FLOAT_EQ(camera.CalcCameraPos().x, 10.5f);

  camera.State = true;
  camera.ShakeCamera(1, 0.3f);
  RunSeconds(8);
  EXPECT_NEAR(camera.WorldCamera->Owner().LocalPosition().x, 10.5f, 0.05f);
  EXPECT_EQ(camera.WorldCamera->Owner().LocalPosition().y, -4);
}

TEST_F(CameraTest, FollowsAgainAfterAZoomWasCutShort) {
  CameraMgr& camera = CameraMgr::Inst();
  camera.SetZoom(true);
  RunSeconds(0.2f);
  // The cancelled zoom can no longer finish, so Reset itself must bring Size back to 8.
  engine::Tween::CancelAll();
  camera.Reset();
  EXPECT_EQ(camera.WorldCamera->Size, 8);

  Hero(12);
  camera.State = true;
  RunSeconds(8);
  EXPECT_NEAR(camera.WorldCamera->Owner().LocalPosition().x, 13.5f, 0.05f);
}

}  // namespace
