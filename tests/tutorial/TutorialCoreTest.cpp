/*
 * Tests the tutorial's rules on a running game, then the fit of its window on the screen in two
 * languages, then the skip of the opening. Two values carry the progress: TutorialType in the
 * manager is the phase, and TutorialTextFlow in the window is the step within it. A test sets both
 * and then either calls the window directly or lets the game run until the step or phase changes.
 * Since the phase, the stage state and the stored flags are shared by the whole game, each test
 * first sets those it depends on.
 */
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "battle/FSMObject.h"
#include "data/DBMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/StageMgr.h"
#include "support/TutorialTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum TutorialPhase;

// A player past the tutorial, in a calm moment, with the tutorial window set up but not shown.
class TutorialCore : public TutorialTest {
 protected:
  void SetUp() override {
    TutorialTest::SetUp();
    Win().InitOnce();
  }

  static std::string Shown(std::string_view path) { return Win().MemWin->Find<engine::Label>(path)->Text(); }

  // Shows the window and one line of the phase, as a lesson does.
  void Say(TutorialPhase phase, int line) {
    // Phase and line must be set before the last call, which shows the line at TutorialTextFlow
    // and then adds one: after Say(Tutorial_Rebirth, 0) the counter is 1.
    OpenWindow<CGUI_TutorialWin>();
    Tutorial().TutorialType = phase;
    Win().TutorialTextFlow = line;
    Win().PlayNextTextPopUp();
  }
};

// The phase's rows in table order, so that a position in the result matches a value of
// TutorialTextFlow. The pointers lead into DBMgr's own rows and hold only while that table stays
// as it is.
std::vector<const DBTutorial*> LinesOf(TutorialPhase phase) {
  std::vector<const DBTutorial*> lines;
  for (const DBTutorial& row : DBMgr::Inst().GetAll<DBTutorial>()) {
    if (row.TutorialPhase == phase && row.Index != 38) lines.push_back(&row);
  }
  return lines;
}

TEST_F(TutorialCore, TheFirstUseFlagsReadOnlyTrueAsTrueAndStayWithoutJobs) {
  struct Case {
    const char* stored;
    bool expected;
  };
  for (const Case& c : {Case{"true", true}, Case{"True", true}, Case{"false", false}, Case{"yes", false},
                        Case{"", false}, Case{"1", false}}) {
    engine::Secure().Set("AlbaFirstClick", c.stored);
    engine::Secure().Set("HeroFirstClick", c.stored);
    engine::Secure().Delete("Tutorial_Alba_FirstOpen_Check");
    // A job that runs by itself would set every flag whatever is stored, so the list is emptied
    // first.
    PlayerMgr::Inst().Quest.clear();
    ASSERT_TRUE(Tutorial().Initialize()) << c.stored;
    EXPECT_EQ(Tutorial().Tutorial_Alba_FirstStart_Check, c.expected) << c.stored;
    EXPECT_EQ(Tutorial().Tutorial_Hero_FirstClick_Check, c.expected) << c.stored;
    EXPECT_FALSE(Tutorial().Tutorial_Alba_FirstOpen_Check) << c.stored;
    // Reading a flag whose key is absent must give false without storing it.
    EXPECT_FALSE(engine::Secure().Has("Tutorial_Alba_FirstOpen_Check"));
  }
}

TEST_F(TutorialCore, AJobThatRunsByItselfSetsAndStoresEveryFlag) {
  engine::Secure().Set("AlbaFirstClick", "false");
  PlayerMgr::Inst().Quest.front()->Auto = true;
  Tutorial().Initialize();
  EXPECT_TRUE(Tutorial().Tutorial_Alba_FirstStart_Check && Tutorial().Tutorial_Alba_FirstOpen_Check &&
              Tutorial().Tutorial_Hero_FirstClick_Check);
  for (const char* key : {"AlbaFirstClick", "Tutorial_Alba_FirstOpen_Check", "HeroFirstClick"}) {
    EXPECT_EQ(engine::Secure().Text(key), "true") << key;
  }
}

TEST_F(TutorialCore, TheGiveHeroLessonStartsWithTheSquadsLastHeroNotCountingTheCamp) {
  const auto& team = PlayerMgr::Inst().PlayerTeamObj;
  // The team list holds camps as well, and they are taken off. With six units of which one is a
  // camp, entries 1 to 4 show nothing and the fifth shows the pointer; a count that took in the
  // camp would wait for a sixth hero.
  const int camps = static_cast<int>(std::ranges::count_if(team, [](const auto& unit) { return unit->IsCamp(); }));
  const int squad = static_cast<int>(team.size()) - camps;
  ASSERT_GT(camps, 0);
  ASSERT_GT(squad, 0);

  Tutorial().TutorialType = Tutorial_GiveHero;
  Win().TutorialTextFlow = 0;
  for (int entered = 1; entered < squad; ++entered) {
    // With an argument the method takes the number of heroes that have entered and can start the
    // lesson; without one it returns that number.
    Tutorial().GiveHeroTurorialCnt(entered);
    EXPECT_FALSE(Win().SkillBtn->Active()) << entered;
  }
  Tutorial().GiveHeroTurorialCnt(squad);
  EXPECT_TRUE(Win().SkillBtn->Active());
  EXPECT_EQ(Tutorial().GiveHeroTurorialCnt(), squad);
}

TEST_F(TutorialCore, ACastFromTheSkillBarBeforeThePointerShowsLeavesNoPointerBehind) {
  Tutorial().TutorialType = Tutorial_Skill;
  Tutorial().Tutorial_Enemy_Kill_Cnt = 0;
  Win().TutorialTextFlow = 0;
  ASSERT_TRUE(Driver().WaitUntil([&] { return Win().TutorialTextFlow == 1; }, 120));
  Window<CGUI_MainUIWin>()->ActivateTutorialSkill();  // the first slot of the skill bar, tapped at once
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
  // Long enough for a pointer still on its way to appear, had the cast not called it off.
  Driver().Wait(3);
  EXPECT_FALSE(Win().SkillBtn->Active());
}

TEST_F(TutorialCore, TheSkillLessonStopsTheBattleAfterAKillAndHandsOverToTheGiveHeroLesson) {
  Tutorial().TutorialType = Tutorial_Skill;
  // The count starts at zero so that the lesson waits for a kill made in this battle.
  Tutorial().Tutorial_Enemy_Kill_Cnt = 0;
  Win().TutorialTextFlow = 0;
  ASSERT_TRUE(Driver().WaitUntil([&] { return Win().TutorialTextFlow == 1; }, 120));
  EXPECT_EQ(StageMgr::Inst().State, StageState::None);
  EXPECT_TRUE(Tutorial().isTutorial());
  for (const auto& unit : PlayerMgr::Inst().EnemyTeamObj) {
    // The list can hold empty refs and units that are not living fighters, and those need not be
    // idle.
    if (unit && unit->IsLivingFighter()) {
      EXPECT_EQ(unit->ObjState, ObjectState::idle);
    }
  }
  // The battle waits for the player, however long that takes.
  Driver().Wait(10);
  EXPECT_EQ(Win().TutorialTextFlow, 1);
  EXPECT_EQ(StageMgr::Inst().State, StageState::None);
  Play("expect shown Tutorial_Win/Skill_Btn\n tap Tutorial_Win/Skill_Btn");
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
  EXPECT_FALSE(Win().SkillBtn->Active());
  // After the tap the battle runs by itself until the game changes the phase, which also puts the
  // counter back to 0 for the next lesson.
  ASSERT_TRUE(Driver().WaitUntil([] { return Tutorial().TutorialType == Tutorial_GiveHero; }, 240));
  EXPECT_EQ(Win().TutorialTextFlow, 0);
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
}

TEST_F(TutorialCore, TheScriptsSkipLine38AndKeepTheTablesOrder) {
  std::map<TutorialPhase, std::vector<int>> shown;
  for (TutorialPhase phase : {Tutorial_Opening, Tutorial_Skill, Tutorial_GiveHero, Tutorial_Rebirth, Tutorial_Medal}) {
    const auto lines = LinesOf(phase);
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
      // LinesOf leaves out row 38. Were the window to count it, each later line of that phase
      // would come one step late and the texts would differ.
      Say(phase, i);
      EXPECT_EQ(Shown("Text_Label"), LanguageM::GetTextValue(lines[i]->Text));
      EXPECT_NE(lines[i]->Index, 38);
    }
  }
}

TEST_F(TutorialCore, ALessonPastItsLinesShowsNoneButStillCounts) {
  const int medalLines = static_cast<int>(LinesOf(Tutorial_Medal).size());
  Say(Tutorial_Medal, 0);
  const std::string first = Shown("Text_Label");
  // Lines are numbered from 0, so with n lines the value n is the first past the end: the counter
  // still goes to n + 1, and the label keeps its old text.
  Win().TutorialTextFlow = medalLines;
  Win().PlayNextTextPopUp();
  EXPECT_EQ(Win().TutorialTextFlow, medalLines + 1);
  EXPECT_EQ(Shown("Text_Label"), first);

  // A phase without any lines.
  Tutorial().TutorialType = Tutorial_Reward;
  Win().TutorialTextFlow = 0;
  Win().PlayNextTextPopUp();
  EXPECT_EQ(Win().TutorialTextFlow, 1);

  // The evolve demonstration goes on with the medal lesson's lines; the end shows nothing and counts nothing.
  Say(Tutorial_EvolveDone, 1);
  // Say was given 1, so this is the second medal line. It leaves the counter at 2, the value that
  // the end phase must not change.
  EXPECT_EQ(Shown("Text_Label"), LanguageM::GetTextValue(LinesOf(Tutorial_Medal)[1]->Text));
  Tutorial().TutorialType = Tutorial_End;
  Win().PlayNextTextPopUp();
  EXPECT_EQ(Win().TutorialTextFlow, 2);
}

TEST_F(TutorialCore, TheFirstTapFinishesTheTypingAndTheSecondGoesOn) {
  Say(Tutorial_Rebirth, 0);
  Driver().Frame();
  const auto typewriter = Win().MemWin->Find<engine::Typewriter>("Text_Label");
  ASSERT_TRUE(typewriter->IsTyping());
  // Showing the line has already raised the counter to 1, so a tap that ends the typing must leave
  // it there.
  Play("tap Tutorial_Win/Text_Check_Btn");
  EXPECT_FALSE(typewriter->IsTyping());
  EXPECT_EQ(Win().TutorialTextFlow, 1);
}

TEST_F(TutorialCore, ASpeakersLineNamesThemAndANarratedLineKeepsTheLastName) {
  const std::string vedan = LanguageM::GetTextValue("베단");
  const std::string jorek = LanguageM::GetTextValue("조렉 풀네임");
  Say(Tutorial_Rebirth, 0);
  EXPECT_EQ(Shown("Name_Label"), vedan);
  EXPECT_TRUE(Win().MemWin->Find("Right_Text_Frame")->Active());
  Say(Tutorial_Rebirth, 1);
  EXPECT_EQ(Shown("Name_Label"), jorek);
  EXPECT_TRUE(Win().MemWin->Find("Left_Text_Frame")->Active());

  // The empty name makes this a narrated line. The name label is left as it was, but the animation
  // still goes to Vedan's figure.
  DBTutorial narrated{.Index = 99, .Text = "lesson.1", .Name = "", .AnimationName = "walk"};
  Win().TextPopUpOpen(narrated);
  EXPECT_EQ(Shown("Name_Label"), jorek);
  const auto vedanFigure = Win().MemWin->Find<engine::Skeleton>("Vedan_Figure");
  EXPECT_TRUE(vedanFigure->Owner().Active());
  EXPECT_EQ(vedanFigure->Animation(), "walk");
}

TEST_F(TutorialCore, TheBackKeyGoesOnOnlyWhileTheNextButtonShows) {
  EXPECT_FALSE(Win().ProgressTutorialForBackBtn());  // hidden window
  Say(Tutorial_Rebirth, 0);
  Win().SettingTextCheckBtnOnOff(false);
  EXPECT_FALSE(Win().ProgressTutorialForBackBtn());
  Win().SettingTextCheckBtnOnOff(true);
  Win().OffAllAni();  // a pointer step, as the reinforce lesson's, hides the frame that holds the button
  EXPECT_FALSE(Win().ProgressTutorialForBackBtn());
  Say(Tutorial_Rebirth, 0);
  Tutorial().TutorialType = Tutorial_End;  // a phase whose script is empty
  // The result follows the button and not the script: it is true though no line can be shown.
  EXPECT_TRUE(Win().ProgressTutorialForBackBtn());
}

TEST_F(TutorialCore, TheMasksShowOneAtATime) {
  const auto shown = [&](std::string_view name) { return Win().MemWin->Find(name)->Active(); };
  Win().OpenTutorialMask(0);
  EXPECT_TRUE(shown("Tutorial_Mask_Quest") && !shown("Tutorial_Mask_Upgrade"));
  Win().OpenTutorialMask(1);
  EXPECT_TRUE(!shown("Tutorial_Mask_Quest") && shown("Tutorial_Mask_Upgrade"));
  // Index 2 leaves the masks as the call before set them, so this step depends on the call with 1.
  Win().OpenTutorialMask(2);
  EXPECT_TRUE(!shown("Tutorial_Mask_Quest") && shown("Tutorial_Mask_Upgrade") && shown("Mask_Group"));
}

TEST_F(TutorialCore, TheWindowsOwnDispatchRunsNothingAtTheEnd) {
  OpenWindow<CGUI_TutorialWin>();
  Tutorial().TutorialType = Tutorial_End;
  Win().TutorialTextFlow = 3;
  Win().ProgressTutorial();
  EXPECT_EQ(Win().TutorialTextFlow, 3);
  // isTutorial holds here even in the end phase, so it cannot stand in for a test of the phase
  // alone.
  EXPECT_TRUE(Tutorial().isTutorial());
}

}  // namespace

namespace {

// The tutorial window, set up and shown over a fresh account's game, in each language.
class TutorialLook : public PlayTest, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    Start({.account = "fresh", .language = GetParam()});
    Play("enter");
    Window<CGUI_TutorialWin>()->InitOnce();
    OpenWindow<CGUI_TutorialWin>();
  }

  // The phase lives in a singleton, so it is ended here rather than left to the next test.
  void TearDown() override { TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_End; }
};

// Every line of the text popup fits its frame.
TEST_P(TutorialLook, EveryLineFitsTheTextPopup) {
  auto& window = *Window<CGUI_TutorialWin>();
  for (const DBTutorial& row : DBMgr::Inst().GetAll<DBTutorial>()) {
    window.TextPopUpOpen(row);
    // The audit must measure the whole text, not the few letters typed by then.
    window.MemWin->Find<engine::Typewriter>("Text_Label")->Finish();
    Driver().Frame();
    Play("audit");
  }
}

TEST_P(TutorialLook, EveryPointerAndTheSkipFitTheScreen) {
  auto& window = *Window<CGUI_TutorialWin>();
  const Ref<engine::Object> buttons = window.MemWin->Find("Button_Group");
  for (engine::Object* pointer : buttons->Children()) {
    pointer->Active(true);
    Driver().Frame();
    Play("audit");
    // Each pointer is hidden again before the next one shows, so that the audit sees one at a
    // time.
    pointer->Active(false);
  }
  // The door covers the pages, and nothing else even when it is raised.
  const Ref<engine::Object> door = window.MemWin->Find("Tutorial_Door");
  door->Active(true);
  Driver().Frame();
  Play("expect shown Tutorial_Door");
  // The raised door is still active yet expected hidden, so the check goes by what can be seen and
  // not by the flag.
  door->LocalPosition({0, 448, 0});
  Driver().Frame();
  Play("expect hidden Tutorial_Door");
  door->Active(false);

  window.SettingTutorialSkipBtnOnOff(true);
  window.OpenTutorialMask(1);
  Driver().Frame();
  Play("audit");
}

// Both tests run once per language, four runs in all.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialLook, testing::Values("en", "ko"));

}  // namespace

namespace {

// Skipping the opening leads into the game without the lessons, and the skip is not offered again.
class TutorialSkip : public PlayTest {};

TEST_F(TutorialSkip, TheSkipOfTheOpeningIsAskedOnceAndLeavesNoButton) {
  Start();
  // Cancel leaves the phase alone and the button in place, so the skip can be asked for again; OK
  // moves on to Tutorial_Rebirth and closes the window.
  Play("enter\n tap Tutorial_Win/Tutorial_Skip_Btn\n tap PublicPoup_Cancle_Btn");
  EXPECT_EQ(TutorialMgr::Inst().TutorialType, TutorialPhase::Tutorial_Opening);
  Play("tap Tutorial_Win/Tutorial_Skip_Btn\n tap PublicPoup_Ok_Btn");
  auto& window = *Window<CGUI_TutorialWin>();
  EXPECT_EQ(TutorialMgr::Inst().TutorialType, TutorialPhase::Tutorial_Rebirth);
  EXPECT_FALSE(window.IsShown());
  EXPECT_FALSE(window.MemWin->Find("Tutorial_Skip_Btn")->Active());
  EXPECT_EQ(window.TutorialTextFlow, 0);
  // No lesson is left to lift the opening's cover of the tab bar, so the skip does.
  Play(
      "until shown Attend_Check_Btn 10\n wait 1\n tap Attend_Check_Btn\n tap Bottom_Win/Quest_Btn\n expect shown "
      "Quest_Win");
  // A later lesson opens the window without the button.
  OpenWindow<CGUI_TutorialWin>();
  Play("expect hidden Tutorial_Win/Tutorial_Skip_Btn");
  window.Close();
}

}  // namespace
