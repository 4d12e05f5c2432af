#include "protocol/Rewards_generated.h"
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using Jobs = ServerTest;
using Rebirth = ServerTest;

TEST_F(Jobs, LevelsAreStoredAsReported) {
  for (const auto& [id, level] : {std::pair{2, 1}, {2, 101}, {3, 0}, {999, 1}}) {
    const auto answer = Ask<ResponseAlbaLvUpdateT>(RequestAlbaLvUpdateT{.Id = id, .Level = level});
    EXPECT_EQ(answer.Result, id == 2 ? PacketResult::Success : PacketResult::InvalidIndex);
  }
  EXPECT_EQ(Stored().jobs.levels, (std::map<int, int>{{2, 101}}));
}

TEST_F(Jobs, AutomatingSkipsGapsAndChargesOnlyJewels) {
  const auto buy = [this](int id, MatterType type) {
    return Ask<ResponseAutoAlbaT>(RequestAutoAlbaT{.Id = id, .Type = type});
  };
  Edit([](Account& account) { account.wallet.jewels = 100; });
  EXPECT_EQ(buy(2, MatterType::Coin).RemainJewel, 100);
  EXPECT_EQ(buy(5, MatterType::Jewel).RemainJewel, 40);
  EXPECT_EQ(buy(5, MatterType::Coin).Result, PacketResult::AlreadySold);
  EXPECT_EQ(buy(6, MatterType::Jewel).Result, PacketResult::NoJewel);
  EXPECT_EQ(buy(6, MatterType::Medal).Result, PacketResult::InvalidMatterType);
  EXPECT_EQ(buy(999, MatterType::Coin).Result, PacketResult::InvalidIndex);
  EXPECT_EQ(Snapshot().AutoAlba, 6);
}

TEST_F(Rebirth, PaysBonusesAndStartsANewRun) {
  Edit([](Account& account) {
    account.wallet.jewels = 520;
    account.rebirth.level = 3;
    account.shop.buffLevels[1] = 3;
    account.stage = {.gold = 5000, .current = 50, .best = 280};
    account.heroes.owned[0].goldLevel = 40;
    account.jobs = {.levels = {{1, 9}}, .autoAlba = 4};
  });
  const auto answer = Ask<ResponseRevivalT>(RequestRevivalT{.UseJewel = true, .Stage = 50, .ItemPercent = 7});
  // 416, and of that 30, 15 and 7 percent, each rounded down; all doubled.
  EXPECT_EQ(answer.RemainMedal, std::to_string((416 + 124 + 62 + 29) * 2));
  EXPECT_EQ(answer.RemainJewel, 20);
  EXPECT_EQ(answer.Level, 3);
  EXPECT_EQ(answer.HighStage, 280);

  const Account account = Stored();
  EXPECT_EQ(account.stage.current, 1);
  EXPECT_EQ(account.stage.gold, 10);
  EXPECT_EQ(account.heroes.owned[0].goldLevel, 1);
  EXPECT_TRUE(account.jobs.levels.empty());
  EXPECT_EQ(account.jobs.autoAlba, 2);
  EXPECT_EQ(Ask<ResponseRevivalT>(RequestRevivalT{.Stage = 350}).Level, 4);
}

TEST_F(Rebirth, IsRefusedTooEarlyOrWithoutTheJewels) {
  EXPECT_EQ(Ask<ResponseRevivalT>(RequestRevivalT{.Stage = 29}).Result, PacketResult::InvalidRevivalStage);
  EXPECT_EQ(Ask<ResponseRevivalT>(RequestRevivalT{.UseJewel = true, .Stage = 30}).Result, PacketResult::NoJewel);
  EXPECT_EQ(Stored().rebirth.count, 0);
}

TEST_F(Rebirth, AChangeOfElementAlwaysBringsAnother) {
  Edit([](Account& account) { account.wallet.jewels = 1299; });
  for (int change = 0; change < 12; ++change) {
    const int before = Stored().rebirth.attribute;
    EXPECT_NE(Ask<ResponseChangeAttributeT>(RequestChangeAttributeT{}).Attribute, before);
  }
  EXPECT_EQ(Ask<ResponseChangeAttributeT>(RequestChangeAttributeT{}).Result, PacketResult::NoJewel);
}

}  // namespace
}  // namespace server
