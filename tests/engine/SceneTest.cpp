/*
 * Runs scenes frame by frame and checks what objects, components and tasks do in them. A component
 * that writes its callbacks into a diary serves as the witness, and its tasks write to the same
 * diary, so the order of entries is the order of events. The diary is a local of the test and the
 * component holds a pointer to it, so tests that leave such components alive reset the world
 * before the diary goes.
 */
#include "support/SceneTest.h"

#include <gmock/gmock.h>

#include "base/Faults.h"
#include "engine/scene/Component.h"
#include "engine/scene/Poll.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

struct Diarist : Component {
  explicit Diarist(Diary& pages) : diary(&pages) {}

  void OnCreate() override { diary->push_back("create"); }
  void OnEnable() override { diary->push_back("enable"); }
  void OnStart() override { diary->push_back("start"); }
  void OnStep() override { diary->push_back("step"); }
  void OnLateStep() override { diary->push_back("late"); }
  void OnDisable() override { diary->push_back("disable"); }
  void OnDestroy() override { diary->push_back("destroy"); }

  Task Inner() {
    diary->push_back("inner");
    co_await Seconds(1);
  }

  // Awaiting Inner runs it within this task, so "outer" waits for the scaled second of Inner, and
  // "end" follows later in that same frame.
  Task Outer() {
    co_await Inner();
    diary->push_back("outer");
    co_await EndOfFrame();
    diary->push_back("end");
  }

  // Destroying the owner ends the task at its next co_await, not in the middle of the code between
  // two waits.
  Task DestroyOwner() {
    co_await NextFrame();
    Owner().DestroyNow();
    diary->push_back("still running");
    co_await NextFrame();
    diary->push_back("never");
  }

  // The Ref is taken by value, so the coroutine keeps its own copy over the wait; a reference to
  // the caller's temporary would dangle by then.
  Task Touch(Ref<Object> object) {
    co_await NextFrame();
    object->Active(false);
  }

  Diary* diary;
};

TEST_F(SceneTest, AComponentGoesThroughItsSteps) {
  Diary diary;
  Object& pattern = Object::CreateOutsideScene("Unit");
  Object::Create("Body", pattern).Add<Diarist>(diary);
  RunFrames(1);
  EXPECT_THAT(diary, ElementsAre());

  // The clone gets the diary pointer as well, so it writes to the diary that the silent pattern
  // was given.
  const Ref<Object> unit = pattern.Clone();
  EXPECT_EQ(World::Find("Unit(Clone)/Body"), unit->Child(0));
  RunFrames(1);
  unit->Active(false);
  RunFrames(1);
  EXPECT_FALSE(World::Find("Body"));
  unit->Active(true);
  // Destroy lets the next frame run first: the object still steps once before "disable" and
  // "destroy". Being enabled again brings no second "start".
  unit->Destroy();
  EXPECT_TRUE(unit);
  RunFrames(1);
  EXPECT_FALSE(unit);
  EXPECT_THAT(diary, ElementsAre("create", "enable", "start", "step", "late", "disable", "enable", "step", "late",
                                 "disable", "destroy"));
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
  Object& mirror = Object::Create("Mirror");
  mirror.LocalPosition({10, 0});
  mirror.LocalRotation({0, 180, 0});
  mirror.LocalScale(2);
  Object& child = Object::Create("Child");
  child.LocalPosition({4, 6});
  child.LocalRotation({0, 0, 30});
  const Vec2 corner = child.ToWorld() * Vec2{1, 1};

  // Seen from the mirror the child lies at (4 - 10, 6) = (-6, 6); undoing the half turn about y
  // gives (6, 6), and undoing the scale of 2 gives (3, 3).
  child.Parent(mirror);
  EXPECT_EQ(child.LocalPosition(), (Vec3{3, 3}));
  EXPECT_LT((child.ToWorld() * Vec2{1, 1} - corner).Length(), 1e-5);
  mirror.LocalPosition({11, 0});
  EXPECT_EQ(child.Position(), (Vec3{5, 6}));
}

TEST_F(SceneTest, OnlyPersistentObjectsSurviveAChangeOfScene) {
  const Ref<Object> passing = Object::Create("Passing");
  const Ref<Object> staying = Object::Create("Staying");
  staying->Persistent = true;
  World::BeginScene("Next");
  EXPECT_FALSE(passing);
  EXPECT_TRUE(staying);
}

TEST_F(SceneTest, TasksNestFollowScaledTimeAndEndWithTheirObject) {
  Diary diary;
  Diarist& diarist = Object::Create("Host").Add<Diarist>(diary);
  // A disabled component still runs tasks, while its steps stay out of the diary. Deactivating the
  // whole object, further down, does end them.
  diarist.Enabled(false);
  diary.clear();

  Time::Scale(2);
  diarist.StartTask(diarist.Outer());
  RunFrames(15);
  EXPECT_THAT(diary, ElementsAre("inner"));
  RunFrames(1);
  EXPECT_THAT(diary, ElementsAre("inner", "outer", "end"));

  const TaskHandle task = diarist.StartTask(diarist.Outer());
  diarist.Owner().Active(false);
  EXPECT_FALSE(task.IsRunning());
  World::Reset();
}

// The condition is looked at once at the start and then once a second of the given clock; the game runs at twice
// the real pace, so that a second of the game lasts 16 frames and a real one 32.
TEST_F(SceneTest, PollingLooksOnceASecondOfItsClockUntilTheConditionHolds) {
  struct Case {
    Wait::For clock;
    int framesToSecondLook;
  };
  for (const auto& [clock, frames] : {Case{Wait::For::Time, 16}, Case{Wait::For::RealTime, 32}}) {
    Diary diary;
    Diarist& host = Object::Create("Host").Add<Diarist>(diary);
    Time::Scale(2);
    int looks = 0;
    const TaskHandle task = host.StartTask(PollUntil([&looks] { return ++looks == 3; }, clock));
    EXPECT_EQ(looks, 1);
    RunFrames(frames - 1);
    EXPECT_EQ(looks, 1);
    RunFrames(1);
    EXPECT_EQ(looks, 2);
    RunFrames(frames);
    EXPECT_EQ(looks, 3);
    EXPECT_FALSE(task.IsRunning());
    // Ends the component while the diary it points to still exists.
    World::Reset();
  }
}

TEST_F(SceneTest, ATaskMayDestroyItsOwnObjectAndADeadRefIsOnlyAFault) {
  Diary diary;
  Diarist& doomed = Object::Create("Doomed").Add<Diarist>(diary);
  Diary otherDiary;
  Diarist& other = Object::Create("Other").Add<Diarist>(otherDiary);
  doomed.StartTask(doomed.DestroyOwner());
  // Both tasks wait one frame. The doomed object is gone when Touch resumes, and the call through
  // the dead Ref is recorded as a fault instead of ending the test.
  other.StartTask(other.Touch(doomed.Owner()));
  RunFrames(3);
  EXPECT_EQ(diary.back(), "still running");
  EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("dead Ref<engine::Object>")));
  World::Reset();
}

}  // namespace
}  // namespace engine
