/*
 * Sends purchases as request messages and checks both the answers and the account that the server
 * stores after them. The fixture's helpers put one request together and return its reply, while
 * the jewel balance is written straight into the stored account. The steps of a test build on one
 * another, because purchases, balances and the moved clock carry over to the next request.
 */
#include <set>

#include "protocol/Shop_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

class ShopRules : public ServerTest {
 protected:
  ResponseBuyBuffT Buff(int row) { return Ask<ResponseBuyBuffT>(RequestBuyBuffT{.BuffID = row}); }
  ResponseBuyInJewelShopT Buy(int row) { return Ask<ResponseBuyInJewelShopT>(RequestBuyInJewelShopT{.ShopID = row}); }

  ResponseBuyInCourageShopT Draw(uint8_t kind, MatterType currency) {
    return Ask<ResponseBuyInCourageShopT>(RequestBuyInCourageShopT{.Type = currency, .ShopType = kind});
  }

  void HaveJewels(int jewels) {
    Edit([=](Account& account) { account.wallet.jewels = jewels; });
  }
};

TEST_F(ShopRules, BuffsGrowDearerUpToTheirCap) {
  HaveJewels(2200);
  // The prices paid are 200, 200, 400, 600 and 800, which add up to the 2200 given. The next
  // request then meets the cap with an empty purse, so the cap has to be checked before the price.
  for (const int left : {2000, 1800, 1400, 800, 0}) EXPECT_EQ(Buff(12).RemainJewel, left);
  EXPECT_EQ(Buff(12).Result, MaxLevel);
  EXPECT_EQ(Buff(1).Result, NoJewel);
  EXPECT_EQ(Buff(11).Result, InvalidShopID);

  // 300 and then 900 medals are paid, and the 2699 left do not cover the third level.
  Edit([](Account& account) { account.wallet.medals = 3899; });
  EXPECT_EQ(Buff(99).RemainMedal, "3599");
  EXPECT_EQ(Buff(99).RemainMedal, "2699");
  EXPECT_EQ(Buff(99).Result, NoMedal);
  // Asked twice, so that miles credited again for the same 2200 jewels would show: both answers
  // must be 88.
  EXPECT_EQ(Snapshot().Miles, 2200 / 25);
  EXPECT_EQ(Snapshot().Miles, 2200 / 25);
}

TEST_F(ShopRules, OnlyWhatIsOnTheShelfIsSold) {
  HaveJewels(100000);
  for (const int row : {1, 2, 9, 15}) EXPECT_EQ(Buy(row).Result, NotForSale) << row;
  EXPECT_EQ(Buy(1000).Result, InvalidShopID);
  EXPECT_EQ(Ask<ResponseSpendJewelT>(RequestSpendJewelT{.SpendType = 4, .UpdateGold = "x"}).Result, UnknownError);
  EXPECT_EQ(Stored().wallet.jewels, 100000);

  // Counted before the purchase, since the package must add four letters and take one offer away.
  const size_t offers = Snapshot().LimitShop.size();
  const size_t letters = Stored().rewards.mail.size();
  EXPECT_EQ(Buy(53).ProductType, MatterType::Package);
  EXPECT_EQ(Reply<NotifyLimitShopBuyT>().value().ShopID, 53);
  EXPECT_EQ(Stored().rewards.mail.size(), letters + 4);
  EXPECT_EQ(Buy(53).Result, SoldOut);
  EXPECT_EQ(Snapshot().LimitShop.size(), offers - 1);

  EXPECT_EQ(Ask<ResponseFreeMovieT>(RequestFreeMovieT{.Id = 64}).StageMedal, 64);
  EXPECT_EQ(Ask<ResponseFreeMovieT>(RequestFreeMovieT{.Id = 64}).Result, AlreadyRewarded);
}

TEST_F(ShopRules, OneHeroDrawADayIsFree) {
  EXPECT_EQ(Draw(2, MatterType::None).Result, InvalidMatterType);
  EXPECT_EQ(Draw(3, MatterType::Jewel).Result, InvalidShopID);
  EXPECT_EQ(Draw(1, MatterType::None).Result, Success);
  EXPECT_EQ(Draw(1, MatterType::None).Result, AlreadyRewarded);

  // Tomorrow's, as a device in the earliest time zone asks for it.
  utcNow = utcNow.AddHours(7);
  EXPECT_EQ(Draw(1, MatterType::None).Result, Success);
  utcNow = utcNow.AddHours(12);
  EXPECT_EQ(Draw(1, MatterType::None).Result, AlreadyRewarded);
}

TEST_F(ShopRules, ArtifactsAreNeverDrawnTwiceAndAFullGaugeBlocks) {
  HaveJewels(1000000);
  // Room for 100 items, so that the loop ends for want of new artifacts and not of storage.
  Edit([](Account& account) { account.items.storageSlots = 100; });
  std::set<int> drawn;
  ResponseBuyInCourageShopT answer;
  while ((answer = Draw(0, MatterType::Jewel)).Result == Success) {
    ASSERT_TRUE(drawn.insert(answer.ProductID).second);
    if (answer.RemainCouragePoint < 300) continue;
    // At 300 points a draw is refused until the gauge is emptied. The refused draw must cost
    // nothing, as the sum below counts 2000 jewels for successful draws alone.
    EXPECT_EQ(Draw(0, MatterType::Jewel).Result, MaxCourage);
    EXPECT_EQ(Ask<ResponseBuyCouragePointT>(RequestBuyCouragePointT{}).RemainCouragePoint,
              answer.RemainCouragePoint - 300);
  }
  EXPECT_EQ(answer.Result, NoNewItem);
  EXPECT_GE(drawn.size(), 50u);
  EXPECT_EQ(Stored().wallet.jewels, 1000000 - 2000 * drawn.size());
  EXPECT_EQ(Ask<ResponseBuyCouragePointT>(RequestBuyCouragePointT{}).Result, NoCouragePoint);
}

}  // namespace
}  // namespace server
