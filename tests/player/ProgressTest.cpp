/*
 * Follows the player's progress: gold, jobs, rebirth, stage cards, achievements, daily quests and
 * the run that goes on while the player is away. Many expected numbers come from whole-number
 * division or dropped fractions, so the order of the arithmetic matters. The clock moves only when
 * a test moves it. The offline tests also need a live connection, because their result is read
 * from the report sent to a scripted server.
 */
#include <gmock/gmock.h>

#include "base/Format.h"
#include "core/Util.h"
#include "data/PlayBounds.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Sprite.h"
#include "net/NetworkManager.h"
#include "net/ScriptedPeer.h"
#include "net/WaitUntil.h"
#include "player/AchieveCellData.h"
#include "player/DailyAchevementCellData.h"
#include "player/PlayerTest.h"
#include "protocol/Messages.h"
#include "protocol/Stage_generated.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"

using testing::ElementsAre;
using Progress = PlayerTest;

TEST_F(Progress, GoldNeverGoesBelowZeroAndIsStoredShort) {
  player.SetGold(GoodsType::Gold, SpendType::Plus, 1234);
  player.Medal(1234);
  // The short form keeps one decimal of the thousands and loses the rest, while medals are stored
  // in full.
  EXPECT_EQ(store.Text("Gold"), "1.2A");
  EXPECT_EQ(store.Text("Medal"), "1234");
  // Refused as a whole: the full 1234 can still be spent two lines below.
  EXPECT_FALSE(player.SetGold(GoodsType::Gold, SpendType::Minus, 1235));
  EXPECT_TRUE(player.SetGold(GoodsType::Dia, SpendType::Minus, 1));
  EXPECT_TRUE(player.SetGold(GoodsType::Gold, SpendType::Minus, 1234));
  EXPECT_EQ(player.Gold(), 0);
}

// The server refuses a report of more gold than play brings, so a gain at the most of an answer stops there.
TEST_F(Progress, GoldStopsAtTheMostThatPlayBrings) {
  // The largest number with that many digits.
  const BigInteger most = BigInteger::Pow(10, kMostDigitsOfPlay) - 1;
  player.SetGold(GoodsType::Gold, SpendType::Plus, most);
  player.SetGold(GoodsType::Gold, SpendType::Plus, most);
  EXPECT_EQ(player.Gold(), most);
  EXPECT_EQ(store.Text("Gold"), Util::ParseString(most));
}

TEST_F(Progress, JobsFollowTheBonuses) {
  const QuestCellData& job = player.AddJob(AddJob(1, 100, 60), 5);
  player.IncreaseQuestGold_Shop = 1;
  // The job gives 100 + 4 x 10 = 140 at level 5, and the shop adds 200 percent.
  EXPECT_EQ(job.CalcGetGold(), 420);
  player.Increase_QuestGold_Hero = player.Increase_QuestGold_Item = 10.6f;
  // The parts are added before the fraction is dropped: 200 + 10.6 + 10.6 counts as 221, not 220.
  EXPECT_EQ(job.CalcGetGold(), 140 + 140 * 221 / 100);

  // Single precision shows in these: 60 / 1.2 comes out as 49.
  const std::array<int, 3> cases[] = {{0, 60, 10000}, {1, 59, 9900},  {10, 54, 9090},  {20, 49, 8333},
                                      {25, 48, 8000}, {50, 40, 6666}, {200, 20, 3333}, {9000000, 1, 1}};
  // A reduction divides: 10 percent gives 60 / 1.1 = 54 seconds and 10000 / 1.1 = 9090 gold. Even
  // 200 percent leaves a third, and neither value falls below 1.
  for (const auto& [reduction, seconds, price] : cases) {
    player.Decrease_QuestTime_Item = player.Decrease_QuestOpenGold_Item = static_cast<float>(reduction);
    EXPECT_EQ(job.CalcEndTime(), seconds) << reduction;
    EXPECT_EQ(job.CalcOpenGold(), price) << reduction;
  }
}

TEST_F(Progress, GoldOffersFollowTheOpenedJobs) {
  // Without an opened job there is still a small fixed offer.
  EXPECT_EQ(player.ADVGold(true), 20);
  player.AddJob(AddJob(1, 14, 7), 1);
  player.AddJob(AddJob(2, 500, 100), 1);
  player.AddJob(AddJob(3, 150, 30), 1);
  // Level 0 means not opened, so its far better rate must not be chosen.
  player.AddJob(AddJob(4, 9999, 1), 0);
  EXPECT_EQ(player.GetADVGoldIndex(), 1) << "the first of two equals";
  // Jobs 2 and 3 both bring 5 gold a second, and the offer is 300 times that.
  EXPECT_EQ(player.ADVGold(false), 1500);
  // Measured over 30 seconds in whole numbers: the 7-second job runs 30 / 7 = 4 times, and the
  // 100-second job pays its gold divided by 100 / 30 = 3.
  EXPECT_EQ(player.AllQuestGold(), 14 * 4 + 500 / 3 + 150);

  // Fractions of a second are dropped, giving 41. A job whose end has passed, or that never
  // started, is saved with its full time, and one not opened is not saved.
  player.Quest[1]->EndTimeTick = kNow.AddSeconds(41.9).Ticks();
  player.Quest[2]->EndTimeTick = kNow.AddSeconds(-5).Ticks();
  player.SaveQuestSeconds();
  const auto saved = [](const char* key) { return engine::Plain().Text(key); };
  EXPECT_THAT((std::array{saved("QuestSec_0"), saved("QuestSec_1"), saved("QuestSec_2"), saved("QuestSec_3")}),
              ElementsAre("7", "41", "30", ""));
}

TEST_F(Progress, RebirthStartsANewRun) {
  AddHero(1);
  player.SetHeroTeam(1, 1, 80, 9, 0);
  player.SetHero(1, 1, 80, 9, 0, 2);
  for (int index : {1, 2}) player.AddJob(AddJob(index, 100, 60), 7);
  engine::Plain().Set("QuestSec_1", "5");
  player.Stage(120);
  player.BoxStage(120);
  player.Gold(99999);
  player.Medal(1500);
  // The total grows by the medals gained, 2000 - 1500 = 500, so 1200 becomes 1700.
  player.RebirthTotalMedalCount("1.2A");

  NetCommon::ResponseRevivalT answer;
  answer.RemainMedal = "2000";
  answer.Level = 3;
  answer.HighStage = 120;
  answer.Attribute = 3;
  player.ReBirth(Received(answer));

  EXPECT_EQ(player.RebirthTotalMedalCount(), "1.7A");
  EXPECT_EQ(player.Medal(), 2000);
  EXPECT_EQ(player.Gold(), 10);
  EXPECT_THAT((std::array{player.Stage(), player.BoxStage(), player.MaxRebirthStage()}), ElementsAre(1, 0, 120));
  EXPECT_EQ(player.RebirthElemental, ElementalType::Fire);
  // The hero has one record among the waiting and one in squad 2. Both lose their level and keep
  // their medals.
  for (const HeroPtr& hero : player.HeroRecords(1))
    EXPECT_EQ(std::pair(hero->Level, hero->MedalLevel), std::pair(1, 9));
  ASSERT_EQ(Count(player.Quest), 2);
  EXPECT_TRUE(player.Quest[0]->Auto && !player.Quest[0]->Use && !player.Quest[1]->Auto);
  // The 5 seconds left over from the old run must give way to the job's full time.
  EXPECT_EQ(engine::Plain().Text("QuestSec_1"), "60");
}

TEST_F(Progress, StageCardsAreGainedInOrder) {
  // The cards belong to stages 10, 20 and 30 and carry the indexes 5, 6 and 7.
  for (int number : {1, 2, 3}) Add(DBCardGet{number, "", number * 10, "", "", "", 1, number + 4});
  player.Stage(19);
  player.CacluCardGet(true);
  // The next card is listed ahead of time, marked as not yet gained.
  EXPECT_THAT(player.CardGetList, ElementsAre(std::pair(1, true), std::pair(2, false)));
  player.Stage(20);
  player.StageCardGetCheck();
  EXPECT_EQ(Count(player.CardGetList), 3);
  // Stage 20 gains the second card, whose index is 6.
  EXPECT_EQ(player.CardAutoIndex, 6);
}

TEST_F(Progress, AchievementChainsAdvanceAndEnd) {
  AddAchievement(101, AchieveType::RevivalStageLV, 100);
  AddAchievement(102, AchieveType::RevivalStageLV, 400);
  player.AchieveInit();
  player.UpdateAchieve(101, 300);
  // A lower value must not pull the record back, and an unknown number is passed over.
  player.UpdateAchieve(101, 150);
  player.UpdateAchieve(999, 5000);
  EXPECT_EQ(player.MaxAchieveRebirthStage, 300);
  EXPECT_TRUE(player.isActiveAchieveNewIcon);

  player.RewardAchieve(101);
  player.CheckAchieveNewIcon();
  // The reward moves the chain on to 102, which asks for 400 while only 300 is reached.
  EXPECT_FALSE(player.isActiveAchieveNewIcon);

  player.RewardAchieve(102);
  // After the last link there is nothing left to win, so further progress must not light the icon.
  player.UpdateAchieve(102, 500);
  EXPECT_TRUE(player.ArrAchieve[0]->IsLastAchieve);
  EXPECT_FALSE(player.isActiveAchieveNewIcon);
}

TEST_F(Progress, DailyQuestsCountUpAndStartAgainEachDay) {
  for (int count : {10, 30, 50}) {
    player.DailyAchievement.push_back(std::make_shared<DailyAchevementCellData>());
    player.DailyAchievement.back()->DB =
        &Add(DBDailyAchevement{count, DailyAchievementType::StageClear, count, "", "", "", 0});
  }
  const auto counts = [&] {
    const auto& quests = player.DailyAchievement;
    return std::array{quests[0]->Condition, quests[1]->Condition, quests[2]->Condition};
  };
  // Two seconds before the year ends, so month and day fall back to 1 when the new day comes.
  player.GameTime = DateTime(2026, 12, 31, 23, 59, 58);
  player.InitializeTime(player.GameTime);
  player.UpdateDailyAchievement(DailyAchievementType::StageClear, 12);
  player.SetGameTime(1);
  // A quest counts only once the one before it is done. 12 fills the first up to its 10, the
  // second takes the full 12, and the third still waits.
  EXPECT_THAT(counts(), ElementsAre(10, 12, 0));
  EXPECT_TRUE(player.DailyAchievement[0]->Success);

  player.SetGameTime(1);
  EXPECT_THAT(counts(), ElementsAre(0, 0, 0));
  player.UpdateDailyAchievement(DailyAchievementType::StageClear, 1);
  // One more second on the new day must not clear the counts again.
  player.SetGameTime(1);
  EXPECT_THAT(counts(), ElementsAre(1, 0, 0));
}

class OfflineRun : public PlayerTest {
 protected:
  OfflineRun() {
    StageMgr::Inst().FadeSprite = engine::Object::Create("Fade").Add<engine::Sprite>();
    StageMgr::Inst().FieldBoxCamera = engine::Object::Create("Camera").Add<engine::Camera>();
    TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_End;
    player.Stage(100);
    player.MaxRebirthStage(500);
    player.IncreaseOfflineRun(1);

    NetworkManager& network = NetworkManager::Inst();
    network.m_Port = m_Server.Port();
    network.GetHost();
    m_Server.Accept();
    // The connection is made while frames run, so the test keeps running them until it stands.
    WaitUntil([&] {
      RunFrames(1);
      return network.IsConnect;
    });
    // Set by hand, as no login is exchanged here.
    network.IsLogin = true;
  }

  // Comes back after `seconds` and returns what the server is told: gold, the stages before and after, minutes.
  std::string ReportAfter(int seconds) {
    EXPECT_TRUE(player.IdleAction(kNow.AddSeconds(-seconds).Ticks()));
    const Packet packet = m_Server.Receive();
    const auto& report = *NetCommon::Read<NetCommon::NotifyOffline_Stage>(packet.Message);
    return Format("{0} {1} {2} {3}", report.Gold()->str(), report.BeforeStage(), report.AfterStage(),
                  report.TimeSecond());
  }

 private:
  ScriptedPeer m_Server;
};

TEST_F(OfflineRun, PaysWholeRunsOfAutomaticJobsAndTheClimb) {
  // This makes the first job automatic and not the second, which therefore pays for no runs of its
  // own.
  player.AutoQuestIndex(2);
  player.AddJob(AddJob(1, 7200, 3600), 1);
  player.AddJob(AddJob(2, 50, 10), 1);
  // Called after both jobs are in, since it picks the better of them for the climb.
  player.CheckPeakEfficiencyAlba();
  // One run of 7200, and 119 x 1.2 stages at the 5 gold a second of the better job.
  EXPECT_EQ(ReportAfter(7199), "7915 100 243 119");
}

TEST_F(OfflineRun, WithoutJobsEachStagePaysItsNumber) {
  player.MaxRebirthStage(103);
  // The climb stops at the highest stage reached, and a day away is reported as 720 minutes.
  EXPECT_EQ(ReportAfter(24 * 3600), "304 100 103 720");
}

TEST_F(OfflineRun, AtTheHighestStageOnlyTheJobsPay) {
  player.Stage(500);
  player.AutoQuestIndex(2);
  player.AddJob(AddJob(1, 3, 1), 1);
  // Jobs are paid for the whole 25 hours, 90000 runs of 3 gold, without the 12-hour limit of the
  // climb.
  EXPECT_EQ(ReportAfter(25 * 3600), "270000 500 500 0");
}

TEST_F(OfflineRun, NothingHappensWithinAMinuteOrDuringALesson) {
  // Too short an absence is still a success; only an unfinished tutorial gives false.
  EXPECT_TRUE(player.IdleAction(kNow.AddSeconds(-59).Ticks()));
  TutorialMgr::Inst().TutorialType = TutorialPhase::Tutorial_GiveHero;
  EXPECT_FALSE(player.IdleAction(kNow.AddHours(-2).Ticks()));
  EXPECT_EQ(player.Gold(), 0);
  EXPECT_EQ(player.Stage(), 100);
}
