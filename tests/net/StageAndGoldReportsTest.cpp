#include "net/NetworkManager.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"
#include "player/QuestCellData.h"
#include "stage/StageMgr.h"
#include "support/PlayTest.h"

namespace {

PlayerMgr& Player() {
  return PlayerMgr::Inst();
}

struct Levels {
  int heroes = 0;
  int jobs = 0;
  bool operator==(const Levels&) const = default;
};

Levels Held() {
  Levels levels;
  for (const HeroPtr& hero : Player().HeroTeamTotal) levels.heroes += hero->Level;
  for (const auto& job : Player().Quest) levels.jobs += job->UpgradeLevel;
  return levels;
}

class StageAndGoldReportsSlow : public PlayTest {
 protected:
  // Without a stage's end or a job's pay, only the test and the purchases move the gold.
  static void HaltEarnings() {
    StageMgr::Inst().State = StageState::None;
    for (const auto& job : Player().Quest) {
      job->Auto = false;
      job->EndTimeTick = 0;
    }
  }

  void BuyAHeroLevelAndAJobLevel() {
    Play(R"(tap Bottom_Win/Hero_Btn
            wait 0.5
            tap "Hero_Row[1]/Soldier Gold Sprite"
            wait 0.2
            tap Bottom_Win/Quest_Btn
            wait 0.5
            tap "Quest_Win/Job[0]/Quest Gold Sprite"
            wait 0.2)");
  }

  // Ends the game as the commands do, and starts it again as far as the title, where it holds what the server kept.
  void QuitToTheTitle(std::string_view commands) {
    Play(commands);
    ASSERT_TRUE(Driver().WaitUntil([] { return NetworkManager::Inst().IsGetUserInfo; }, 60));
  }
};

TEST_F(StageAndGoldReportsSlow, TheNextStartShowsEveryLevelBoughtWithoutTheGoldThatPaidForIt) {
  const BigInteger earned = 1000;
  const struct {
    std::string_view quit;
    bool buys;
    bool keepsEarnings;
  } rounds[] = {
      {"restart", true, true},
      // The quit's own report is lost with the connection, and so is what was earned since the purchase.
      {"drop\n wait 0.1\n restart", true, false},
      // Minimised first, which is the last that a phone may hear of the game.
      {"away 10\n drop\n wait 0.1\n restart", false, true},
  };
  Start({.account = "early"});
  for (const auto& [quit, buys, keepsEarnings] : rounds) {
    Play("enter");
    HaltEarnings();
    const Levels before = Held();
    if (buys) BuyAHeroLevelAndAJobLevel();
    const Levels bought = Held();
    const Levels toBuy{before.heroes + 1, before.jobs + 1};
    EXPECT_EQ(bought, buys ? toBuy : before) << quit;
    const BigInteger afterBuying = Player().Gold();
    Player().SetGold(GoodsType::Gold, SpendType::Plus, earned);

    QuitToTheTitle(quit);
    EXPECT_EQ(Held(), bought) << quit;
    EXPECT_EQ(Player().Gold(), keepsEarnings ? afterBuying + earned : afterBuying) << quit;
  }
}

// The report of a stage won without a connection is lost, and the rebirth names that stage.
TEST_F(StageAndGoldReportsSlow, ARebirthAtOnceAfterAReconnectionIsTaken) {
  Start({.account = "early"});
  Play("enter");
  ASSERT_TRUE(Driver().WaitUntil([] { return StageMgr::Inst().Win == WinType::Win; }, 120));
  const int won = Player().Stage();
  Play("drop");
  ASSERT_TRUE(Driver().WaitUntil([&] { return Player().Stage() > won; }, 30));
  ASSERT_FALSE(NetworkManager::Inst().IsLogin) << "the stage's report went out";
  // No later stage's report may tell the server meanwhile.
  StageMgr::Inst().State = StageState::None;
  AwaitReconnection();
  Play(R"(tap MainUI_Win/Rebirth_Btn
          wait 1
          tap Rebirth_Win/Rebirth_Btn
          tap PublicPoup_Ok_Btn
          until rebirths == 2 5
          expect stage == 1)");
}

}  // namespace
