#include "app/CNGUIManager.h"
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

TEST_F(TutorialResumeSlow, AQuitDuringTheOpeningPlaysItAgain) {
  Start();
  Play("enter\n expect tutorial == 1\n wait 12\n restart\n enter\n expect tutorial == 1");
  EXPECT_TRUE(Window<CGUI_TutorialWin>()->IsShown());
  ASSERT_TRUE(Driver().WaitUntil([] { return Phase() == Tutorial_Skill; }, 90));
}

TEST_F(TutorialResumeSlow, TheReinforceLessonStartsAgainAfterAQuitHalfWay) {
  Start({.account = "reinforce"});
  Play(R"(enter
          until shown Tutorial_Win/Hero_Tap_Btn 30
          tap Tutorial_Win/Hero_Tap_Btn
          wait 4
          tap Tutorial_Win/Text_Check_Btn
          tap Touch_Upgrade
          restart
          enter
          expect tutorial == 4
          until shown Tutorial_Win/Hero_Tap_Btn 30
          tap Tutorial_Win/Hero_Tap_Btn
          wait 4
          tap Tutorial_Win/Text_Check_Btn)");
  // The level bought before the quit stays bought; the lesson goes on to its end.
  for (int tap = 0; tap < 5 && !Window<CGUI_TutorialWin>()->MemWin->Find("TextFrameGroup")->Active(); ++tap) {
    Play("tap Touch_Upgrade");
  }
  Play(R"(wait 3
          tap Tutorial_Win/Text_Check_Btn
          until shown Tutorial_Win/Quest_Tap_Btn 30
          tap Tutorial_Win/Quest_Tap_Btn
          wait 4
          tap Tutorial_Win/Text_Check_Btn
          tap Touch_Upgrade
          tap Touch_Upgrade
          tap Touch_Upgrade
          expect tutorial == 6
          restart
          enter
          expect tutorial == 6)");
}

// Back at stage 30 the lesson comes again at once; the back keys with which `enter` greets a returning player read it
// to its end, as they would for a player. The rebirth and the medal lesson then follow as usual.
TEST_F(TutorialResumeSlow, TheRebirthLessonComesBackAtStage30AfterAQuit) {
  Start({.account = "first-rebirth"});
  Play(R"(enter
          until shown Tutorial_Win/Text_Check_Btn 120
          expect tutorial == 6
          wait 2
          tap Tutorial_Win/Text_Check_Btn
          restart
          enter
          expect tutorial == 5
          expect stage == 30
          tap MainUI_Win/Rebirth_Btn
          wait 1
          tap Rebirth_Win/Rebirth_Btn
          tap PublicPoup_Ok_Btn
          until rebirths == 1
          until shown Rebirth_NowInfoGroup_Title_Label
          wait 3.5
          tap Rebirth_NowInfoGroup_QuitBtn
          tap Bottom_Win/Hero_Btn
          until shown Tutorial_Win/Text_Check_Btn 90)");
}

// The medal lesson is not stored: after a quit the player is past the tutorial, and nothing waits for it.
TEST_F(TutorialResumeSlow, AQuitBeforeTheMedalLessonEndsTheTutorial) {
  Start({.account = "first-rebirth"});
  Play(R"(enter
          until shown Tutorial_Win/Text_Check_Btn 120)");
  for (int line = 0; line < 6; ++line) Play("wait 1.5\n tap Tutorial_Win/Text_Check_Btn");
  Play(R"(expect tutorial == 5
          tap Rebirth_Win/Rebirth_Btn
          tap PublicPoup_Ok_Btn
          until rebirths == 1
          restart
          enter
          expect tutorial == 7
          expect hidden Tutorial_Win
          until stage >= 2 120)");
}

}  // namespace
