/*
 * Plays the lobby and the windows around it through scripted taps, then compares the widgets on
 * screen with the player's state. A test enters the game with a chosen account before it touches a
 * window. Several tests write a field of the player or of an event directly, so that a gate, an
 * end time or a mark changes within seconds, and then let the script wait until the screen has
 * followed. The bubble and blink checks read the draw list or sample frames instead, because a
 * single look at a widget would not show them.
 */
#include <algorithm>
#include <set>

#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/animation/Skeleton.h"
#include "engine/platform/Settings.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Widgets.h"
#include "player/PlayerMgr.h"
#include "support/PlayTest.h"
#include "tutorial/TutorialMgr.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/lobby/CGUI_HelpWin.h"
#include "ui/lobby/CGUI_OfflineWin.h"
#include "ui/lobby/LobbyTalk.h"

namespace {

class LobbySlow : public PlayTest {
 protected:
  void Enter(const std::string& account, const std::string& language = "en") {
    Start({.account = account, .language = language});
    Play("enter\n tap ClassRoom_Btn\n wait 1");
  }

  static CGUI_ClassRoomWin& Lobby() { return *Window<CGUI_ClassRoomWin>(); }
  static Ref<engine::Object> Floor() { return Lobby().MemWin->Find("CharObjsParent"); }

  // Whoever talks, the bubble is drawn after every figure, also one lower on the screen. Nothing when none shows.
  static std::optional<bool> BubbleIsOverEveryFigure() {
    const std::vector<engine::DrawItem> items = engine::CollectDrawList();
    const auto index = [&](const engine::Object& object) {
      // An object that is not in the draw list gets the size of the list as its index. That is how
      // a bubble that exists but is not drawn is told apart below, and a figure that is not drawn
      // would make the comparison fail.
      return std::ranges::find(items, &object, [](const engine::DrawItem& item) { return &item.drawable->Owner(); }) -
             items.begin();
    };
    const auto text = Floor()->TryFind("LobbyText");
    if (!text || index(*text) == std::ssize(items)) return std::nullopt;
    return std::ranges::all_of(Floor()->GetAllBelow<engine::Skeleton>(),
                               [&](const auto& figure) { return index(figure->Owner()) < index(*text); });
  }
};

TEST_F(LobbySlow, EachModeOpensAtItsStageAndSaysSoBefore) {
  Enter("fresh");
  const std::pair<std::string, int> gates[] = {
      {"Equip", 51}, {"Dungeon", 51}, {"PVP", 301}, {"Adventure", 501}, {"Challenge", 1001}};
  // Each gate is tried one stage short and then exactly on it: at 50 the cover of Equip answers
  // with the stage that is needed, at 51 it is gone. The lobby is opened again after each change
  // so that it reads the new stage.
  for (const auto& [mode, stage] : gates) {
    PlayerMgr::Inst().MaxRebirthStage(stage - 1);
    Lobby().Open();
    Play(Format("tap {0}_Btn_Cover\n wait 0.5\n expect text PublicPoup_Info_Label \"{1}\"\n back", mode,
                LanguageM::Format("1000스테이지개방", stage)));
    PlayerMgr::Inst().MaxRebirthStage(stage);
    Lobby().Open();
    Play(Format("expect hidden {0}_Btn_Cover", mode));
  }
}

TEST_F(LobbySlow, TheChallengeIsShutForTheHourOfItsSettlement) {
  Enter("late");
  // With 3595 of the hour's 3600 seconds gone, the first tap still meets the notice, and the wait
  // of 5 seconds carries the second tap past the end.
  PlayerMgr::Inst().Challenge_EndHour = engine::Time::DeviceNow().AddSeconds(-3595);
  Play(
      "tap Challenge_Btn\n wait 0.5\n expect key PublicPoup_Info_Label 학원제패정산\n back\n wait 5\n tap "
      "Challenge_Btn");
  EXPECT_TRUE(CNGUIManager::GetInstance().IsCheckAtOpen("ChallengeDungeon_Win"));
}

TEST_F(LobbySlow, TheBadgesOfTheBooksOutlastARestartUntilTapped) {
  Enter("early");
  Lobby().SetItemCollectionIcon(true);
  Lobby().SetCardCollectionIcon(true);
  // Only the card book is tapped before the restart, so its badge must stay away while the item
  // badge returns. That one remaining badge is enough to keep the mark on the lobby's own tab.
  Play(R"(tap CardGet_Btn
          restart
          enter
          tap ClassRoom_Btn
          expect shown ItemCollection_Btn_New
          expect hidden CardGet_Btn_New
          expect shown ClassRoom_Btn_NewIcon)");
}

TEST_F(LobbySlow, TheDungeonMarkEndsWithItsEvent) {
  Enter("early");
  // The end lies three seconds ahead in game time: after one second the icon must still show, and
  // then it has to go without the lobby being opened again.
  EventManager::Inst().dictEvent[EventManager::DungeonMaterial].endPeriod = PlayerMgr::Inst().GameTime.AddSeconds(3);
  Lobby().OnOffDungeonEventIcon(true);
  Play("wait 1\n expect shown Dungeon_Btn_Event_Icon\n until hidden Dungeon_Btn_Event_Icon 4");
}

TEST_F(LobbySlow, FiguresKeepToTheFloorAndTalkOneAtATime) {
  Enter("early", "ko");
  int bubblesSeen = 0;
  for (int line = 0; line < 20; ++line) {
    Play("tap ClassRoom_Touch");
    // A line sorts the figures: the lower on the screen, the later in the tree, and so drawn over the others.
    const std::vector<engine::Object*> figures = Floor()->Children();
    EXPECT_TRUE(
        std::ranges::is_sorted(figures, std::greater<>(), [](const auto* figure) { return figure->LocalPosition().y; }))
        << "line " << line;
    Play("wait 4");
    EXPECT_EQ(Floor()->GetAllBelow<LobbyTalk>().size(), 1u);
    // A round in which no bubble is drawn gives no answer and is not counted. The count after the
    // loop makes sure that the order was really checked in at least three of the 20 rounds.
    if (const auto over = BubbleIsOverEveryFigure()) {
      EXPECT_TRUE(*over);
      ++bubblesSeen;
    }
    for (const engine::Object* figure : Floor()->Children()) {
      const Vec3 at = figure->LocalPosition();
      EXPECT_TRUE(at.x >= -300 && at.x <= 250 && at.y >= -500 && at.y <= -340) << at.x << " " << at.y;
    }
  }
  EXPECT_GT(bubblesSeen, 2);
  Play("wait 1.2\n expect hidden LobbyTalk");

  // The low quality setting takes the figures off the floor while the lobby stays open.
  PlayerMgr::Inst().Quality(false);
  Play("wait 0.1\n expect hidden CharObjsParent/Figure");
}

TEST_F(LobbySlow, EveryHelpPageReadsInBothLanguages) {
  Enter("fresh");
  for (const char* language : {"en", "ko"}) {
    engine::SetLanguage(language);
    // The pages are walked by number, so the enum has to run without gaps from 0 to Challenge, and
    // a page added after Challenge would not be visited.
    for (int page = 0; page <= static_cast<int>(HelpPageType::Challenge); ++page) {
      ShowHelp(static_cast<HelpPageType>(page));
      Play("wait 0.4\n audit");
    }
  }
  // One step back must be enough after all those calls, so a page shown over another replaces it
  // and leaves no extra entry in the back list.
  Play("back\n expect hidden Help_Win");
  EXPECT_TRUE(PlayerMgr::Inst().BackLisk.empty());
}

TEST_F(LobbySlow, ASecondOfflineRunReplacesTheReportAndWaits) {
  Enter("early");
  PlayerMgr& player = PlayerMgr::Inst();
  // Whole days count as hours.
  for (int hours : {1, 25}) player.IdleAction(player.GameTime.AddHours(-hours).Ticks());
  Play("wait 5\n expect text Info_LastTime_Value 25:00:00\n back\n back\n expect hidden OfflineRun_Win");
  EXPECT_EQ(Window<CGUI_OfflineWin>()->MemOpen, 0);
  EXPECT_TRUE(player.BackLisk.empty());
}

// The tab bar leads a player who was never reborn to the jobs, and then to the heroes, each until it is used.
TEST_F(LobbySlow, TheFirstUseHintBlinksTheJobsAndThenTheHeroesUntilTheyAreUsed) {
  Enter("fresh");
  ASSERT_EQ(PlayerMgr::Inst().RebirthCount(), 0);
  // As a player would have them who never used either tab.
  TutorialMgr::Inst().Tutorial_Alba_FirstStart_Check = TutorialMgr::Inst().Tutorial_Hero_FirstClick_Check = false;
  const auto tabs = Window<CGUI_BottomWin>();
  const auto blinks = [&](const char* tab) {
    const auto light = tabs->MemWin->Find<engine::Sprite>(Format("{0}/On_Sprite", tab));
    std::set<float> seen;
    // A blinking light changes its alpha from frame to frame, so more than one distinct value
    // within 90 frames means that it blinks. A steady light gives one value, whether it is lit or
    // dark.
    for (int frame = 0; frame < 90; ++frame) {
      Driver().Frame();
      seen.insert(light->Alpha());
    }
    return Count(seen) > 1;
  };
  EXPECT_TRUE(blinks("Quest_Btn"));
  EXPECT_FALSE(blinks("Hero_Btn"));

  Play("tap Quest_Btn");
  EXPECT_EQ(engine::Secure().Text("AlbaFirstClick"), "true");
  EXPECT_FALSE(blinks("Quest_Btn"));
  // The light has to end dark, since one that stopped at some other alpha would also pass as not
  // blinking.
  EXPECT_EQ(tabs->MemWin->Find<engine::Sprite>("Quest_Btn/On_Sprite")->Alpha(), 0);
  EXPECT_TRUE(blinks("Hero_Btn"));

  Play("tap Hero_Btn");
  EXPECT_EQ(engine::Secure().Text("HeroFirstClick"), "true");
  EXPECT_FALSE(blinks("Hero_Btn"));
}

}  // namespace
