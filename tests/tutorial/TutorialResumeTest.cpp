#include "app/CNGUIManager.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

namespace {

using enum TutorialPhase;

TutorialPhase Phase() {
  return TutorialMgr::Inst().TutorialType;
}

// A lesson that was cut short by a quit or a lost connection can still be finished by taps.
class TutorialResumeSlow : public PlayTest {
 protected:
  void AwaitReconnection() {
    Driver().Wait(1);
    ASSERT_TRUE(Driver().WaitUntil([] { return !NetworkManager::Inst().IsReconnectIng; }, 60));
    Driver().Wait(0.5);
  }

  // From the first kill to the hand-over: the skill is pointed at, the player casts it, the battle goes on.
  void FinishSkillLesson() {
    ASSERT_TRUE(Driver().WaitUntil(
        [] { return ShownWindow<CGUI_TutorialWin>() && Window<CGUI_TutorialWin>()->SkillBtn->ActiveInTree(); }, 120));
    Play("tap Tutorial_Win/Skill_Btn");
    ASSERT_TRUE(Driver().WaitUntil([] { return Phase() == Tutorial_GiveHero; }, 240));
  }
};

TEST_F(TutorialResumeSlow, TheSkillLessonStartsAgainAfterAQuitAndGoesOnAfterADrop) {
  Start({.account = "lesson-skill"});
  Play("enter\n expect tutorial == 9");
  ASSERT_TRUE(Driver().WaitUntil([] { return Window<CGUI_TutorialWin>()->TutorialTextFlow == 1; }, 120));
  Play("restart\n enter\n expect tutorial == 9");
  EXPECT_EQ(Window<CGUI_TutorialWin>()->TutorialTextFlow, 0);
  ASSERT_TRUE(Driver().WaitUntil([] { return Window<CGUI_TutorialWin>()->TutorialTextFlow == 1; }, 120));
  Play("drop");
  AwaitReconnection();
  FinishSkillLesson();
  // The server has the lesson, so a quit now goes on with the next one.
  Play("restart\n enter\n expect tutorial == 10");
}

// A report sent while the connection is down is lost; the lesson then comes again after a restart.
TEST_F(TutorialResumeSlow, TheGiveHeroLessonRunsOnTheNextStageAfterAQuitOrADrop) {
  Start({.account = "lesson-give-hero"});
  Play("enter\n expect tutorial == 10\n drop");
  AwaitReconnection();
  ASSERT_TRUE(Driver().WaitUntil([] { return Phase() == Tutorial_ReinforceHero; }, 240));
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
  Play("restart\n enter");
  ASSERT_TRUE(Driver().WaitUntil([] { return Phase() == Tutorial_ReinforceHero; }, 240));
  Driver().Wait(1);
  Play("restart\n enter\n expect tutorial == 4");
}

}  // namespace
