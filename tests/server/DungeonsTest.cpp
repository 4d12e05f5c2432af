// The weekday dungeons, the challenge dungeon and entry tickets.
#include <cmath>

#include "protocol/Modes_generated.h"
#include "protocol/Shop_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// The clock starts on a Monday, so the first dungeon is open and the second is refused for its
// time.
constexpr short kMondayDungeon = 1;
constexpr short kTuesdayDungeon = 11;

class DungeonsTest : public ServerTest {
 protected:
  void Wait(double seconds) { utcNow = utcNow.AddSeconds(seconds); }
  // Ticks sent by the server are in the game's clock, so the distance is taken from game.Now() and
  // not from utcNow, which differs from it.
  double SecondsUntil(int64_t ticks) { return (DateTime(ticks) - game.Now()).TotalSeconds(); }

  ResponseEnterDungeonT Enter(short index) {
    return Ask<ResponseEnterDungeonT>(RequestEnterDungeonT{.StageIndex = index});
  }
  ResponseClearDungeonT Clear(short index) {
    return Ask<ResponseClearDungeonT>(RequestClearDungeonT{.StageIndex = index});
  }
  ResponseChallengeDungeonStartT Start(int area) {
    return Ask<ResponseChallengeDungeonStartT>(RequestChallengeDungeonStartT{.StageId = area});
  }
  ResponseChallengeDungeonRewardT Win(float score) {
    return Ask<ResponseChallengeDungeonRewardT>(RequestChallengeDungeonRewardT{.Score = score});
  }
  ResponseOwnBuyT Buy(OwnType kind) { return Ask<ResponseOwnBuyT>(RequestOwnBuyT{.ID = static_cast<uint8_t>(kind)}); }
};

TEST_F(DungeonsTest, ADungeonAsksForItsWeekdayAMedalLevelInTheDeckAndAKey) {
  EXPECT_EQ(Enter(999).Result, PacketResult::InvalidDungeon);
  EXPECT_EQ(Enter(kTuesdayDungeon).Result, PacketResult::CannotEnter_Time);
  EXPECT_EQ(Enter(kMondayDungeon + 1).Result, PacketResult::CannotEnter_Hero);
  Edit([](Account& account) { account.heroes.owned[0].medalLevel = 15; });
  // Two of three tickets are left, so the three refused attempts above took none.
  EXPECT_EQ(Enter(kMondayDungeon + 1).DungeonTickets, 2);

  Wait(100);
  Enter(kMondayDungeon);
  // A ticket returns every 600 seconds, counted from the first entry. 100 of them have passed, and
  // the two later entries did not restart the count.
  EXPECT_EQ(SecondsUntil(Enter(kMondayDungeon).DungeonTicketTime), 500);
  EXPECT_EQ(Enter(kMondayDungeon).Result, PacketResult::CannotEnter_Ticket);
  // Together with the 100 seconds before, this makes 1200 since the first entry, enough for two
  // tickets.
  Wait(1100);
  EXPECT_EQ(Snapshot().DungeonTickets, 2);
  Wait(6 * 86400);
  EXPECT_EQ(Enter(kTuesdayDungeon).DungeonTickets, 2) << "all open on Sunday";
}

TEST_F(DungeonsTest, OnlyTheLatestEntryPaysAndOnlyOnce) {
  Edit([](Account& account) { account.shop.buffLevels[13] = 3; });
  Enter(41);
  Enter(kMondayDungeon);
  // Entering the Monday dungeon replaced the entry to 41. Refusing this clear must leave the newer
  // entry in place, since the next line is paid for it.
  EXPECT_EQ(Clear(41).Result, PacketResult::InvalidDungeon);
  EXPECT_EQ(Clear(kMondayDungeon).RemainMoney, 60 + 9);
  EXPECT_EQ(Stored().wallet.fire, 69);
  EXPECT_EQ(Clear(kMondayDungeon).Result, PacketResult::InvalidDungeon);
}

TEST_F(DungeonsTest, KeySlotsAreSoldUpToTen) {
  const auto buy = [&] { return Ask<ResponseBuyMaxDungeonTicketT>(RequestBuyMaxDungeonTicketT{}); };
  EXPECT_EQ(buy().Result, PacketResult::NoJewel);
  Edit([](Account& account) { account.wallet.jewels = 800; });
  // The account begins with three slots, so seven purchases lead to ten. They cost 700 of the 800
  // jewels together, and the refusal at the limit takes nothing from the remaining 100.
  for (int slots = 4; slots <= 10; ++slots) EXPECT_EQ(buy().MaxDungeonTickets, slots);
  EXPECT_EQ(buy().Result, PacketResult::CannotBuyMaxDungeonTickets);
  EXPECT_EQ(Stored().wallet.jewels, 100);
}

TEST_F(DungeonsTest, TicketsComeBackOneByOneAndCanBeBought) {
  Edit([](Account& account) { account.wallet.jewels = 500; });
  EXPECT_EQ(Buy(OwnType::Pvp).Result, PacketResult::MaxDungeonTicket);
  EXPECT_EQ(Buy(OwnType::None).Result, PacketResult::NotFoundOwn);
  for (int i = 0; i < 4; ++i) Start(1);
  // MaxTime is the moment when all tickets are back: five are missing at 1800 seconds apiece,
  // which makes 9000.
  EXPECT_EQ(SecondsUntil(Start(1).Own.at(0)->MaxTime), 9000);
  // This stops ten seconds short of the first ticket, and the 20 seconds below pass that point by
  // ten.
  Wait(1790);
  EXPECT_EQ(Start(1).Result, PacketResult::ChallengeDungeonIsEmptyKey);

  Wait(20);
  const ResponseOwnBuyT bought = Buy(OwnType::ChallengeDungeon);
  EXPECT_EQ(bought.RemainJewel, 400);
  // One ticket returned by itself and one was bought. Three are still missing, and the ten seconds
  // already spent on the next one are kept, hence 3 * 1800 - 10.
  EXPECT_EQ(bought.Own.at(0)->Count, 2);
  EXPECT_EQ(SecondsUntil(bought.Own.at(0)->MaxTime), 3 * 1800 - 10);
}

TEST_F(DungeonsTest, AnAreaOpensTheNextPaysOnceAndKeepsItsBestStars) {
  const size_t letters = Stored().rewards.mail.size();
  // Area 2 is refused here because area 1 has not been won; the last line of the test enters it.
  for (const int area : {0, 2, 21}) EXPECT_EQ(Start(area).Result, PacketResult::ChallengeDungeonNotEnter);
  EXPECT_EQ(Win(2).Result, PacketResult::ChallengeDungeonNotEnter);

  // A score that is not a number fails every comparison, yet it still counts as a win with one
  // star and brings the single reward. The 1.2 after the 2 must not lower the three stars already
  // earned.
  for (const auto& [score, stars, isReward] : {std::tuple{NAN, 1, 1}, {2.f, 3, 0}, {1.2f, 3, 0}}) {
    Start(1);
    const ResponseChallengeDungeonRewardT won = Win(score);
    EXPECT_EQ(won.Star, stars);
    EXPECT_EQ(won.IsReward, isReward);
  }
  EXPECT_EQ(Stored().rewards.mail.size(), letters + 1);
  // A win uses up its start, so a second one needs another start first.
  EXPECT_EQ(Win(2).Result, PacketResult::ChallengeDungeonNotEnter);
  EXPECT_EQ(Start(2).Result, PacketResult::Success);
}

TEST_F(DungeonsTest, EachMondayBringsTheNextSetAndNobodyPaysATicketForTheOldOne) {
  Start(1);
  Win(2);
  for (const int set : {2, 3, 1}) {
    // CalcTime is the moment of the next change, so the clock lands exactly on it and the first
    // start after that is turned away.
    Wait(SecondsUntil(Snapshot().CalcTime));
    EXPECT_EQ(Start(1).Result, PacketResult::ChallengeDungeonRefresh);
    EXPECT_EQ(Snapshot().ChallengeDungeon->ArrayStage.at(0)->Star, 0);
    EXPECT_EQ(Reply<NotifyChallengeDungeonResetT>().value().Id, set);
    // Four of five tickets are left after this start, so the one refused for the new set was free.
    // Had it cost a ticket, three would remain.
    EXPECT_EQ(Start(1).Own.at(0)->Count, 4);
  }
}

}  // namespace
}  // namespace server
