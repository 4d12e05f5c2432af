/*
 * Plays the arcade games, the roulette, the attendance window and the notices of events and
 * achievements. The fixture enters with a new account, and the helpers then walk from the lobby to
 * a chosen game. Chance is kept out of the results: a prize is sent through the game's own answer
 * handling by Award, cool-downs are moved to the present, and a reel is read by which cell stands
 * on its mark. Several tests leave a game in the middle, by a restart or a refused claim, and
 * check that it can be entered again.
 */
#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/LanguageM.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/platform/Settings.h"
#include "engine/widgets/Widgets.h"
#include "net/Answers.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerMgr.h"
#include "protocol/Account_generated.h"
#include "protocol/Rewards_generated.h"
#include "support/PlayTest.h"
#include "ui/rewards/CGUI_AttendWin.h"
#include "ui/rewards/CGUI_BonusGameWin.h"
#include "ui/rewards/CGUI_RouletteWin.h"
#include "ui/rewards/RSPGame.h"

using namespace NetCommon;

namespace {

class MinigamesSlow : public PlayTest {
 protected:
  MinigamesSlow() {
    Start({.account = "fresh"});
    Play("enter");
  }

  void OpenArcade() { Play("tap ClassRoom_Btn\n wait 1\n tap BonusGame_Btn\n wait .5"); }

  // Start is tapped twice because the rules screen comes between the selection and the game and is
  // left with the same button.
  void Choose(const std::string& game) {
    Play("tap BonusGame_GameSelect_" + game + "\n tap BonusGame_Start_Btn\n tap BonusGame_Start_Btn");
  }

  // Reads the stored round, not the number of throws, so a throw that decides nothing is simply
  // followed by another. The count is kept across a restart, so the number is that of the whole
  // series.
  void ThrowUntilDecided(int games) {
    while (engine::Secure().Int("RSPRound") < games) Play("tap RSP_Paper_Btn\n wait 3.2");
  }

  void WatchTheCarGetHit() { Play("until shown CrashCar_Reward_Group"); }

  // Answers the crash car's claim in the server's place.
  void Award(MatterType type, int64_t value, int hero = 0) {
    // The answer as filled in here does not say which game it pays, so the active game is set
    // first.
    PlayerMgr::Inst().ActivatedBonusGame = MiniGameType::Minigame_CrashCar;
    Receive(ResponseRewardMiniGameT{
        .UpdateTime = PlayerMgr::Inst().GameTime.Ticks(), .RewardType = type, .RewardValue = value, .HeroID = hero});
  }

  static engine::Object& Arcade() { return *Window<CGUI_BonusGameWin>()->MemWin; }

  // The cell of a reel that stands on its mark.
  static int Marked(const engine::Object& row) {
    for (const engine::Object* cell : row.Children()) {
      // The cells move past the mark at x = 0, and the small tolerance allows for rounding where
      // the reel stops. The result is the place among the siblings, or -1 while no cell stands
      // there.
      if (std::abs(cell->LocalPosition().x) < 0.01f) return cell->SiblingIndex();
    }
    return -1;
  }
};

TEST_F(MinigamesSlow, ASeriesGoesOnAfterARestartAndPaysOnce) {
  OpenArcade();
  Choose("RPS");
  // The promise is read before the first game, so a restart in the middle must not change what the
  // series pays.
  const int promised = PlayerMgr::Inst().BonusGameRSPReward;
  ThrowUntilDecided(1);
  Play("restart\n enter");
  OpenArcade();
  Choose("RPS");
  Play("expect text RSP_Round_Label \"GAME 2\"");
  const int before = PlayerMgr::Inst().Dia();
  ThrowUntilDecided(3);
  Play("until shown BonusGame_Reward_PopUp\n wait .5\n audit\n tap BonusGame_Reward_PopUp_OK");
  EXPECT_EQ(PlayerMgr::Inst().Dia(), before + promised);

  // Back on the selection screen when the cool-down ends, the series waits for a hand again.
  const RSPFLOW resting = Window<CGUI_BonusGameWin>()->RockScissorsPaper()->Flow();
  // Moving the end of the cool-down to the present ends it. The flow was read just before, to show
  // that the series had been at rest until then.
  PlayerMgr::Inst().RSP_CoolTime = PlayerMgr::Inst().GameTime;
  Play("wait .1");
  EXPECT_EQ(resting, RSPFLOW::RSPFLOW_End);
  EXPECT_EQ(Window<CGUI_BonusGameWin>()->RockScissorsPaper()->Flow(), RSPFLOW::RSPFLOW_SelectHand);
  EXPECT_EQ(engine::Secure().Int("RSPRound"), 0);
  // The cool-down is set again to three hours, which is exactly the 10800 seconds spent away
  // below. Before that the game is refused with a popup; afterwards it opens at game 1.
  PlayerMgr::Inst().RSP_CoolTime = PlayerMgr::Inst().GameTime.AddHours(3);

  Play("tap BonusGame_GameSelect_RPS\n expect shown PublicPoup_Ok_Btn\n back\n back\n away 10800\n wait 3\n enter");
  OpenArcade();
  Choose("RPS");
  Play("expect text RSP_Round_Label \"GAME 1\"\n expect mismatches == 0");
}

// The server hands a save code back at a load as it was sent. One whose streak passed the series showed it, and the
// next win took it beyond an int.
TEST_F(MinigamesSlow, ALoadedStreakNeverPassesTheGamesDecided) {
  for (const std::string language : {"en", "ko"}) {
    SCOPED_TRACE(language);
    // The fixture has already started the game in English, so only the second language needs a
    // start of its own.
    if (language != "en") {
      Start({.account = "fresh", .language = language});
      Play("enter");
    }
    NetworkManager::Inst().RequestSaveCode(R"({"RSPRound":"0","RSPWin":"2147483647"})");
    Play("wait 0.5");
    const std::string code = PlayerMgr::Inst().SaveCode();
    ASSERT_FALSE(code.empty());
    Play("tap Menu_Btn\n wait 0.5\n tap Menu_Load_Btn\n wait 0.5\n tap AccountSaveLoad_Code_Input\n type " + code +
         "\n tap AccountSaveLoad_Check_Btn\n wait 0.5\n tap PublicPoup_Ok_Btn\n enter");
    OpenArcade();
    Choose("RPS");
    const std::string streak = LanguageM::GetTextValue("연속승리");
    // With no game decided the streak can be at most 0, so the loaded number is dropped and the
    // reward shown is the default one.
    Play(Format("expect text RSP_Win_Count \"{0} : 0\"\n expect text RSP_Dia_Label {1}", streak,
                PlayerMgr::Inst().BonusGameRSPDefaultReward));
    // The fixed results make the next decided game a win, and the streak has to go from 0 to 1.
    PlayerMgr::Inst().BonusGameRSPResult = {1, 1, 1};
    ThrowUntilDecided(1);
    Play(Format("expect text RSP_Win_Count \"{0} : 1\"\n audit", streak));
    Driver().Shot(Format("{0}/loaded-streak-{1}.png", VEDAN_SHOTS, language));
  }
}

TEST_F(MinigamesSlow, TappingWrecksTheCarAndTheReelStopsOnThePrize) {
  OpenArcade();
  Choose("Car");
  while (!Arcade().Find("CrashCar_Reward_Group")->Active()) {
    // The heat button is not there all the time, so the loop taps it when it is active and
    // otherwise lets a tenth of a second pass.
    Play(Arcade().Find("CrashCar_Heat_Btn")->Active() ? "tap CrashCar_Heat_Btn" : "wait .1");
  }
  Play("expect key CrashCar_Reward_Guide 자동차부수기1등급");

  // The hero entries of the table hold a 1 as well.
  const auto prize =
      Arcade().Find("CrashCar_Reward_Top_Group")->Child(2)->Find<engine::Label>("CrashCar_Reward_Top_Value");
  EXPECT_EQ(prize->Text(), LanguageM::GetTextValue("영웅"));
  // The jewels are given as the new total, so the prize is 1 jewel. The hero cell stands for a 1
  // too, and the reel must still stop on cell 0 here and on cell 2 for the hero.
  Award(MatterType::Jewel, PlayerMgr::Inst().Dia() + 1);
  Play("until shown BonusGame_Reward_PopUp");
  EXPECT_EQ(Marked(*Arcade().Find("CrashCar_Reward_Top_Group")), 0);

  Award(MatterType::Hero, 500, 4);
  Play("until shown HeroGetPopUp_Check_Btn\n expect heroes == 4");
  EXPECT_EQ(Marked(*Arcade().Find("CrashCar_Reward_Top_Group")), 2);
}

TEST_F(MinigamesSlow, TheCarIsNeverLeftStuck) {
  OpenArcade();
  Choose("Car");
  WatchTheCarGetHit();
  // A refused claim ends the game and empties the back list, and the player has to enter again
  // before the next round.
  Receive(ResponseRewardMiniGameT{.Result = PacketResult::InvalidMinigameTime});
  EXPECT_FALSE(PlayerMgr::Inst().IsPlayBonusGame);
  EXPECT_TRUE(PlayerMgr::Inst().BackLisk.empty());

  Play("enter");
  OpenArcade();
  Choose("Car");
  WatchTheCarGetHit();
  Award(MatterType::Medal, 40);
  Play("expect shown CrashCar_End_Btn\n expect medals == 40");

  // Once the cool-down is over the car returns to its rules, where a single Start is enough, and
  // the clock running down to 09 shows that the game is under way.
  PlayerMgr::Inst().CrashCar_CoolTime = PlayerMgr::Inst().GameTime;
  Play("until shown CrashCar_Rule_Group\n tap BonusGame_Start_Btn\n until text CrashCar_Time 09");
}

TEST_F(MinigamesSlow, TheStandaloneRouletteSpinsItsOwnRow) {
  CNGUIManager::GetInstance().SetUIClass(CGUI_RouletteWin::kName, std::make_unique<CGUI_RouletteWin>(2));
  const Ref<engine::Object> window = Window<CGUI_RouletteWin>()->MemWin;
  const Ref<engine::Object> row = window->Find("Tier2");
  // The row loses a cell before the window opens, so the spin has to go by the cells that are
  // there and not by a fixed number.
  row->Child(7)->DestroyNow();
  OpenWindow<CGUI_RouletteWin>();
  Play("wait .5\n tap Roulette_Start_Btn\n until shown Roulette_PopUp 60\n wait .5\n audit");
  // The message must name the cell on which the row came to rest, so the prize announced and the
  // prize shown agree.
  EXPECT_EQ(window->Find<engine::Label>("Roulette_PopUp_Msg")->Text(),
            "2등급 보상으로\n" + std::to_string(Marked(*row)) + "번 인덱스의 보너스를 획득했습니다");
  Play("back\n tap Roulette_Start_Btn\n expect hidden Roulette_Win");
}

TEST_F(MinigamesSlow, NoticesSkipWhatIsUnknownOrNotRunning) {
  PlayerMgr& player = PlayerMgr::Inst();
  NotifyAchieveUpdateT progress;
  // Id 1 comes last, so its progress arrives only if the entries before it are passed over without
  // ending the work.
  for (const int id : {99, 9999, 7, 1}) progress.Updated.emplace_back(new Data_AchieveT{.AchieveID = id, .Score = 3});
  Receive(progress);
  EXPECT_EQ(player.DailyAchievement.at(0)->Condition, 3);

  NotifyEvtListT list;
  const auto add = [&](EventSubType type, int startsInHours) {
    // Each event lasts two hours: a start of -1 is running, 1 has yet to begin and -3 ended an
    // hour ago. Three of the five therefore remain.
    const DateTime start = player.GameTime.AddHours(startsInHours);
    list.Event.emplace_back(new Data_EventT{
        .Type = type, .Value = 30, .EvtStartTime = start.Ticks(), .EvtEndTime = start.AddHours(2).Ticks()});
  };
  add(EventSubType::RevivalMedalUp, -1);
  add(EventSubType::X3Free, -1);
  add(EventSubType::DungeonAllOpen, -1);
  add(EventSubType::AutoAlbaFree, 1);
  add(EventSubType::DungeonRewardUp, -3);
  Receive(list);
  EXPECT_EQ(EventManager::Inst().dictEvent.size(), 3u);
  EXPECT_EQ(EventManager::Inst().dictEvent.at(EventManager::RebirthMedal).eventValue, 30);
  EXPECT_TRUE(player.IsGameSpeedFullOpen && EventManager::Inst().CheckActivateEvent(EventManager::GameSpeedOpen));
  // The first list leaves the dungeons shut although their event is running, and the same list
  // received again opens them.
  EXPECT_FALSE(player.IsAutoAlbaFullOpen || player.IsDungeonFullOpen);
  Receive(list);
  EXPECT_TRUE(player.IsDungeonFullOpen);
}

TEST_F(MinigamesSlow, ADayWithoutAPrizeKeepsWhatTheLayoutPlaced) {
  const Ref<engine::Object> grid = Window<CGUI_AttendWin>()->MemWin->Find("Grid");
  // The copy adds a cell beyond the days that have a prize. Its icon and text are set by hand
  // before the window opens, so that any write to it would be seen, while the first cell shows
  // that the others were filled.
  engine::Object& extra = grid->Child(0)->Clone(grid);
  extra.Find<engine::Sprite>("Icon")->SpriteName("icon_gift");
  extra.Find<engine::Label>("Reward")->Text("?");
  OpenWindow<CGUI_AttendWin>();
  Play("wait .5");
  EXPECT_EQ(extra.Find<engine::Sprite>("Icon")->SpriteName(), "icon_gift");
  EXPECT_EQ(extra.Find<engine::Label>("Reward")->Text(), "?");
  EXPECT_NE(grid->Child(0)->Find<engine::Label>("Reward")->Text(), "?");
  Play("expect shown Attend_Win\n back\n expect hidden Attend_Win");
}

}  // namespace
