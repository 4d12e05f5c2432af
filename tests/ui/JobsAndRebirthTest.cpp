/*
 * Covers the job list, which earns gold over time, and the rebirth window, which pays medals and
 * changes the element. The job tests halt the battle and set the gold to an exact price, so that
 * one coin more or less decides what is on offer. Others move the game clock by hand, drop the
 * connection or start short events, and check that payments happen once and come back when a
 * purchase fails. Rebirth tests enter with prepared accounts instead of the job fixture.
 */
#include "app/CNGUIManager.h"
#include "app/EventManager.h"
#include "app/GUITestScrollView.h"
#include "app/LanguageM.h"
#include "data/ProgressRecords.h"
#include "engine/widgets/Grid.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"
#include "ui/rewards/CGUI_QuestWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"
#include "ui/rewards/LevelBlocks.h"

namespace {

PlayerMgr& Player() {
  return PlayerMgr::Inst();
}

// The second job is sold together with the locked first one, so its price is the sum of both.
BigInteger PriceOfTwoJobs() {
  return Player().Quest[0]->CalcOpenGold() + Player().Quest[1]->CalcOpenGold();
}

void StartEvent(EventManager::EventType type, double seconds, int64_t value = 0) {
  EventManager::Inst().StartEvent(type);
  // Written after StartEvent, so that this period and value stand. The event begins now and ends
  // after the given seconds.
  EventManager::Inst().dictEvent[type] = {type, Player().GameTime, Player().GameTime.AddSeconds(seconds), value};
}

// With the battle halted and no job running, only the test moves the gold.
class JobsSlow : public PlayTest {
 protected:
  void Enter(std::string account) {
    Start({.account = std::move(account)});
    Play("enter\n tap Bottom_Win/Quest_Btn");
    StageMgr::Inst().State = StageState::None;
    Driver().Wait(3);
  }

  void SetGold(const BigInteger& gold) {
    // The amount is then added as earned gold, and starting from zero makes the balance exactly
    // that amount.
    Player().Gold(0);
    Player().SetGold(GoodsType::Gold, SpendType::Plus, gold);
  }
};

TEST_F(JobsSlow, ALockedJobIsForSaleAtExactlyItsTotalPrice) {
  Enter("fresh");
  // One coin short, the row must not shine; with the exact price it does, and the purchase leaves
  // zero.
  SetGold(PriceOfTwoJobs() - 1);
  Play("expect hidden Quest_Win/Job[1]/ShineCover");
  SetGold(PriceOfTwoJobs());
  Play("expect shown Quest_Win/Job[1]/ShineCover\n tap \"Quest_Win/Job[1]/Quest Gold Sprite\"\n expect gold == 0");
  EXPECT_EQ(Player().OpenQuestIndex(), 1);

  // Opened jobs keep their own price; a locked one adds those of the locked ones before it.
  const auto& jobs = Player().Quest;
  EXPECT_EQ(jobs[1]->QuestOpenTotalGold, jobs[1]->CalcOpenGold());
  // Jobs 0 and 1 are open by now, so job 3 adds just the price of the locked job 2 to its own.
  EXPECT_EQ(jobs[3]->QuestOpenTotalGold, jobs[2]->CalcOpenGold() + jobs[3]->CalcOpenGold());
}

TEST_F(JobsSlow, ABlockThatTheGoldDoesNotReachIsCoveredAndCannotBeBought) {
  Enter("fresh");
  QuestCellData& job = *Player().Quest[0];
  SetGold(job.CalcOpenGold());
  Play("tap \"Quest_Win/Job[0]/Quest Gold Sprite\"");
  const std::string row = "\"Quest_Win/Job[0]/";
  // Levels that the gold reaches after one more, and what each block then offers.
  for (const auto& [levels, left, right] : {std::tuple{4, "", ""}, {5, "", "Lv+5"}, {12, "Lv+10", "Lv+5"}}) {
    const BigInteger unit = job.CalcUpgradeGold();
    // Pays for one level plus the given number after it. The tap below buys the one, leaving
    // exactly 4, 5 or 12 levels within reach: no block, the block of 5, or both blocks.
    SetGold(LevelBlockPrice(unit, job.UpgradeLevel, 1) + LevelBlockPrice(unit, job.UpgradeLevel + 1, levels));
    Play("tap " + row + "Quest Gold Sprite\"\n expect shown " + row + "Left Upgrade Sprite\"\n expect shown " + row +
         "Right Upgrade Sprite\"");
    for (const auto& [side, offer] : {std::pair{"Left", left}, {"Right", right}}) {
      const std::string cover = row + side + " Upgrade Cover Sprite\"";
      Play(*offer ? "expect hidden " + cover + "\n expect text " + row + side + " Upgrade Plus Label\" " + offer
                  : "expect shown " + cover);
    }
  }

  // After the tap the gold reaches one more level. Both blocks are covered, and tapping the covers
  // must leave that sum untouched.
  SetGold(LevelBlockPrice(job.CalcUpgradeGold(), job.UpgradeLevel, 2));
  Play("tap " + row + "Quest Gold Sprite\"\n tap " + row + "Right Upgrade Cover Sprite\"\n tap " + row +
       "Left Upgrade Cover Sprite\"");
  EXPECT_EQ(Player().Gold(), LevelBlockPrice(job.CalcUpgradeGold(), job.UpgradeLevel, 1));
  Play("wait 2.1\n expect hidden " + row + "Right Upgrade Sprite\"");
}

TEST_F(JobsSlow, ARunPaysOnceAfterItsEndAndIsOnlyEverShortened) {
  Enter("fresh");
  QuestCellData& job = *Player().Quest[10];
  job.Use = job.Auto = true;
  job.UpgradeLevel = 1;
  SetGold(0);
  const DateTime start = Player().GameTime;
  // Sets the clock and runs one update by hand, so the moments between the steps are never seen by
  // the job.
  const auto stepAt = [&](double seconds) {
    Player().GameTime = start.AddSeconds(seconds);
    Window<CGUI_QuestWin>()->Update();
  };

  stepAt(0);
  // The run of 60 seconds is cut at second 10 to end at 40. Taking the bonus away again must not
  // push the end back.
  Player().DecreaseQuestTime_Shop = 1;
  stepAt(10);
  Player().DecreaseQuestTime_Shop = 0;
  stepAt(40);
  EXPECT_EQ(job.EndTimeTick, start.AddSeconds(40).Ticks());
  // The clock stands exactly on the end, which does not pay yet; the run pays once its end has
  // passed.
  EXPECT_EQ(Player().Gold(), 0);
  stepAt(4000);
  // The same moment again must pay nothing. The long gap since second 40 also counts as a single
  // run, and the next one starts from 4000, ending at 4060.
  stepAt(4000);
  EXPECT_EQ(Player().Gold(), job.DB->GetGold);
  EXPECT_EQ(job.EndTimeTick, start.AddSeconds(4060).Ticks());
}

TEST_F(JobsSlow, ARunGoesOnAfterARestart) {
  Enter("late");
  Window<CGUI_QuestWin>()->MemScroll->Grid().ScrollTo(10);
  const auto secondsLeft = [] {
    return (DateTime(Player().Quest[10]->EndTimeTick) - Player().GameTime).TotalSeconds();
  };
  Play("wait 20\n audit");
  const double before = secondsLeft();
  Play("restart\n enter");
  // The end is kept across the restart, so the time left may differ only by what the restart
  // itself takes.
  EXPECT_GT(secondsLeft(), before - 10);
  EXPECT_LT(secondsLeft(), before + 2);
  EXPECT_EQ(Player().OpenQuestIndex(), 10);
}

TEST_F(JobsSlow, GoldComesBackWhenAutomatingIsDroppedOrRefused) {
  Enter("fresh");
  SetGold(1'000'000);
  Play("tap \"Quest_Win/Job[1]/Quest Gold Sprite\"");
  const BigInteger before = Player().Gold();
  const BigInteger price = Player().Quest[1]->DB->AutoGold;

  Play("drop\n tap Auto_Quest_Gold_Btn");
  // The gold leaves at once, before an answer. Half the price serves as the margin, so that
  // earnings in the meantime do not fail the check.
  EXPECT_LT(Player().Gold(), before - price / 2);
  AwaitReconnection();
  EXPECT_GE(Player().Gold(), before);
  EXPECT_FALSE(Player().Quest[1]->Auto);

  // The server has sold the job already, which the client is made to forget.
  Play("tap Auto_Quest_Gold_Btn\n wait 0.5");
  Player().Quest[1]->Auto = false;
  // Points the client back to the job it has already automated, so that the same purchase can be
  // sent again and refused.
  Player().AutoQuestIndex(2);
  const BigInteger afterPurchase = Player().Gold();
  EXPECT_LT(afterPurchase, before - price / 2);
  Play("tap Auto_Quest_Gold_Btn\n wait 0.5");
  EXPECT_GE(Player().Gold(), afterPurchase);
}

TEST_F(JobsSlow, AutomatingIsFreeUntilTheEventEnds) {
  Enter("fresh");
  SetGold(PriceOfTwoJobs());
  Player().IsAutoAlbaFullOpen = true;
  StartEvent(EventManager::AutoAlba, 5);
  // The event lasts five seconds: the first purchase is free, and afterwards the button must
  // return to its price by itself.
  Play(R"(tap "Quest_Win/Job[1]/Quest Gold Sprite"
          expect text Auto_Quest_Dia_Btn Free
          tap Auto_Quest_Dia_Btn
          until key Auto_Quest_Name job.milk 1
          until text Auto_Quest_Dia_Btn 40 6)");
  EXPECT_FALSE(Player().IsAutoAlbaFullOpen);
}

using RebirthSlow = PlayTest;

TEST_F(RebirthSlow, ALostRequestFreesTheWindowAndTheNextPaysDouble) {
  Start({.account = "rebirth"});
  Play(
      "enter\n tap MainUI_Win/Rebirth_Btn\n wait 1\n tap Rebirth_Double_Btn\n tap PublicPoup_Ok_Btn\n drop\n wait 1.6");
  // The request was lost with the connection. If the flag stayed set, the window could not start
  // another rebirth.
  EXPECT_FALSE(Player().IsProgressRebirth);
  AwaitReconnection();
  // The count is still 1, so the lost request did not go through; the repeated one raises it to 2.
  Play(R"(expect rebirths == 1
          tap Rebirth_Double_Btn
          tap PublicPoup_Ok_Btn
          until rebirths == 2 3
          expect medals == 660
          expect jewels == 100)");
}

TEST_F(RebirthSlow, TheEventShowsItsMedalsUntilItEnds) {
  Start({.account = "rebirth"});
  Play("enter");
  StartEvent(EventManager::RebirthMedal, 5, 200);
  Play(R"(tap MainUI_Win/Rebirth_Btn
          until text Event_Time 00:00:03 3
          expect text Event_Medal_Value +330
          audit
          until hidden Event_Medal_Value 5)");
  EXPECT_FALSE(EventManager::Inst().CheckActivateEvent(EventManager::RebirthMedal));
}

TEST_F(RebirthSlow, TheElementChangesForJewelsAndTheRevealSettles) {
  Start({.account = "late"});
  Play("enter\n tap ProfileSprite\n wait 1\n audit");
  const auto window = Window<CGUI_RebirthWin>();
  const ElementalType before = Player().RebirthElemental;
  const int jewels = Player().Dia();
  Play("tap Rebirth_NowInfoGroup_ChangeElemental_Btn\n tap PublicPoup_Ok_Btn\n wait 1");
  EXPECT_NE(Player().RebirthElemental, before);
  EXPECT_EQ(Player().Dia(), jewels - 100);
  // One second after the purchase the reveal is still running, though element and jewels have
  // already changed.
  EXPECT_TRUE(window->IsChange);

  window->StartRandomizeInfoWnd();
  Driver().Wait(6);
  EXPECT_FALSE(window->IsChange);
  Play(Format("expect text Rebirth_NowInfoGroup_GroupLevel_Label \"{0}\"", LanguageM::Format("그룹레벨", 12)));
}

TEST_F(RebirthSlow, ARefusedChangeOfElementLeavesTheButtonAlive) {
  Start({.account = "fresh"});
  Play("enter");
  // Stage and jewels are raised on the client alone, which opens the button but does not convince
  // the server.
  Player().MaxRebirthStage(200);
  Player().Dia(100);
  OpenWindow<CGUI_RebirthWin>();
  Play("wait 1\n tap Rebirth_NowInfoGroup_ChangeElemental_Btn\n tap PublicPoup_Ok_Btn\n wait 1");
  Play("expect shown PublicPoup_Win");
  // A refusal has to clear the flag as a finished reveal does, or the button would stay dead.
  EXPECT_FALSE(Window<CGUI_RebirthWin>()->IsChange);
}

}  // namespace
