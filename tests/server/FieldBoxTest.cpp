#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

class FieldBoxes : public ServerTest {
 protected:
  void Reach(int stage) { Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = stage, .Gold = "100"}); }

  PacketResult OpenVideoBox() { return Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 2}).Result; }
  PacketResult TapBox() {
    return Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 1, .NowGold = "100", .PlusGold = "30"}).Result;
  }
};

TEST_F(FieldBoxes, ATappedBoxAnswersAGainOfGoldOrTheJewelTotal) {
  int goldBoxes = 0;
  for (int box = 0; box < 50; ++box) {
    Reach(box + 2);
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
  Reach(2);
  for (const RequestOpenChestBoxT& request : {RequestOpenChestBoxT{.Type = 1},
                                              {.Type = 1, .NowGold = "5", .PlusGold = "0"},
                                              {.Type = 3, .NowGold = "5", .PlusGold = "9"}}) {
    EXPECT_EQ(Ask<ResponseOpenChestBoxT>(request).Result, PacketResult::UnknownError);
  }
  EXPECT_EQ(TapBox(), PacketResult::Success);
}

// As the client counts: one box for each stage above the last one cleared or opened, until a rebirth starts over.
TEST_F(FieldBoxes, EachBoxThatAStageOffersIsPaidOnce) {
  EXPECT_EQ(OpenVideoBox(), PacketResult::Success);
  for (int again = 0; again < 3; ++again) {
    EXPECT_EQ(OpenVideoBox(), PacketResult::AlreadyRewarded);
    EXPECT_EQ(TapBox(), PacketResult::AlreadyRewarded);
  }
  EXPECT_EQ(Stored().wallet.jewels, 20);

  // The box of stage 2 was tapped for a video that ends only on stage 3, which has a box of its own.
  Reach(2);
  Reach(3);
  EXPECT_EQ(OpenVideoBox(), PacketResult::Success);
  EXPECT_EQ(TapBox(), PacketResult::Success);
  EXPECT_EQ(OpenVideoBox(), PacketResult::AlreadyRewarded);

  // A stage that was passed by offers its box when a loss leads back to it; one that was cleared does not.
  Reach(6);
  Reach(5);
  EXPECT_EQ(TapBox(), PacketResult::Success);
  Reach(4);
  Reach(5);
  EXPECT_EQ(TapBox(), PacketResult::AlreadyRewarded);

  Reach(30);
  ASSERT_EQ(Ask<ResponseRevivalT>(RequestRevivalT{.Stage = 30}).Result, PacketResult::Success);
  EXPECT_EQ(OpenVideoBox(), PacketResult::Success);
  EXPECT_EQ(OpenVideoBox(), PacketResult::AlreadyRewarded);
}

// A video that ends after a loss pays the box of the stage that was lost, and that stage offers no other: not when it
// is reached and lost again, nor when it is tapped.
TEST_F(FieldBoxes, ABoxLeftBehindIsPaidOnceHoweverOftenItsStageIsLeft) {
  const auto loseWatchAndWin = [this](int stage) {
    Reach(stage - 1);
    const PacketResult result = OpenVideoBox();
    Reach(stage);
    return result;
  };
  Reach(3);
  Reach(4);
  EXPECT_EQ(loseWatchAndWin(4), PacketResult::Success);
  for (int again = 0; again < 3; ++again) EXPECT_EQ(loseWatchAndWin(4), PacketResult::AlreadyRewarded) << again;
  EXPECT_EQ(TapBox(), PacketResult::AlreadyRewarded);
  EXPECT_EQ(Stored().wallet.jewels, 20);

  // Stage 5 was passed by, so a video after the loss pays its box; the one that stage 6 left behind is paid once too.
  Reach(6);
  EXPECT_EQ(loseWatchAndWin(6), PacketResult::Success);
  EXPECT_EQ(loseWatchAndWin(6), PacketResult::Success);
  EXPECT_EQ(loseWatchAndWin(6), PacketResult::AlreadyRewarded);
  EXPECT_EQ(Stored().wallet.jewels, 60);
}

}  // namespace
}  // namespace server
