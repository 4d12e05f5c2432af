/*
 * Opens the guide's hint popup for chosen states and checks its text, its figures and the ways it
 * closes. Ask sets the state, opens the window and returns while the text is still being typed, so
 * a first tap completes the text and a second one closes the popup. Milestone hints also close by
 * a timer, which must not reach over to a later hint.
 */
#include "app/CNGUIManager.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "engine/widgets/Widgets.h"
#include "support/PlayTest.h"
#include "tutorial/CGUI_VedanTextPopupWin.h"

namespace {

Ref<CGUI_VedanTextPopupWin> Guide() {
  return Window<CGUI_VedanTextPopupWin>();
}

bool GuideShown() {
  return !!ShownWindow<CGUI_VedanTextPopupWin>();
}

bool FigureShown(std::string_view figure) {
  return Guide()->MemWin->Find(figure)->ActiveInTree();
}

class GuideHint : public PlayTest {
 protected:
  void SetUp() override {
    Start({.account = "early"});
    Play("enter");
  }

  // The state is set before the window opens, since it decides what the window shows. The short
  // wait leaves the typing unfinished, which the tests about the first tap and the back key depend
  // on.
  void Ask(TalkState state) {
    Guide()->NowState = state;
    OpenWindow<CGUI_VedanTextPopupWin>();
    Driver().Wait(0.2);
  }
};

TEST_F(GuideHint, TheFirstTapFinishesTheTypingAndTheSecondCloses) {
  Ask(TalkState::Shop);
  ASSERT_TRUE(GuideShown());
  EXPECT_LT(Guide()->MemWin->Find<engine::Label>("VedanTextPopup_Text_Label")->VisibleLetters, 20);
  Play("tap VedanTextPopup_Quit_Area");
  Play("expect key VedanTextPopup_Text_Label \"TalkState Shop\"\n expect key VedanTextPopup_Name_Label 베단");
  EXPECT_TRUE(FigureShown("Vedan_Figure"));
  EXPECT_FALSE(FigureShown("GodOfWind_Figure"));
  EXPECT_FALSE(FigureShown("VedanTextPopup_Skill_Cursor"));
  Play("audit\n tap VedanTextPopup_Quit_Area\n expect hidden VedanTextPopup_Win");
  // Closing also resets the state, so that the old hint is not left pending.
  EXPECT_EQ(Guide()->NowState, TalkState::None);
}

TEST_F(GuideHint, TheBackKeyClosesItWhileItTypes) {
  Ask(TalkState::Item);
  Play("back\n expect hidden VedanTextPopup_Win");
}

TEST_F(GuideHint, TheGuardianSpeaksAtMilestonesAndKeepsTheLastName) {
  Ask(TalkState::Stage10);
  EXPECT_TRUE(FigureShown("GodOfWind_Figure"));
  EXPECT_TRUE(FigureShown("Vedan_Figure"));
  EXPECT_TRUE(FigureShown("VedanTextPopup_Skill_Cursor"));
  Play("tap VedanTextPopup_Quit_Area\n expect key VedanTextPopup_Name_Label \"바람의 수호자\"\n audit");
  Play("tap VedanTextPopup_Quit_Area");

  // An ordinary hint in between puts the name 베단 back. The Stage50 hint does not set a name, so
  // that one must remain, while after Stage10 the label had the guardian's.
  Ask(TalkState::Dungeon);
  Play("tap VedanTextPopup_Quit_Area\n tap VedanTextPopup_Quit_Area");
  Ask(TalkState::Stage50);
  Play("tap VedanTextPopup_Quit_Area\n expect key VedanTextPopup_Text_Label \"TalkState 50stage\"");
  Play("expect key VedanTextPopup_Name_Label 베단");
  EXPECT_FALSE(FigureShown("VedanTextPopup_Skill_Cursor"));

  // No hint belongs to this number, so SetText has to fall back to its text for missing
  // information.
  Guide()->NowState = static_cast<TalkState>(42);
  Guide()->SetText();
  Play("tap VedanTextPopup_Quit_Area\n expect text VedanTextPopup_Text_Label \"정보 없음\"");
}

TEST_F(GuideHint, AGuardianHintClosesItselfAfterItsTalkButItsTimerSparesTheNextHint) {
  Ask(TalkState::Stage50);
  ASSERT_TRUE(Driver().WaitUntil([] { return Guide()->IsTalk; }, 10));
  // The stay is counted from the end of the typing, when IsTalk turns true. The popup is checked
  // half a second before the time is up, and again half a second after it.
  Driver().Wait(CGUI_VedanTextPopupWin::kMilestoneStay - 0.5);
  EXPECT_TRUE(GuideShown());
  Driver().Wait(1);
  EXPECT_FALSE(GuideShown());

  // Closed by hand before its timer ran out, a guardian hint must not close the one that follows.
  Ask(TalkState::Stage10);
  ASSERT_TRUE(Driver().WaitUntil([] { return Guide()->IsTalk; }, 10));
  // Three seconds of the stay have passed when the hint is closed by hand. The wait below outlasts
  // the rest of that timer, so a timer still running would close the Magic hint and fail the test.
  Driver().Wait(3);
  Play("tap VedanTextPopup_Quit_Area\n expect hidden VedanTextPopup_Win");
  Ask(TalkState::Magic);
  Driver().Wait(CGUI_VedanTextPopupWin::kMilestoneStay + 1);
  EXPECT_TRUE(GuideShown());
  EXPECT_EQ(Guide()->NowState, TalkState::Magic);
}

}  // namespace
