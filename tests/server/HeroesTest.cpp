/*
 * Exercises the hero market, hero and squad slots, gold levels, and the medals paid for stages.
 * Requests go through short helpers, and the account is set up with Edit just before the rule
 * under test. Prices show in what remains in the wallet, and refusals are told apart by their
 * result codes.
 */
#include <set>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "protocol/Heroes_generated.h"
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

class HeroShop : public ServerTest {
 protected:
  ResponseShakeHeroMarketT Shake(bool free) {
    return Ask<ResponseShakeHeroMarketT>(RequestShakeHeroMarketT{.FreeShake = free});
  }
  ResponseBuyHeroT Buy(int row) { return Ask<ResponseBuyHeroT>(RequestBuyHeroT{.MarketID = row}); }

  // A Use of 1 puts the hero into the squad and 0 takes it out.
  PacketResult Move(uint8_t squad, int uid, uint8_t use) {
    return Ask<ResponseChangeHeroSlotT>(RequestChangeHeroSlotT{.SquadNum = squad, .HeroUID = uid, .Use = use}).Result;
  }

  int Uid(int position) { return Stored().heroes.owned.at(position).uid; }
};

TEST_F(HeroShop, ReshufflesFreeEveryHalfHourOrForJewels) {
  const auto first = Shake(true);
  const std::set offers{first.Unit1, first.Unit2, first.Unit3, first.Unit4, first.Unit5};
  // Five entries in a set mean that no hero is offered twice. A 0 would be an empty row, as a sold
  // offer leaves behind.
  EXPECT_EQ(offers.size(), 5u);
  EXPECT_FALSE(offers.contains(0));

  utcNow = utcNow.AddSeconds(1799);
  // One second short of 1800. Neither this refusal nor the one for jewels restarts the wait, since
  // the free shuffle works a second later.
  EXPECT_EQ(Shake(true).Result, ShakeTimeError);
  EXPECT_EQ(Shake(false).Result, NoJewel);
  utcNow = utcNow.AddSeconds(1);
  EXPECT_EQ(Shake(true).Result, Success);

  Edit([](Account& account) { account.wallet.jewels = 130; });
  EXPECT_EQ(Shake(false).RemainJewel, 30);
}

TEST_F(HeroShop, SellsEachOfferOnceForItsOwnCurrency) {
  // It is static so that the lambda can use it without a capture; fill takes its argument by
  // reference, which a local constant would not allow.
  static constexpr int kGrade3 = 6;
  Edit([](Account& account) {
    account.heroes.offers.fill(kGrade3);
    account.wallet.medals = 1000;
    account.wallet.jewels = 300;
  });
  // The hero costs 700 medals, so the 300 left do not pay for the second row. The last row takes
  // jewels instead, 300 of them.
  EXPECT_EQ(Buy(0).RemainMedal, "300");
  EXPECT_EQ(Buy(0).Result, NotForSale);
  EXPECT_EQ(Buy(1).Result, NoMedal);
  EXPECT_EQ(Buy(5).Result, NotForSale);
  EXPECT_EQ(Buy(4).RemainJewel, 0);
  EXPECT_EQ(Snapshot().MarketHeroID, (std::vector{0, kGrade3, kGrade3, kGrade3, 0}));
  // Three heroes from the start and the two bought.
  EXPECT_EQ(Stored().heroes.owned.size(), 5u);
}

TEST_F(HeroShop, NeedsRoomBesideEverySquad) {
  // The first squad holds all three heroes, but to the empty ones they are all waiting.
  Edit([](Account& account) {
    account.heroes.waitSlots = 3;
    // Plenty of medals, so the lack of room is the reason for the refusal.
    account.wallet.medals = 100000;
  });
  EXPECT_EQ(Buy(0).Result, NoHeroSlot);
}

TEST_F(HeroShop, SellsSlotsUpToTheirLimits) {
  Edit([](Account& account) {
    account.wallet.jewels = 1100;
    account.heroes.waitSlots = Constant::MaxHeroTeam - 1;
  });
  // The five slots cost 50, 100, 200, 300 and 400 jewels, 1050 in all. The limit is then reported
  // ahead of the short wallet, and the last 50 cover the one waiting slot still to be had.
  for (const int left : {1050, 950, 750, 450, 50})
    EXPECT_EQ(Ask<ResponseBuyHeroSlotT>(RequestBuyHeroSlotT{}).RemainJewel, left);
  EXPECT_EQ(Ask<ResponseBuyHeroSlotT>(RequestBuyHeroSlotT{}).Result, MaxSlot);
  EXPECT_EQ(Ask<ResponseBuyHeroWaitSlotT>(RequestBuyHeroWaitSlotT{}).WaitSlotAmonut, Constant::MaxHeroTeam);
  EXPECT_EQ(Ask<ResponseBuyHeroWaitSlotT>(RequestBuyHeroWaitSlotT{}).Result, MaxSlot);
}

TEST_F(HeroShop, KeepsSquadsWithinTheirSlotsAndNeverEmptiesOne) {
  Edit([](Account& account) { account.heroes.deckSlots = 2; });
  EXPECT_EQ(Move(1, Uid(0), 1), Success);
  // Adding a hero twice succeeds but does not store it twice: the removal below still finds a
  // single hero in the squad.
  EXPECT_EQ(Move(1, Uid(0), 1), Success);
  EXPECT_EQ(Move(1, Uid(0), 0), NotAllowEmptySquad);
  EXPECT_EQ(Move(1, Uid(1), 1), Success);
  EXPECT_EQ(Move(1, Uid(2), 1), NoHeroSlot);
  EXPECT_EQ(Move(3, Uid(2), 1), InvalidSquadNum);
  EXPECT_EQ(Move(1, -1, 1), InvalidHeroUID);
  EXPECT_EQ(Move(1, Uid(0), 0), Success);
  EXPECT_EQ(Stored().heroes.squads[1], std::vector{Uid(1)});
  // The first squad keeps its three heroes although the limit was lowered to two, and its members
  // may serve in the second squad as well.
  EXPECT_EQ(Stored().heroes.squads[0].size(), 3u);
}

TEST_F(HeroShop, GoldLevelsOnlyRiseAndStopAtTheCap) {
  const auto raise = [&](int level) {
    return Ask<ResponseReinforceHeroFromGoldT>(RequestReinforceHeroFromGoldT{.HeroUID = Uid(0), .Level = level});
  };
  EXPECT_EQ(raise(1200).Level, 1200);
  // A lower level is answered with the one already reached and is not an error.
  EXPECT_EQ(raise(50).Level, 1200);
  EXPECT_EQ(raise(1201).Result, WrongEnchantLevel);
}

TEST_F(ServerTest, StagesPayTheMedalsThatTheirCardsPromise) {
  DBMgr tables;
  tables.LoadDataBase();
  int total = 0;
  for (const DBCardGet& card : tables.GetAll<DBCardGet>()) {
    if (card.Type != 0) continue;
    // The answer gives the medals held in total, so the expected figure is the sum of all cards so
    // far.
    total += card.Value;
    EXPECT_EQ(Ask<ResponseRewardMedalT>(RequestRewardMedalT{.Stage = card.Stage}).RemainMedal, std::to_string(total));
  }
  // Fails if no card matched, in which case the loop would have checked nothing.
  EXPECT_GT(total, 0);
}

}  // namespace
}  // namespace server
