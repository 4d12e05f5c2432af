/*
 * Checks thrown projectiles and grabs from the throw to the hit. Thrower stands a unit at 5 with
 * its target already set; the throw is then started by the animation event or by calling throwTask
 * directly. StepsBattle stays off, so running frames moves the projectile without the units
 * fighting on their own.
 */
#include "battle/SparringTest.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"

namespace {

class ThrowTest : public SparringTest {
 protected:
  static constexpr int kPitcher = 6;
  static constexpr int kWrestler = 41;

  FSMObject& Thrower(int heroIndex, FSMObject& target) {
    FSMObject& thrower = Stand(ObjectTeam::Player, 5, heroIndex);
    thrower.NowStatus.AttackRange = 20;
    thrower.VecTarget.reset();
    // A walk does not clear the target when it completes.
    thrower.SetState(ObjectState::walk);
    thrower.AtkTargetObj = target;
    return thrower;
  }

  // Steps frame by frame until the target's health changes. The count starts at 1 and stops at
  // 300, so a throw that misses gives a time far above the expected ones instead of hanging.
  float SecondsToLand(FSMObject& thrower) {
    const BigInteger before = thrower.AtkTargetObj->HP;
    battle.CallBackEvent("throw_apecial", thrower);
    int frames = 1;
    for (; thrower.AtkTargetObj->HP == before && frames < 300; ++frames) RunFrames(1);
    return static_cast<float>(frames) * kFrame;
  }
};

TEST_F(ThrowTest, FlightTimeGrowsWithDistanceAndStartsAfreshAfterACut) {
  // A flight over 3 units takes 0.22 seconds and one over 10 units takes 0.87.
  EXPECT_NEAR(SecondsToLand(Thrower(kPitcher, Enemy(8))), 0.22f, 0.03f);
  FSMObject& far = Thrower(kPitcher, Enemy(15));
  EXPECT_NEAR(SecondsToLand(far), 0.87f, 0.03f);

  battle.throwTask(far);
  RunSeconds(0.5f);
  // Switches the projectile off in mid-flight. The next throw must take the full 0.87 seconds, not
  // the 0.37 that were left.
  engine::World::Find("pitch_attack(Clone)")->Active(false);
  EXPECT_NEAR(SecondsToLand(far), 0.87f, 0.03f);
}

TEST_F(ThrowTest, GrabCarriesItsTargetAwayUnlessThatIsOffTheField) {
  // The target is carried 3 units further from the thrower at 5: 6 goes to 9 and 1 goes to -2.
  // From 17 it would land at 20 and from -1 at -4, both off the field, so it stays where it was.
  for (const auto& [from, to] : {std::pair{6.f, 9.f}, {16.f, 19.f}, {17.f, 17.f}, {1.f, -2.f}, {-1.f, -1.f}}) {
    FSMObject& target = Enemy(from);
    target.SetState(ObjectState::walk);
    battle.throwTask(Thrower(kWrestler, target));
    // The target is hidden while it is carried, and must be back with one blow taken when the time
    // is up.
    EXPECT_FALSE(target.Owner().Active());
    RunSeconds(0.35f);
    EXPECT_TRUE(target.Owner().Active());
    EXPECT_FLOAT_EQ(target.X(), to);
    EXPECT_EQ(Lost(target), kAttack);
  }
}

TEST_F(ThrowTest, GrabOutlivingItsUnitsLeavesNothingBehind) {
  FSMObject& target = Enemy(6);
  target.SetState(ObjectState::walk);
  FSMObject& thrower = Thrower(kWrestler, target);
  battle.throwTask(thrower);
  // With the thrower gone in mid-grab the target must still reappear, but no blow lands.
  thrower.Owner().DestroyNow();
  RunSeconds(0.35f);
  EXPECT_TRUE(target.Owner().Active());
  EXPECT_EQ(Lost(target), 0);

  target.SetState(ObjectState::walk);
  battle.throwTask(Thrower(kWrestler, target));
  ASSERT_TRUE(engine::World::Find("minnow_1(Clone)"));
  // With its tweens cancelled the grab cannot finish by itself, so clearing the field has to
  // remove the carried object.
  engine::Tween::CancelAll();
  field::Clear();
  EXPECT_FALSE(engine::World::Find("minnow_1(Clone)"));
}

}  // namespace
