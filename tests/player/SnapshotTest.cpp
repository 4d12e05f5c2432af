/*
 * Feeds the player the server's full picture of an account and checks the state it leaves.
 * Messages are built as plain objects, packed, and applied in one call that fills heroes, items,
 * market, magic, jobs, achievements and adventure. Applying a message must replace what was there
 * and not add to it. Entries that name no known record or slot must be passed over without harm to
 * their neighbours, and after a reconnection the local gold and stage are kept.
 */
#include <gmock/gmock.h>

#include "net/NetworkManager.h"
#include "player/AchieveCellData.h"
#include "player/AdventureManager.h"
#include "player/DailyAchevementCellData.h"
#include "player/MagicCellData.h"
#include "player/PlayerTest.h"
#include "protocol/Account_generated.h"
#include "protocol/Snapshot_generated.h"

using namespace NetCommon;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

template <class Record, class... Fields>
void Push(std::vector<std::unique_ptr<Record>>& list, Fields... fields) {
  // The empty braces fill the base part of the message type, and the fields follow in order.
  // Braces allow no narrowing, which is why callers pass exact types such as uint8_t{0}.
  list.push_back(std::make_unique<Record>(Record{{}, fields...}));
}

}  // namespace

class Snapshot : public PlayerTest {
 protected:
  Snapshot() {
    AddHero(1);
    AddItem(1, 7);
    AddItem(2, 7);
    Add(DBSetItem{7, "", {2}, {}, {}});
    AddJob(1, 100, 60);
    AddJob(2, 100, 90);
    for (int index : {1, 2}) {
      DBMagic magic;
      magic.Index = index;
      Add(magic);
    }
    for (int index : {1, 7}) Add(DBDailyAchevement{index, DailyAchievementType::StageClear, 10, "", "", "", 0});
    // 101 to 103 form one chain with conditions 100, 200 and 300, while 104 is a chain of a single
    // link.
    for (int step : {1, 2, 3}) AddAchievement(100 + step, AchieveType::RevivalStageLV, step * 100);
    AddAchievement(104, AchieveType::RevivalCount, 1);
  }

  ResponseUserInfoT info;
};

TEST_F(Snapshot, AppliedTwiceLeavesTheSameStateAsOnce) {
  for (int uid : {11, 12, 13}) Push(info.HeroInfo, uid, 1, 20, 30, int16_t{140});
  Push(info.HeroSquad, uint8_t{0}, std::vector{11});
  // The UIDs are out of order on purpose: the squad must keep the order sent.
  Push(info.HeroSquad, uint8_t{1}, std::vector{13, 12});
  info.CurrentSquad = 1;
  // A zero is an empty place. It gives no record, but the next hero still keeps place 2.
  info.MarketHeroID = {1, 0, 1};
  info.HeroShakeTime = kNow.AddSeconds(-800).Ticks();
  // Item 21 and item 22 are different pieces of set 7, and together on deck 0 they reach its step
  // of two.
  for (int uid : {21, 22, 23}) Push(info.ItemInfo, uid, uid == 21 ? 1 : 2, 5);
  Push(info.ItemDeck, uint8_t{0}, std::vector{21, 22});
  Push(info.ItemDeck, uint8_t{1}, std::vector{23});
  info.ArtifactMarketItemID = {0, 2};
  // Slot 3 is the third top slot, which then holds 1, the position of magic 2 in the list.
  Push(info.MagicInfo, 2, 4, uint8_t{3}, uint8_t{0});
  Push(info.BuffInfo, 93, uint8_t{2});
  // An end time long past is raised to the present, while the one below lies ahead and is kept.
  Push(info.Own, uint8_t{1}, 5, int64_t{1});
  Push(info.Own, uint8_t{2}, 4, kNow.AddHours(1).Ticks());
  info.ChallengeDungeon = std::make_unique<Data_ChallengeDungeonT>();
  for (int stage : {1, 2, 3}) Push(info.ChallengeDungeon->ArrayStage, stage, uint8_t{2});
  info.AutoAlba = 2;
  for (int job : {1, 2}) Push(info.Alba, job, 3);
  engine::Plain().Set("QuestSec_1", "40");
  for (int id : {1, 7, 101, 104}) Push(info.Achieves, id, 250, AchieveState::Rewarded);
  // Sent in reverse: the chain must still stand at 102, the first link after the rewarded 101. Its
  // 250 is past the condition of 200, so the icon lights.
  for (int id : {103, 102}) Push(info.Achieves, id, 250, AchieveState::InProgress);
  Push(info.LimitShop, 5, int64_t{0}, uint8_t{0});
  // No hero has UID 99, so only 11 goes on the adventure.
  info.AdvHeroes = {11, 99};
  Push(info.AdvFatigueHeroList, 12, int64_t{1});
  info.AdvEventList.push_back(std::make_unique<Data_AdventureEventT>());

  // The second round fails wherever a list is added to and not rebuilt.
  for (int round : {1, 2}) {
    SCOPED_TRACE(round);
    player.PlayerServerDataSetting(Received(info));

    EXPECT_THAT(Uids(player.Hero()), ElementsAre(13, 12));
    EXPECT_THAT(Uids(player.HeroTeamTotal), ElementsAre(11, 12, 13));
    // Compares pointers: the waiting list must share the record of the full list, not hold a copy.
    ASSERT_THAT(player.HeroTeam, ElementsAre(player.HeroTeamTotal[0]));
    for (const HeroPtr& hero : player.HeroRecords(12)) {
      EXPECT_THAT((std::array{hero->Level, hero->MedalLevel, hero->TransValue}), ElementsAre(20, 30, 140));
    }
    ASSERT_EQ(Count(player.SoldierBuy), 2);
    EXPECT_EQ(player.SoldierBuy[1]->MarketIndex_, 2);
    EXPECT_EQ(player.SoldierBuy[1]->Type, GoodsType::Dia);
    // The next change comes 1800 seconds after the last, which was 800 seconds ago.
    EXPECT_EQ(player.SoldierChangeTime(), kNow.AddSeconds(1000));

    EXPECT_THAT(Uids(player.List_ItemInventory()), ElementsAre(21, 22));
    EXPECT_THAT(Uids(player.List_ItemStorage), ElementsAre(23));
    EXPECT_THAT(player.Active_SetSkill, ElementsAre(std::pair(7, 1)));
    ASSERT_EQ(Count(player.List_ItemShop), 1);
    EXPECT_EQ(player.ItemChangeTime, kNow);

    EXPECT_FALSE(player.Magic[0]->isHaveMagic);
    EXPECT_EQ(player.Magic[1]->Level, 4);
    EXPECT_THAT(player.Magic_TopSlot_AtkIndex, ElementsAre(-1, -1, 1));
    EXPECT_EQ(player.DecreaseQuestPrice_Shop, 2);
    EXPECT_EQ(player.IncreaseOfflineRun(), 1);
    EXPECT_EQ(Count(player.ShopEventList), 1);
    EXPECT_EQ(player.PVP_Ticket_MaxTime, kNow);
    EXPECT_EQ(player.Challenge_Ticket_MaxTime, kNow.AddHours(1));
    // Stages 1 to 3 are done, so the next one is open.
    EXPECT_EQ(player.NowChallengeIndex, 4);

    ASSERT_EQ(Count(player.Quest), 2);
    EXPECT_TRUE(player.Quest[0]->Auto && !player.Quest[0]->Click && !player.Quest[1]->Auto);
    // The saved 40 seconds take the place of the job's full 90.
    EXPECT_EQ(player.Quest[1]->EndTimeTick, kNow.AddSeconds(40).Ticks());

    ASSERT_EQ(Count(player.DailyAchievement), 1);
    EXPECT_TRUE(player.DailyAchievement[0]->Success && player.DailyAchievement[0]->Reward);
    EXPECT_EQ(player.ArrAchieve[0]->ID, 102);
    EXPECT_TRUE(player.ArrAchieve[1]->IsLastAchieve && player.isActiveAchieveNewIcon);

    const AdventureManager& adventure = AdventureManager::Inst();
    EXPECT_THAT(adventure.ListAdventureHero, ElementsAre(player.HeroTeamTotal[0]));
    EXPECT_EQ(Count(adventure.ListAdventureEvent), 1);
    EXPECT_EQ(Count(adventure.ListFatigueHero), 1);
  }
}

TEST_F(Snapshot, SkipsWhatNamesNoSlotOrRecord) {
  Push(info.HeroInfo, 11, 1, 1, 0, int16_t{0});
  Push(info.HeroInfo, 12, 999, 1, 0, int16_t{0});
  Push(info.ItemInfo, 21, 1, 0);
  Push(info.ItemInfo, 22, 999, 0);
  for (int i = 0; i < 5; ++i) {
    // Squad 0 is sent five times over, with 12 unknown to the hero table and 13 never sent, yet
    // hero 11 may appear only once.
    Push(info.HeroSquad, uint8_t{0}, std::vector{11, 12, 13});
    Push(info.ItemDeck, uint8_t{0}, std::vector{21, 22, 23});
  }
  // Valid numbers run from 0 to 2, so both selections fall back to 0.
  info.CurrentSquad = info.CurrentItemDeck = 3;
  info.MarketHeroID = info.ArtifactMarketItemID = {999};
  info.ChallengeDungeon = std::make_unique<Data_ChallengeDungeonT>();
  // Values below, at and beyond the edges. The smallest int would overflow if 1 were taken from it
  // to get a position.
  for (int id : {INT_MIN, 0, 21, 999}) {
    Push(info.ChallengeDungeon->ArrayStage, id, uint8_t{3});
    Push(info.MagicInfo, id, 1, uint8_t{1}, uint8_t{1});
    Push(info.Achieves, id, 1, AchieveState::Done);
    Push(info.BuffInfo, id, uint8_t{1});
    Push(info.Alba, id, 1);
  }
  // The magic exists but its slots do not: there are three top slots, so 4 and 255 must write
  // nothing.
  Push(info.MagicInfo, 1, 1, uint8_t{4}, uint8_t{255});
  Push(info.Alba, 1, 1);
  // A time that cannot be read must leave the job idle, not running with a made-up end.
  engine::Plain().Set("QuestSec_0", "soon");

  player.PlayerServerDataSetting(Received(info));
  // A later switch to a squad or deck out of range is ignored in the same way.
  player.MoveSquadSlot(3);
  player.MoveItemSquadSlot(-1);

  EXPECT_EQ(player.NowSquardNum, 0);
  EXPECT_EQ(player.NowItemSquardNum, 0);
  EXPECT_THAT(Uids(player.Hero()), ElementsAre(11));
  EXPECT_THAT(Uids(player.List_ItemInventory()), ElementsAre(21));
  EXPECT_THAT(player.SoldierBuy, IsEmpty());
  EXPECT_THAT(player.List_ItemShop, IsEmpty());
  EXPECT_THAT(player.DailyAchievement, IsEmpty());
  EXPECT_THAT(player.Magic_TopSlot_AtkIndex, ElementsAre(-1, -1, -1));
  EXPECT_EQ(player.NowChallengeIndex, 1);
  // Of the jobs sent, only number 1 has a record.
  ASSERT_EQ(Count(player.Quest), 1);
  EXPECT_FALSE(player.Quest[0]->Click);
}

TEST_F(Snapshot, ReconnectionKeepsTheLocalGoldAndStage) {
  Data_UserBaseInfoT profile;
  profile.Stage = 40;
  profile.Money = std::make_unique<Data_MoneyT>();
  // Too large for 64 bits, so it has to travel as text and come back digit for digit.
  profile.Money->Gold = "123456789012345678901";
  profile.Money->Earth = 7;
  // An unreadable stored total counts as zero.
  store.Set("RebirthTotalMedalCount", "?");
  player.PlayerServerUserDataSetting(&Received(profile));
  EXPECT_EQ(player.Gold().ToString(), profile.Money->Gold);
  EXPECT_EQ(player.Land(), 7);
  EXPECT_EQ(player.RebirthTotalMedalCount(), "0");

  NetworkManager::Inst().IsReconnectIng = true;
  // With no profile at all, gold and stage stay as they are while reconnecting, but the stones are
  // still set, to 0.
  player.PlayerServerUserDataSetting(nullptr);
  EXPECT_EQ(player.Gold().ToString(), profile.Money->Gold);
  EXPECT_EQ(player.Stage(), 40);
  EXPECT_EQ(player.Land(), 0);
}
