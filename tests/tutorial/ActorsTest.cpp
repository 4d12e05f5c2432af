/*
 * Tests how the tutorial window makes and drives the figures of its scenes, from their creation
 * and animation to blows, thrown weapons and two skills that cross the street. A test creates a
 * figure with CreateObject, stores the returned key in a role field such as m_Name_Thug1 where a
 * method needs that role, and gets the skeleton back through Actor. The animation and event
 * methods take a name as their argument, so the tests call them by hand instead of waiting for
 * playback to reach it. Effects are looked up in the shared missile pool.
 */
#include <map>

#include "app/CNGUIManager.h"
#include "core/Constant.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/Camera.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"
#include "support/TutorialTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

namespace {

// An empty street: no battle runs, and the tutorial window is set up.
class ActorsSlow : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    PlayerMgr::Inst().Reset();
    // Shown counts effects over the whole pool, so a running battle could add its own to the
    // numbers expected here.
    StageMgr::Inst().State = StageState::None;
    Win().InitOnce();
  }

  void TearDown() override {
    // One test sets this to 1.7, and SetAnimation derives a figure's speed from it.
    PlayerMgr::Inst().NowTimeScale = 1;
    Win().ClearObj();
  }

  // The shown effects of that pool key, by their x in the world.
  static std::vector<float> Shown(std::string_view key) {
    std::vector<float> xs;
    for (engine::Object* effect : MissilePool::Inst().Owner().Children()) {
      // Inactive effects are passed over, as the pool's owner can still hold them. The match is by
      // prefix, so a key also takes in longer names that begin with it.
      if (effect->ActiveInTree() && effect->Name.starts_with(key)) xs.push_back(effect->Position().x);
    }
    std::ranges::sort(xs);
    return xs;
  }

  static float CameraX() { return CameraMgr::Inst().WorldCamera->Owner().Position().x; }
};

TEST_F(ActorsSlow, AnActorIsAFigureOfTheHeroThatOnlyTheSceneMoves) {
  const std::string key = Win().CreateObject(86, {7, 0.5f, 0}, 1);
  EXPECT_EQ(key, "pomp_41");
  const Ref<engine::Skeleton> pomp = Win().Actor(key);
  ASSERT_TRUE(pomp);
  EXPECT_EQ(pomp->Owner().Parent(), StageMgr::Inst().World.Get());
  EXPECT_EQ(pomp->Owner().LocalPosition().x, 7);
  EXPECT_TRUE(PlayerMgr::Inst().EnemyTeamObj.empty() && PlayerMgr::Inst().PlayerTeamObj.empty());

  // A restart drops the handlers and the mirroring, and paces the figure to the game's speed.
  int completions = 0;
  pomp->OnComplete([&completions](const std::string&) { ++completions; });
  pomp->FlipX = true;
  PlayerMgr::Inst().NowTimeScale = 1.7f;
  Win().SetAnimation(pomp, "attack", true);
  EXPECT_FALSE(pomp->FlipX);
  // 1 / 1.7 is about 0.59, which cancels the game's speed: 1.7 * 0.59 is about 1.
  EXPECT_FLOAT_EQ(pomp->Speed, 1 / 1.7f);
  Play("wait 3");
  EXPECT_EQ(completions, 0);

  Win().SetAnimationFadeOut(pomp, 1);
  // Half of the one-second fade leaves about half the alpha. At 1.1 s the figure is switched off,
  // but it exists until ClearObj.
  Play("wait 0.5");
  EXPECT_TRUE(pomp->Owner().Active());
  EXPECT_NEAR(pomp->Tint.a, 0.5f, 0.1f);
  Play("wait 0.6");
  EXPECT_FALSE(pomp->Owner().Active());

  Win().ClearObj();
  Play("wait 0.1");
  EXPECT_FALSE(pomp);
  EXPECT_TRUE(Win().DictObj().empty());
  Win().ClearObj();
}

TEST_F(ActorsSlow, TheThugsChainsTakeTurnsBetweenTheirAttacks) {
  Win().m_Name_Thug1 = Win().CreateObject(77, {4, 0, 0}, 1);
  Win().m_Name_ThugLeader = Win().CreateObject(86, {6, 0, 0}, 1);
  const Ref<engine::Skeleton> thug = Win().Actor(Win().m_Name_Thug1);
  const Ref<engine::Skeleton> leader = Win().Actor(Win().m_Name_ThugLeader);

  Win().SetAnimation(thug, "idle", true);
  Win().ChangeAnimationThug("idle");
  EXPECT_EQ(thug->Animation(), "idle");
  thug->Animation("attack_special");
  Win().ChangeAnimationThug("attack_special");
  EXPECT_EQ(thug->Animation(), "attack");

  std::map<std::string, int> specials;
  std::map<std::string, int> leaders;
  for (int i = 0; i < 400; ++i) {
    // The thug is put back to attack before each draw, so that attack_special can only come from
    // this draw and not from the one before.
    thug->Animation("attack");
    Win().ChangeAnimationThug("attack");
    ++specials[thug->Animation()];
    Win().ChangeAnimationThugLeader("attack");
    ++leaders[leader->Animation()];
  }
  // With 400 draws at one half the standard deviation is 10, so the margin of 40 is four of them.
  // The leader's two quarter shares have about 8.7 and a margin of 30.
  EXPECT_NEAR(specials["attack_special"], 200, 40);
  EXPECT_NEAR(leaders["attack"], 200, 40);
  EXPECT_NEAR(leaders["attack_2"], 100, 30);
  EXPECT_NEAR(leaders["attack_3"], 100, 30);
}

TEST_F(ActorsSlow, BlowsSparkOverTheirTargetAndMakeTheFriendReel) {
  std::map<std::string, int> keys;
  for (int i = 0; i < 1000; ++i) ++keys[CGUI_TutorialWin::GetRndEffectName()];
  // The size is checked before the lookups below, because operator[] would add a missing key and
  // hide that it was never drawn.
  EXPECT_EQ(keys.size(), 3u);
  EXPECT_NEAR(keys["hit-white-2"], 600, 60);
  EXPECT_NEAR(keys["hit-red-1"], 200, 50);

  Win().m_Name_Friend = Win().CreateObject(3, {4, 0.5f, 0}, 1);
  const Ref<engine::Skeleton> mako = Win().Actor(Win().m_Name_Friend);
  Win().SetAnimation(mako, "idle", true);
  mako->FlipX = true;
  Win().EffectFriend("throw");
  EXPECT_EQ(mako->Animation(), "idle");
  Win().EffectFriend("hit");
  EXPECT_TRUE(mako->Animation() == "hit_1" || mako->Animation() == "hit_2");
  EXPECT_FALSE(mako->FlipX || mako->Loop);
  size_t sparks = 0;
  for (const char* key : {"hit-red-1", "hit-red-2", "hit-white-2"}) sparks += Shown(key).size();
  EXPECT_EQ(sparks, 1u);

  // Roles that no scene has cast are left alone.
  Win().EffectThug2("hit");
  Win().MissileThugB1ToVedan("throw");
  EXPECT_TRUE(Shown("ray_B_attack").empty());
}

TEST_F(ActorsSlow, AThrownWeaponFliesToItsTargetAndIsPutAway) {
  Win().m_Name_ThugB1 = Win().CreateObject(81, {8, 0, 0}, 1);
  Win().m_Name_Vedan = Win().CreateObject(1, {2, 0, 0}, 1);
  Win().MissileThugB1ToVedan("hit");
  EXPECT_TRUE(Shown("ray_B_attack").empty());
  Win().MissileThugB1ToVedan("throw");
  ASSERT_EQ(Shown("ray_B_attack").size(), 1u);
  EXPECT_FLOAT_EQ(Shown("ray_B_attack")[0], 8);
  Play("wait 0.6");
  EXPECT_TRUE(Shown("ray_B_attack").empty());
}

TEST_F(ActorsSlow, ThreeBikesRideEighteenAcrossFromLeftOfTheCamera) {
  const float x = CameraX();
  Win().PlayBikeSkill();
  Play("wait 0.45");
  EXPECT_TRUE(Shown("skill_bike_obj").empty());
  // The first sighting is polled for, since the expected places hold only near the start of the
  // ride. The 0.3 margin covers the movement up to that frame.
  ASSERT_TRUE(Driver().WaitUntil([] { return !Shown("skill_bike_obj").empty(); }, 0.2));
  const std::vector<float> starts = Shown("skill_bike_obj");
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[0], x - 7, 0.3f);
  EXPECT_NEAR(starts[1], x - 5.5f, 0.3f);
  EXPECT_NEAR(starts[2], x - 4, 0.3f);
  Play("wait 1.6");
  EXPECT_TRUE(Shown("skill_bike_obj").empty());
}

TEST_F(ActorsSlow, TenBombsFallFromEveryPlaceOfTheRowOnce) {
  const float x = CameraX();
  Win().PlayBombSkill();
  std::vector<float> starts = Shown("skill_bomb_obj");
  ASSERT_EQ(starts.size(), 10u);
  // The places are sorted, so two bombs on one place would show: with both at x - 8, starts[1]
  // would miss x - 7.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(starts[i], x - 8 + static_cast<float>(i));
  Play("wait 1.5");
  EXPECT_TRUE(Shown("skill_bomb_obj").empty());
  EXPECT_FALSE(Shown("Bomb_Explosion").empty());
  Play("wait 1");
  EXPECT_TRUE(Shown("Bomb_Explosion").empty());
}

}  // namespace
