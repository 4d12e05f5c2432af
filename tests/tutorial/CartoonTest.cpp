#include "app/CNGUIManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "support/TutorialTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"

namespace {

using enum TutorialPhase;

// No phase of the game enters the cartoon, so the test puts the player in it as the game frame would.
class CartoonSlow : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    PlayerMgr::Inst().Reset();
    CameraMgr::Inst().Reset();
    Tutorial().TutorialType = Tutorial_Intro;
    OpenWindow<CGUI_TutorialWin>();
    Win().MemWin->Find("Cartoon_Group")->Active(true);
    Win().ProgressIntro();
    m_Start = engine::Time::RealNow();
  }

  void At(double seconds) { Driver().Wait(seconds - (engine::Time::RealNow() - m_Start)); }

  static engine::Object& Part(std::string_view path) { return *Win().MemWin->Find(path); }

  double m_Start = 0;
};

// One step of the story: the time from the start at which it begins, the object that it moves and how far.
TEST_F(CartoonSlow, NineStepsLeadToTheOpeningBehindTheLastFade) {
  Play("expect shown Intro_1\n expect hidden Intro_2\n expect hidden Intro_3");
  At(3.1);
  EXPECT_FLOAT_EQ(Part("Intro_1").LocalPosition().x, -146);
  At(5.5);
  Play("expect hidden Intro_1\n expect shown Intro_2\n expect hidden Scene2_Texture");
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  At(8);
  EXPECT_EQ(Win().TutorialTextFlow, 2);
  Play("expect shown Scene2_Texture");
  At(14);
  EXPECT_EQ(Win().TutorialTextFlow, 4);
  Play("expect hidden Intro_2\n expect shown Intro_3\n expect shown Scene3_Text");
  EXPECT_FLOAT_EQ(Part("Intro_3").LocalScale().x, 150);
  Play("audit");
  At(18.5);
  EXPECT_EQ(Win().TutorialTextFlow, 5);
  Play("expect hidden Scene3_Text");
  EXPECT_EQ(Part("Intro_3").Get<engine::Skeleton>()->Animation(), "scene_4");
  At(22.5);
  Play("expect shown Intro_1\n expect hidden Intro_3");
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Intro);

  At(24.2);
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Opening);
  EXPECT_TRUE(Win().DictObj().empty());
  At(25.5);
  // The opening was set up at the black point, and the cartoon put away.
  EXPECT_EQ(Win().DictObj().size(), 4u);
  EXPECT_EQ(Win().TutorialTextFlow, 0);
  Play("expect hidden Cartoon_Group");
  At(26.5);
  Play("expect hidden Tutorial_Fade");
}

TEST_F(CartoonSlow, NextCutsAMoveShortButNotItsPauseNorAFade) {
  // During the first second, and during the fade after step 0, nothing can be cut short.
  Play("wait 0.5\n tap Cartoon_NextBtn");
  EXPECT_FLOAT_EQ(Part("Intro_1").LocalPosition().x, 146);
  At(4.5);
  Play("tap Cartoon_NextBtn");
  EXPECT_EQ(Win().TutorialTextFlow, 1);

  At(6.2);
  ASSERT_EQ(Win().TutorialTextFlow, 1);
  EXPECT_LT(Part("Intro_2").LocalPosition().x, 104);
  Play("tap Cartoon_NextBtn\n tap Cartoon_NextBtn");
  EXPECT_FLOAT_EQ(Part("Intro_2").LocalPosition().x, 104);
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  Play("wait 0.6");
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  Play("wait 0.6");
  EXPECT_EQ(Win().TutorialTextFlow, 2);
}

// The phase manager's longer fade goes from the cartoon to the opening without the steps.
TEST_F(CartoonSlow, TheLongFadeStartsTheOpeningAtItsBlackPoint) {
  Tutorial().TutorialType = Tutorial_Opening;
  Win().PlayTutorialFade();
  Play("wait 1.4\n expect shown Cartoon_Group");
  EXPECT_TRUE(Win().DictObj().empty());
  Play("wait 0.2\n expect hidden Cartoon_Group\n expect shown Tutorial_Fade");
  EXPECT_EQ(Win().DictObj().size(), 4u);
  Play("wait 1.6\n expect hidden Tutorial_Fade");
}

}  // namespace
