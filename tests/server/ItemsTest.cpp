/*
 * Checks the rules for artifacts by sending requests to a game server and reading its answers: the
 * market, raising, recovery, sale and loadouts. The fixture fills the wallet; a test then puts
 * artifacts or offers straight into the stored account with Edit and talks to the server through
 * the small helpers. The helpers for a single artifact name it by a fixed uid, so a test has to
 * own it under that uid first. Time passes when a test moves utcNow.
 */
#include "protocol/Items_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

// Of grade 3, and priced at 270 fire and wind stones, in that order.
constexpr int kTestTube = 15;
// The fixture sets lastUid to this as well, so an artifact placed under it by hand shares its uid
// with none that the account hands out later.
constexpr int kUid = 50;

class ItemsTest : public ServerTest {
 protected:
  ItemsTest() {
    Edit([](Account& account) {
      account.lastUid = kUid;
      account.wallet.jewels = 100;
      account.wallet.courage = 1000;
      account.wallet.fire = 50'000;
      account.wallet.wind = 40'000;
    });
  }

  // Replaces the whole list of artifacts, so a second call within a test starts again at the given
  // level.
  void OwnTestTube(int level) {
    Edit([level](Account& account) { account.items.owned = {{.uid = kUid, .id = kTestTube, .level = level}}; });
  }
  auto Shake(bool isFree) {
    return Ask<ResponseShakeItemMarketT>(
        RequestShakeItemMarketT{.Category = MatterType::Item_Artifact, .FreeShake = isFree});
  }
  auto Buy(int id) { return Ask<ResponseBuyItemInMarketT>(RequestBuyItemInMarketT{.ItemID = id}); }
  auto Reinforce(uint8_t level) {
    return Ask<ResponseReinforceItemT>(RequestReinforceItemT{.ItemUid = kUid, .Level = level});
  }
  auto Transcend() { return Ask<ResponseTransItemT>(RequestTransItemT{.ItemUID = kUid}); }
  auto Recover() { return Ask<ResponseRecoverItemT>(RequestRecoverItemT{.ItemUid = kUid}); }
  auto Sell() { return Ask<ResponseSellItemT>(RequestSellItemT{.ItemUid = kUid}); }
  PacketResult Move(uint8_t deck, uint8_t use) {
    return Ask<ResponseChangeItemSlotT>(RequestChangeItemSlotT{.ItemUID = kUid, .Deck = deck, .Use = use}).Result;
  }
};

TEST_F(ItemsTest, TheMarketOffersNothingOwnedAndIsFreeOnceAnHour) {
  Edit([](Account& account) {
    // With 3 to 54 owned, an offer above 2 would be an artifact that the account has already.
    for (int id = 3; id <= 54; ++id) account.items.owned.push_back({.uid = 100 + id, .id = id});
  });
  EXPECT_EQ(std::ranges::max(Shake(true).MarketInfo), 2);
  utcNow = utcNow.AddSeconds(3599);
  EXPECT_EQ(Shake(true).Result, ShakeTimeError);
  utcNow = utcNow.AddSeconds(1);
  EXPECT_EQ(Shake(true).RemainJewel, 100);
  EXPECT_EQ(Shake(false).MarketInfo.size(), 2u);
  // The 100 jewels pay for one shake but not for two.
  EXPECT_EQ(Shake(false).Result, NoJewel);
}

TEST_F(ItemsTest, AnOfferIsBoughtOnceWithBothStonesAndRoomInEveryLoadout) {
  Edit([](Account& account) { account.items.offers = {kTestTube, 16, 19}; });
  EXPECT_EQ(Buy(17).Result, NotForSale);
  // 19 is among the offers, so what refuses it is its price, not the market.
  EXPECT_EQ(Buy(19).Result, NoIngredient);
  const auto bought = Buy(kTestTube);
  EXPECT_EQ(std::pair(bought.RemainCost1, bought.RemainCost2), std::pair(49'730L, 39'730L));
  EXPECT_EQ(Buy(kTestTube).Result, NotForSale);

  Edit([](Account& account) {
    // The artifact just bought fills the one storage slot although the first loadout holds it: use
    // in a single loadout frees no room.
    account.items.storageSlots = 1;
    account.items.loadouts[0] = {account.items.owned[0].uid};
  });
  EXPECT_EQ(Buy(16).Result, NoItemSlot);
  EXPECT_EQ(Ask<ResponseBuyItemWaitSlotT>(RequestBuyItemWaitSlotT{}).RemainJewel, 50);
  EXPECT_EQ(Buy(16).Result, Success);
}

TEST_F(ItemsTest, ALevelThatIsNamedTwiceIsPaidOnce) {
  OwnTestTube(0);
  EXPECT_EQ(Reinforce(2).Result, WrongEnchantLevel);
  EXPECT_EQ(Reinforce(1).RemainCost1, 50'000 - 54);
  // The first call took 54 of each stone. The repeat is answered with level 1 and wind still at
  // 39,946, not with an error or a second charge.
  const auto again = Reinforce(1);
  EXPECT_EQ(again.Reward->Level, 1);
  EXPECT_EQ(again.RemainCost2Type, MatterType::Wind);
  EXPECT_EQ(again.RemainCost2, 40'000 - 54);
}

TEST_F(ItemsTest, RecoveryReturnsAllThatWasPaid) {
  OwnTestTube(0);
  EXPECT_EQ(Recover().Result, AlreadyRecovered);
  EXPECT_EQ(Transcend().Result, LowLevel);
  for (uint8_t level = 1; level <= 20; ++level) Reinforce(level);
  EXPECT_EQ(Reinforce(21).Result, MaxLevel);
  // The three steps cost 150, 300 and 450 courage; the 100 left are too few for a fourth.
  for (const int courage : {850, 550, 100}) EXPECT_EQ(Transcend().RemainCourage, courage);
  EXPECT_EQ(Transcend().Result, NoCourage);
  EXPECT_EQ(Sell().Result, RecoverFirst_Item);

  const auto back = Recover();
  // Recovery itself takes the 100 jewels, while the 900 courage and both kinds of stone come back
  // whole.
  EXPECT_EQ(std::tuple(back.RemainJewel, back.RemainCourage, back.RemainMoney1, back.RemainMoney2),
            std::tuple(0, 1000, 50'000, 40'000));
  EXPECT_EQ(Stored().items.owned[0].level, 0);

  OwnTestTube(25);
  EXPECT_EQ(Transcend().Result, MaxLevel);
}

TEST_F(ItemsTest, AnArtifactJoinsSeveralLoadoutsAndLeavesAllWhenSold) {
  OwnTestTube(5);
  EXPECT_EQ(Move(3, 1), InvalidItemDeck);
  EXPECT_EQ(Move(0, 0), AlreadyWaitingItem);
  EXPECT_EQ(Move(0, 1), Success);
  EXPECT_EQ(Move(0, 1), AlreadyUsingItem);
  EXPECT_EQ(Move(2, 1), Success);
  // The sale brings 270 wind stones, as many as the artifact costs in the market.
  EXPECT_EQ(Sell().RemainCost2, 40'270);
  EXPECT_EQ(Sell().Result, InvalidItemUID);
  EXPECT_EQ(Stored().items.loadouts, ItemState().loadouts);
}

}  // namespace
}  // namespace server
