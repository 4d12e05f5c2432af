/*
 * Plays tutorial lessons step by step, mixing scripted taps with direct reads of the window's flow
 * counter, the tutorial phase, the stage state and the player's balances. A test puts the player
 * in the state it needs, Begin forces a phase and starts its lesson, and Next reads one line to
 * its end. The flow counter is the thread through a lesson: it must rise when a step is really
 * done and stay put when a tap comes too early. Player, tutorial and stage are shared singletons,
 * so gold, rebirth count and phase are set before the step that depends on them.
 */
#include "app/CNGUIManager.h"
#include "app/GUITestScrollView.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Widgets.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/StageMgr.h"
#include "support/TutorialTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/CGUI_VedanTextPopupWin.h"
#include "tutorial/LessonTargets.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_HeroInfoWin.h"
#include "ui/heroes/GoldLevels.h"
#include "ui/heroes/HeroCell.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/rewards/QuestCell.h"

namespace {

using enum TutorialPhase;

PlayerMgr& Player() {
  return PlayerMgr::Inst();
}

// Clears the balance before adding, so that the player ends with exactly this amount. The
// reinforce test relies on that when it expects 0 gold after the third level.
void SetGold(const BigInteger& gold) {
  Player().Gold(0);
  Player().SetGold(GoodsType::Gold, SpendType::Plus, gold);
}

// The gold for `levels` gold levels of the first hero of the deck.
BigInteger FirstHeroLevels(int levels) {
  const HeroCellData& hero = *Player().Hero().front();
  return GoldLevelCost(*hero.DB, hero.Level, levels).value();
}

// A player past the tutorial on a calm stage, whose phase the test sets.
class Lessons : public TutorialTest {
 protected:
  // The window is initialised before any test body runs, because the reinforce test already uses
  // SkillBtn before Begin opens the window.
  void SetUp() override {
    TutorialTest::SetUp();
    Win().InitOnce();
  }

  // The phase is stored before the window opens, so that anything reading it during the opening
  // sees the lesson under test. ProgressTutorial then starts the lesson explicitly.
  void Begin(TutorialPhase phase) {
    Tutorial().TutorialType = phase;
    OpenWindow<CGUI_TutorialWin>();
    Tutorial().ProgressTutorial(phase);
  }

  // Lets the line be typed out, and goes on.
  void Next() { Play("wait 2\n tap Tutorial_Win/Text_Check_Btn"); }

  // Asks for visibility through all parents, so a widget under a hidden group counts as not
  // showing. The path must exist, as the result of Find is used unchecked.
  bool Showing(std::string_view path) { return Win().MemWin->Find(path)->ActiveInTree(); }

  std::string Line() { return Win().MemWin->Find<engine::Label>("Text_Label")->Text(); }

  // The hole of the upgrade mask, and its frame, lie on the button that a tap there presses.
  void ExpectMaskOver(const engine::Object& row, std::string_view button) {
    const auto hole = engine::ShownBox(*Win().MemWin->Find("Touch_Upgrade"));
    const auto target = engine::ShownBox(*row.Find(button));
    // Either box may be empty, so this must come before they are dereferenced. A failed ASSERT
    // leaves just this helper; the calling test runs on.
    ASSERT_TRUE(hole && target);
    EXPECT_LT((hole->Centre() - target->Centre()).Length(), 1) << button;
  }
};

// Walks the whole lesson, with the flow counter going 0, 1, 2, 3 and back to 0. The gold covers
// exactly three levels, so the hero part must end at the third tap and not before.
TEST_F(Lessons, TheReinforceLessonLevelsWhileTheGoldLastsAndAlwaysPressesTheJobThreeTimes) {
  SetGold(FirstHeroLevels(3));
  Win().SkillBtn->Active(true);  // as the give-hero lesson leaves it
  Begin(Tutorial_ReinforceHero);
  // The battle stands still while the lesson runs; it is started again at the end of this test.
  EXPECT_EQ(StageMgr::Inst().State, StageState::None);
  EXPECT_TRUE(Showing("Hero_Tap_Btn") && Showing("Tutorial_Mask_Tab"));
  EXPECT_FALSE(Showing("Tutorial_Mask_Upgrade"));

  Play("tap Tutorial_Win/Hero_Tap_Btn\n wait 1.2\n expect key Tutorial_Win/Text_Label 오프닝연출대사12");
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  EXPECT_EQ(Window<CGUI_BottomWin>()->GetNowBottomTab(), CGUI_BottomWin::kHeroTab);
  Next();
  EXPECT_TRUE(Showing("Tutorial_Mask_Upgrade"));
  ExpectMaskOver(FirstHeroRow()->Owner(), "Soldier Gold Sprite");

  // The affordability is asked again after each level, so the third level also ends the hero part.
  Play("tap Touch_Upgrade\n tap Touch_Upgrade\n expect hidden TextFrameGroup");
  // Two of the three levels are paid and the gold for one remains, so the lesson must still be at
  // step 1 with its text hidden.
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  Play("tap Touch_Upgrade\n expect gold == 0\n expect key Tutorial_Win/Text_Label 오프닝연출대사13");
  EXPECT_EQ(Win().TutorialTextFlow, 2);
  EXPECT_FALSE(Showing("Tutorial_Mask_Upgrade"));

  Next();
  Play("wait 1.2\n tap Tutorial_Win/Quest_Tap_Btn\n wait 1.2\n expect key Tutorial_Win/Text_Label 오프닝연출대사14");
  EXPECT_EQ(Win().TutorialTextFlow, 3);
  EXPECT_EQ(Window<CGUI_BottomWin>()->GetNowBottomTab(), CGUI_BottomWin::kJobTab);
  Next();

  // Enough to open the first job and no more: the other two presses achieve nothing, and still count.
  QuestCellData& job = *Player().Quest.front();
  SetGold(job.CalcOpenGold());
  ExpectMaskOver(FirstJobRow()->Owner(), "Quest Gold Sprite");
  // The first press opens the job and spends all the gold, the second can buy nothing. The phase
  // must hold after two presses and change at the third, which shows that presses are counted and
  // not purchases.
  Play("tap Touch_Upgrade\n tap Touch_Upgrade");
  EXPECT_TRUE(job.Use);
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_ReinforceHero);
  Play("tap Touch_Upgrade");
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Rebirth);
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
  // The end of the lesson has to clear up after itself: the counter returns to 0 for the next
  // lesson, and the skill button switched on at the top of this test is hidden again.
  EXPECT_EQ(Win().TutorialTextFlow, 0);
  EXPECT_FALSE(Win().IsShown());
  EXPECT_FALSE(Win().SkillBtn->Active());
}

TEST_F(Lessons, WithoutGoldTheHeroPartEndsAtTheFirstTapAndATapNeverSkipsALine) {
  SetGold(0);
  Begin(Tutorial_ReinforceHero);
  Play("tap Tutorial_Win/Hero_Tap_Btn\n wait 1.2");
  // The handler is called directly while the line is still on show. The step must stay at 1, or a
  // quick tap would skip the text.
  Win().OnClickUpgradeMaskTouchArea();
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  Next();
  Play("tap Touch_Upgrade\n expect key Tutorial_Win/Text_Label 오프닝연출대사13");
  EXPECT_EQ(Win().TutorialTextFlow, 2);
}

TEST_F(Lessons, TheMedalLessonEndsTheTutorialAndLeavesTheHeroDetailOpen) {
  Play("tap Bottom_Win/Hero_Btn");
  Begin(Tutorial_Medal);
  // After five lines the check button gives way to a pointer at the hero detail. The counter is
  // compared with 5 after the back key below, to show that the key did not move the lesson on.
  for (int line = 0; line < 5; ++line) Next();
  EXPECT_FALSE(Showing("Text_Check_Btn"));
  // While a pointer shows, the back key is not the lesson's: here it asks whether to quit.
  Play("back\n expect shown PublicPoup_Win\n tap PublicPoup_Cancle_Btn\n expect shown HeroInfo_Open_Btn");
  EXPECT_EQ(Win().TutorialTextFlow, 5);
  Play("tap HeroInfo_Open_Btn\n expect shown HeroInfo_Win");
  // The medal button is a demonstration here: pressing it moves the lesson from step 5 to 6, but
  // the balance must be the same before and after.
  const BigInteger medals = Player().Medal();
  Play("tap Medal_Btn");
  EXPECT_EQ(Player().Medal(), medals);
  EXPECT_EQ(Win().TutorialTextFlow, 6);
  Next();
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_End);
  EXPECT_FALSE(Win().MemWin->Active());
  EXPECT_TRUE(!!ShownWindow<CGUI_HeroInfoWin>());
}

TEST_F(Lessons, TheHeroTabStartsTheMedalLessonOnlyOnceReborn) {
  for (const char* hint : {"TalkState_Hero", "TalkState_Magic"}) engine::Secure().Set(hint, 0);
  Tutorial().TutorialType = Tutorial_Medal;
  Player().RebirthCount(0);
  Play("tap Bottom_Win/Hero_Btn\n expect hidden Tutorial_Win/Text_Check_Btn");
  Player().RebirthCount(1);
  // The hero tab is already open from the first half, so the script goes through the magic tab to
  // make the next tap a real change of tab. The lesson then has two seconds to appear.
  Play("tap Bottom_Win/Magic_Btn\n tap Bottom_Win/Hero_Btn\n until shown Tutorial_Win/Text_Check_Btn 2");
}

TEST_F(Lessons, AHintIsLostDuringALessonAndClosingAHintChecksForTheRebirthLesson) {
  const auto guide = Window<CGUI_VedanTextPopupWin>();
  Begin(Tutorial_Rebirth);
  // A lesson is running, so the request to open the guide must come to nothing.
  guide->NowState = TalkState::Dungeon;
  OpenWindow<CGUI_VedanTextPopupWin>();
  EXPECT_FALSE(guide->IsShown());
  Win().Close();

  // Phase, step, rebirth count 0 and stage 30 together are the state in which closing a hint has
  // to bring up the rebirth lesson.
  Tutorial().TutorialType = Tutorial_Rebirth;
  Win().TutorialTextFlow = 0;
  Player().RebirthCount(0);
  Player().Stage(30);
  guide->NowState = TalkState::Shop;
  OpenWindow<CGUI_VedanTextPopupWin>();
  // Three seconds let the hint finish typing, so that a single tap closes it; an earlier tap would
  // merely complete the text.
  Play("wait 3\n tap VedanTextPopup_Quit_Area\n expect hidden VedanTextPopup_Win");
  Play("expect shown Tutorial_Win/Text_Check_Btn\n expect shown Rebirth_Win");
}

// No phase leads into these: they are reached from here only.
TEST_F(Lessons, TheJobLessonLeadsToTheRewardStep) {
  Begin(Tutorial_Quest);
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  Next();
  Next();
  EXPECT_EQ(Win().TutorialTextFlow, 4);  // the fourth line is passed over
  while (Win().TutorialTextFlow < 10) Next();
  // Step 10 ends with a pointer at the job tab instead of another line. The counter reaches 11
  // once the start button has been pressed.
  Next();
  EXPECT_TRUE(Showing("Quest_Tap_Btn"));

  // The job button is shown by no step; it opens the job, raises it and then offers to start it.
  QuestCellData& job = *Player().Quest.front();
  // Ten times the opening price leaves gold over for the upgrade: the first tap opens the job and
  // changes the label, the second raises its level.
  SetGold(job.CalcOpenGold() * 10);
  Win().QuestBtn->Active(true);
  Play("tap Tutorial_Win/Quest_Btn\n expect key Quest_Btn_Label 업그레이드!\n tap Tutorial_Win/Quest_Btn");
  EXPECT_TRUE(job.Use);
  EXPECT_GE(job.UpgradeLevel, 1);
  Play("tap Tutorial_Win/Quest_Start_Btn");
  EXPECT_EQ(Win().TutorialTextFlow, 11);
  while (Win().TutorialTextFlow < 13) Next();
  Next();
  EXPECT_TRUE(Showing("Hero_Tap_Btn"));
  Play("tap Tutorial_Win/Hero_Tap_Btn\n wait 1.2");
  EXPECT_EQ(Win().TutorialTextFlow, 14);
  Next();
  Next();
  Next();
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Reward);
  EXPECT_FALSE(Win().MemWin->Active());
}

TEST_F(Lessons, TheEvolveDemonstrationLendsAHeroAndShowsItsEvolution) {
  Play("tap Bottom_Win/Hero_Btn");
  const size_t deck = Player().Hero().size();
  const HeroPtr first = Player().Hero().front();
  Begin(Tutorial_Medal);
  // Jumps straight to step 12 instead of reading the lines before it, then lets the window act on
  // that step.
  Win().TutorialTextFlow = 12;
  Win().ProgressTutorial();
  // The lent hero, number 103, is put at the front of the deck, so the deck is one larger until
  // the evolve tab is opened. After that both the size and the first hero must be as before.
  EXPECT_EQ(Player().Hero().size(), deck + 1);
  EXPECT_EQ(Player().Hero().front()->DB->Index, 103);
  Play("tap HeroInfo_Open_Btn\n expect shown HeroInfo_Win\n tap Evolve_Tab_Btn");
  EXPECT_EQ(Player().Hero().size(), deck);
  EXPECT_EQ(Player().Hero().front(), first);

  const DBHero& hero = *DBMgr::Inst().Get<DBHero>(103);
  const DBHero& evolved = *DBMgr::Inst().Get<DBHero>(hero.Evovle_Index);
  Play("expect shown Evolve_Popup/Evolve_Btn\n audit");
  // The popup must name hero 103 and the hero that its record points to as its evolution, although
  // the lent hero has already left the deck.
  Play("expect key Evolve_Popup/Hero_Name " + hero.Name + "\n expect key Evolve_Popup/Evolve_HeroSprite_Name " +
       evolved.Name);
  Play("tap Evolve_Popup/Evolve_Btn\n expect hidden Evolve_Popup\n expect hidden HeroInfo_Win");
}

}  // namespace
