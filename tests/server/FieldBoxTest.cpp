#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using FieldBoxes = ServerTest;

TEST_F(FieldBoxes, ATappedBoxAnswersAGainOfGoldOrTheJewelTotal) {
  int goldBoxes = 0;
  for (int box = 0; box < 50; ++box) {
    const BigInteger jewels = Stored().wallet.jewels;
    const auto answer =
        Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 1, .Fever = true, .NowGold = "100", .PlusGold = "30"});
    if (answer.Type == MatterType::Coin) {
      ++goldBoxes;
      EXPECT_EQ(answer.PlusGold, "60");
      EXPECT_EQ(Stored().stage.gold, 160);
    } else {
      EXPECT_GT(Stored().wallet.jewels, jewels);
      EXPECT_EQ(Stored().wallet.jewels, answer.RemainJewel);
    }
  }
  EXPECT_GT(goldBoxes, 30);
  EXPECT_LT(goldBoxes, 50);
}

TEST_F(FieldBoxes, OnlyAVideosBoxNeedsNoFigures) {
  EXPECT_EQ(Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 2}).RemainJewel, 20);
  for (const RequestOpenChestBoxT& request : {RequestOpenChestBoxT{.Type = 1},
                                              {.Type = 1, .NowGold = "5", .PlusGold = "-9"},
                                              {.Type = 3, .NowGold = "5", .PlusGold = "9"}}) {
    EXPECT_EQ(Ask<ResponseOpenChestBoxT>(request).Result, PacketResult::UnknownError);
  }
}

}  // namespace
}  // namespace server
