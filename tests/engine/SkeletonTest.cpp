/*
 * Plays the animations of a skeleton and compares the events and endings it reports with the
 * expected list. Time reaches it through Advance or through the frames of the scene, where the
 * time scale, its speed and its choice of clock apply. The fixture's handlers write to one list,
 * so the order between events and endings is checked as well. Handlers added by a test run after
 * these, and some of them alter or destroy the very skeleton that is calling them.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>

#include "base/Faults.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "support/SceneTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The fighter's attack lasts a second and has one "hit" in its first half.
class SkeletonTest : public SceneTest {
 protected:
  SkeletonTest() {
    skeleton->Animation("attack");
    skeleton->OnEvent([this](const std::string& name) { heard.push_back(name); });
    skeleton->OnComplete([this](const std::string& name) { heard.push_back("end " + name); });
  }

  Ref<Object> object = Object::Create("Fighter");
  Ref<Skeleton> skeleton = object->Add<Skeleton>("Hero/vedan");
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, ALongFrameSkipsNothing) {
  // Two and a half rounds in a single step: each round passed gives its own "hit" and ending, and
  // the third stops at 0.5, after its hit.
  skeleton->Advance(2.5f);
  EXPECT_THAT(heard, ElementsAre("hit", "end attack", "hit", "end attack", "hit"));
  EXPECT_FLOAT_EQ(skeleton->Elapsed(), 0.5f);
}

TEST_F(SkeletonTest, DrawingChangesNoEventAndTakesOneCall) {
  Object::Create("Camera").Add<Camera>().Size = 8;
  // The same two and a half seconds, now with a snapshot drawn every half second, must give the
  // same list.
  for (int i = 0; i < 5; ++i) {
    RunSeconds(0.5f);
    EXPECT_EQ(TakeSnapshot().drawCalls, 1);
  }
  EXPECT_THAT(heard, ElementsAre("hit", "end attack", "hit", "end attack", "hit"));
}

TEST_F(SkeletonTest, WithoutLoopingItEndsOnceAndOnlyARestartReplaysIt) {
  skeleton->Loop = false;
  RunSeconds(0.5f);
  // Naming the animation that already plays does not start it over; a second "hit" would show that
  // it did.
  skeleton->Animation("attack");
  RunSeconds(3);
  EXPECT_THAT(heard, ElementsAre("hit", "end attack"));

  skeleton->FlipX = true;
  skeleton->Restart();
  RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(skeleton->Elapsed(), 0.5f);
  EXPECT_FALSE(skeleton->FlipX);
  EXPECT_EQ(heard.size(), 2u) << "a restart drops the handlers";
}

TEST_F(SkeletonTest, FollowsItsSpeedAndItsClock) {
  Time::Scale(2);
  skeleton->Speed = 0.25f;
  // One second at scale 2 and speed 0.25 is 0.5 of the animation; on the real clock the next
  // second adds 0.25.
  RunSeconds(1);
  EXPECT_FLOAT_EQ(skeleton->Elapsed(), 0.5f);
  skeleton->RealTime = true;
  RunSeconds(1);
  EXPECT_FLOAT_EQ(skeleton->Elapsed(), 0.75f);
}

TEST_F(SkeletonTest, AHandlerMayChangeTheAnimation) {
  skeleton->OnEvent([&](const std::string&) { skeleton->Animation("hit_1"); });
  // Restart drops the handlers while they are being called, so the one added after this must not
  // run.
  skeleton->OnComplete([&](const std::string&) { skeleton->Restart("idle", true); });
  skeleton->OnComplete([&](const std::string&) { ADD_FAILURE() << "was dropped"; });
  skeleton->Advance(5);
  skeleton->Advance(5);
  EXPECT_THAT(heard, ElementsAre("hit", "end hit_1"));
  EXPECT_EQ(skeleton->Animation(), "idle");
}

TEST_F(SkeletonTest, AHandlerMayDestroyTheObject) {
  // At this speed a frame of 1/32 second covers about three rounds, so more hits and endings are
  // due when the first hit destroys the object, and none of them may be reported.
  skeleton->Speed = 100;
  skeleton->OnEvent([&](const std::string&) { object->DestroyNow(); });
  RunFrames(3);
  EXPECT_FALSE(skeleton);
  EXPECT_THAT(heard, ElementsAre("hit"));
}

TEST_F(SkeletonTest, AOneShotHidesItselfAndPlaysAgainWhenShown) {
  skeleton->OneShot = true;
  // The handlers outlast the hiding, unlike a Restart, so both rounds are heard.
  for (int i = 0; i < 2; ++i) {
    object->Active(true);
    RunSeconds(3);
    EXPECT_FALSE(object->Active());
  }
  EXPECT_THAT(heard, ElementsAre("hit", "end attack", "hit", "end attack"));
}

TEST_F(SkeletonTest, ACloneHasNoHandlersAndMaySwapItsRig) {
  Ref<Skeleton> copy = object->Clone().Get<Skeleton>();
  copy->Advance(2);
  EXPECT_THAT(heard, ElementsAre());

  copy->RigName("Hero/war_drum/war_drum");
  // The new rig starts at "idle" although the clone was playing "attack". Asking it for an
  // animation it lacks is a fault and changes nothing.
  EXPECT_EQ(copy->Animation(), "idle");
  copy->Animation("attack");
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("attack")));
  EXPECT_EQ(copy->Animation(), "idle");
}

}  // namespace
}  // namespace engine
