/*
 * Runs tweens and delays through simulated seconds, then checks where the objects are and how
 * often the callbacks ran. The frames that a test runs move the tweens on, by the scaled clock
 * unless real time is asked for. Some tweens here compete for a property or cancel others, so the
 * tests also settle which one wins and which callbacks still run.
 */
#include "engine/animation/Tween.h"

#include "engine/scene/Time.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using TweenTest = SceneTest;

TEST_F(TweenTest, FollowsScaledOrRealTime) {
  Object& scaled = Object::Create("Scaled");
  Object& real = Object::Create("Real");
  int completions = 0;
  Time::Scale(2);
  Tween::MoveX(scaled, 8, 1).Then([&] { ++completions; });
  Tween::MoveX(real, 8, 1).RealTime();
  // Half a real second is a whole one at scale 2, so the scaled move is done and the real one is
  // halfway.
  RunSeconds(0.5);
  EXPECT_EQ(scaled.Position().x, 8);
  EXPECT_EQ(real.Position().x, 4);
  RunSeconds(1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RepeatsAndComesBack) {
  Object& object = Object::Create("Object");
  int calls = 0;
  // Repeat(3) makes three calls in all, not three more. The scaling below reaches 3 at half a
  // second and, going back once, is at 1 again after a full one.
  Tween::Delay(0.25, [&] { ++calls; }).Repeat(3);
  Tween::Scale(object, Vec3::All(3), 0.5).PingPong(1);
  RunSeconds(0.5);
  EXPECT_EQ(object.LocalScale().x, 3);
  RunSeconds(2);
  EXPECT_EQ(object.LocalScale().x, 1);
  EXPECT_EQ(calls, 3);
}

TEST_F(TweenTest, TheNewerTweenOfAPropertyWinsForGood) {
  Object& object = Object::Create("Object");
  bool olderCompleted = false;
  Tween::MoveX(object, 100, 2).Then([&] { olderCompleted = true; });
  RunSeconds(0.5);
  // This move ends at 1 second and the older one at 2, which gives the older a second to take x
  // back. It still completes, but without touching x.
  Tween::Move(object, {-5, 1}, 0.5);
  RunSeconds(2);
  EXPECT_EQ(object.Position(), (Vec3{-5, 1}));
  EXPECT_TRUE(olderCompleted);
}

TEST_F(TweenTest, CallbacksMayDestroyTheOwnerAndCancelEverything) {
  const Ref<Object> object = Object::Create("Object");
  // Three calls are due: from the delay that lasts through CancelAll, the one started after it,
  // and the one cancelled with Run. The hundreds belong to callbacks that must not run, so a
  // single slip shows in the sum.
  int calls = 0;
  Tween::Value(object, 0, 1, 1, [&](float) { object->DestroyNow(); }).Then([&] { calls += 100; });
  Tween::Delay(0.5, [&] {
    Tween::CancelAll();
    Tween::Delay(0.5, [&] { ++calls; });
  });
  Tween::Delay(0.5, [&] { calls += 100; });
  Tween::Delay(1, [&] { ++calls; }).Lasting();
  Tween::Delay(9, [&] { ++calls; }).Cancel(Tween::Completion::Run);
  RunSeconds(2);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, ASplinePassesThroughItsInnerPoints) {
  Object& object = Object::Create("Object");
  // The two outer points shape the curve but are not visited. Of the three between them, the
  // middle one is reached at half the time and the last at the end.
  Tween::MoveSpline(object, {{{-9, 0}, {0, 0}, {2, 3}, {4, 0}, {9, 9}}}, 1);
  RunSeconds(0.5);
  EXPECT_LT(Distance(object.Position(), {2, 3}), 1e-5);
  RunSeconds(0.5);
  EXPECT_LT(Distance(object.Position(), {4, 0}), 1e-5);
}

}  // namespace
}  // namespace engine
