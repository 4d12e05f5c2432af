#include <algorithm>
#include <map>
#include <set>

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "stage/BubbleText.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "support/TutorialTest.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_MainUIWin.h"

namespace {

using enum TutorialPhase;

// The game frame's start in the opening phase, on a field cleared of the stage that was running.
class OpeningSlow : public TutorialTest {
 protected:
  void TearDown() override {
    engine::Time::Scale(1);
    PlayerMgr::Inst().NowTimeScale = 1;
    TutorialTest::TearDown();
  }

  void StartOpening() {
    PlayerMgr::Inst().Reset();
    CameraMgr::Inst().Reset();
    Tutorial().TutorialType = Tutorial_Opening;
    OpenWindow<CGUI_TutorialWin>();
    StageMgr::Inst().SetTutorial();
    m_Start = engine::Time::RealNow();
  }

  // Waits until that many seconds of the real clock have passed since the scene began.
  void At(double seconds) { Driver().Wait(seconds - (engine::Time::RealNow() - m_Start)); }

  static Ref<engine::Skeleton> Vedan() { return Win().Actor(Win().m_Name_Vedan); }
  static Ref<engine::Skeleton> Mako() { return Win().Actor(Win().m_Name_Friend); }
  static Ref<engine::Skeleton> Pomp() { return Win().Actor(Win().m_Name_ThugLeader); }
  static Ref<engine::Skeleton> Knuckle() { return Win().Actor(Win().m_Name_Thug1); }

  static Vec3 Place(const Ref<engine::Skeleton>& actor) { return actor->Owner().LocalPosition(); }

  static std::map<std::string, Ref<engine::Skeleton>> Cast() {
    return {{"vedan", Vedan()}, {"mako", Mako()}, {"pomp", Pomp()}, {"knuckle", Knuckle()}};
  }

  // Who says which line of the scene at the moment, as "speaker:line".
  static std::set<std::string> Bubbles() {
    std::set<std::string> said;
    for (const auto& bubble : StageMgr::Inst().WorldHpBarGroup->GetAllBelow<BubbleText>()) {
      const std::string text = bubble->Owner().Find<engine::Label>("Text")->Text();
      for (const auto& [name, actor] : Cast()) {
        if (!actor) continue;
        for (int line = 1; line <= 9; ++line) {
          const bool spoken = text == LanguageM::GetTextValue("오프닝연출대사" + std::to_string(line));
          if (spoken && !text.empty() && bubble->Target == actor->Owner().Get<FSMObject>()) {
            said.insert(name + ":" + std::to_string(line));
          }
        }
      }
    }
    return said;
  }

  double m_Start = 0;
};

TEST_F(OpeningSlow, TheSceneKeepsItsTimelineAndHandsOverToStageOne) {
  StartOpening();
  EXPECT_EQ(Win().DictObj().size(), 4u);
  EXPECT_FALSE(Window<CGUI_MainUIWin>()->MemWin->Active());
  Play("expect hidden Text_Check_Btn");
  // Those higher up the street are drawn behind.
  EXPECT_LT(Pomp()->SortingOrder(), Knuckle()->SortingOrder());
  EXPECT_LT(Mako()->SortingOrder(), Vedan()->SortingOrder());
  EXPECT_TRUE(Pomp()->FlipX && Knuckle()->FlipX);

  // What is said at a moment, and where one of the cast stands then, doing what.
  struct Moment {
    double At;
    std::set<std::string> Said;
    std::string Who;
    Vec3 Where;
    std::string Doing;
  };
  const Moment timeline[] = {
      {4.5, {"mako:1"}, "mako", {6, 0.5f, 0}, "idle"},
      {9, {"pomp:2"}, "knuckle", {8, 0, 0}, "idle"},
      {12.5, {"mako:3"}, "pomp", {8, 0.5f, 0}, "idle"},
      {14.5, {}, "knuckle", {4.5f, 0.5f, 0}, "idle"},
      {14.6, {}, "pomp", {7.5f, 0.5f, 0}, "attack"},
      {16, {}, "mako", {6, 0.5f, 0}, "hit_"},
      {17.2, {}, "mako", {4, 0.5f, 0}, "die"},
      {19, {"vedan:4"}, "vedan", {1, 0, 0}, "idle"},
      {21.4, {"vedan:4", "pomp:5"}, "pomp", {7.5f, 0.5f, 0}, "idle"},
      {24.5, {"knuckle:6"}, "knuckle", {4.5f, 0.5f, 0}, "idle"},
      {28.5, {}, "pomp", {19, 0.5f, 0}, "walk"},
      {30, {"vedan:7"}, "vedan", {2.5f, 0.25f, 0}, "idle"},
      {32, {"vedan:7"}, "mako", {4, 0.5f, 0}, "exhaust"},
      {33.5, {"vedan:8"}, "mako", {4, 0.5f, 0}, "exhaust"},
      {35.9, {"mako:9"}, "vedan", {16, 0.25f, 0}, "walk"},
  };
  for (const Moment& moment : timeline) {
    SCOPED_TRACE(moment.At);
    At(moment.At);
    EXPECT_EQ(Bubbles(), moment.Said);
    const Ref<engine::Skeleton> actor = Cast().at(moment.Who);
    EXPECT_NEAR(Place(actor).x, moment.Where.x, 1e-3);
    EXPECT_NEAR(Place(actor).y, moment.Where.y, 1e-3);
    EXPECT_TRUE(actor->Animation().starts_with(moment.Doing)) << actor->Animation();
    EXPECT_EQ(Tutorial().TutorialType, Tutorial_Opening);
  }

  At(36.2);
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Skill);
  EXPECT_EQ(Win().TutorialTextFlow, 0);
  EXPECT_EQ(Win().DictObj().size(), 4u);
  for (const auto& [key, actor] : Win().DictObj()) EXPECT_FALSE(actor) << key;
  EXPECT_TRUE(Win().MemWin->Find("Text_Check_Btn")->Active());
  // Mako's last line goes with him, and does not hang in the fade.
  Driver().Frame();
  EXPECT_TRUE(Bubbles().empty() && StageMgr::Inst().WorldHpBarGroup->GetAllBelow<BubbleText>().empty());
  Play("wait 4\n expect stage == 1\n expect shown MainUI_Win");
  EXPECT_EQ(StageMgr::Inst().State, StageState::Start);
  // The skill lesson waits for a first kill, and needs more enemies after it.
  const auto& enemies = PlayerMgr::Inst().EnemyTeamObj;
  EXPECT_GE(std::ranges::count_if(enemies, [](const auto& unit) { return unit && !unit->IsCamp(); }), 3);
}

// The waits on the game's clock follow the game's speed; the moves and the actors' pace do not.
TEST_F(OpeningSlow, AtAnotherGameSpeedOnlyTheScaledWaitsChange) {
  engine::Time::Scale(2);
  PlayerMgr::Inst().NowTimeScale = 2;
  StartOpening();
  EXPECT_FLOAT_EQ(Pomp()->Speed, 0.5f);

  // The thugs stop at 8.5 s, and Mako pleads 3.5 s of game time later.
  At(10.5);
  EXPECT_EQ(Bubbles(), (std::set<std::string>{"pomp:2", "mako:3"}));
  EXPECT_FLOAT_EQ(Place(Mako()).x, 6);
}

// A skip in the middle of a line leaves nothing of the scene behind.
TEST_F(OpeningSlow, ASkipPutsTheWholeSceneAway) {
  StartOpening();
  At(5);
  ASSERT_EQ(Bubbles(), (std::set<std::string>{"mako:1"}));
  Win().OnClickSkipPopupOk();
  Play("wait 4\n expect stage == 1");
  EXPECT_EQ(Tutorial().TutorialType, Tutorial_Rebirth);
  for (const auto& [key, actor] : Win().DictObj()) EXPECT_FALSE(actor) << key;
  EXPECT_TRUE(StageMgr::Inst().WorldHpBarGroup->GetAllBelow<BubbleText>().empty());
}

}  // namespace
