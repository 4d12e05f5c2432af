/*
 * Sends tutorial steps to the server and compares each answer with what was stored, because the
 * two may differ: an answer echoes the step sent, while the snapshot holds the progress kept. Done
 * makes one request and returns its answer; Jewels reads the saved wallet. Steps within a test
 * build on one account, so their order matters.
 */
#include "support/ServerTest.h"

namespace server {
namespace {

class TutorialTest : public ServerTest {
 protected:
  ResponseTutorialDoneT Done(int step) {
    return Ask<ResponseTutorialDoneT>(RequestTutorialDoneT{.TutorialDone = static_cast<uint8_t>(step)});
  }

  int Jewels() { return Stored().wallet.jewels.ToInt(); }
};

TEST_F(TutorialTest, ANewAccountStartsWithTheOpeningAndTheGoldOfItsLessons) {
  const ResponseUserInfoT snapshot = Snapshot();
  EXPECT_EQ(snapshot.TutorialDone, 0);
  EXPECT_EQ(Stored().stage.gold, 45);
}

TEST_F(TutorialTest, StepsAreStoredAndEchoedAndOnlyGoForward) {
  struct Case {
    int sent;
    int stored;
  };
  // Each pair starts from the one before: sending 1 after 2 leaves 2 stored, and 5 may follow 3
  // directly.
  for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{2, 2}, Case{1, 2}, Case{3, 3}, Case{5, 5}, Case{4, 5}}) {
    const ResponseTutorialDoneT answer = Done(c.sent);
    EXPECT_EQ(answer.Result, PacketResult::Success) << c.sent;
    EXPECT_EQ(answer.TutorialDone, c.sent);
    EXPECT_EQ(answer.Hero, nullptr);
    EXPECT_EQ(Snapshot().TutorialDone, c.stored) << c.sent;
  }
}

TEST_F(TutorialTest, TheRewardIsPaidOnceAtStepFour) {
  const int before = Jewels();
  for (int step : {1, 2, 3}) EXPECT_EQ(Done(step).RemainJewel, before);
  const ResponseTutorialDoneT paid = Done(4);
  EXPECT_GT(paid.RemainJewel, before);
  EXPECT_EQ(paid.RemainJewel, Jewels());
  EXPECT_EQ(Done(4).RemainJewel, paid.RemainJewel);
  EXPECT_EQ(Done(101).RemainJewel, paid.RemainJewel);
  EXPECT_EQ(Jewels(), paid.RemainJewel);
  EXPECT_EQ(Done(4).Hero, nullptr);
}

TEST_F(TutorialTest, ASkipLeavesTheOpeningBehindWithoutPaying) {
  const int before = Jewels();
  const ResponseTutorialDoneT answer = Done(101);
  EXPECT_EQ(answer.TutorialDone, 101);
  EXPECT_EQ(answer.RemainJewel, before);
  // The skip is stored as 4, the step that carries the reward, and not as 101.
  EXPECT_EQ(Snapshot().TutorialDone, 4);
  // The reward of the lesson that was skipped is not paid later either.
  EXPECT_EQ(Done(4).RemainJewel, before);
}

TEST_F(TutorialTest, AStepThatDoesNotExistIsRefusedAndChangesNothing) {
  Done(2);
  // These border the accepted values 1 to 5 and 101; 255 is the largest a uint8_t holds.
  for (int step : {0, 6, 100, 102, 255}) {
    EXPECT_EQ(Done(step).Result, PacketResult::UnknownError) << step;
    EXPECT_EQ(Snapshot().TutorialDone, 2) << step;
  }
}

TEST_F(TutorialTest, ALoggedStepIsNeverAnsweredAndStoresNothing) {
  // Taken as a skip, 101 would have stored 4.
  Send(RequestTutorialLoggingT{.State = 101});
  EXPECT_TRUE(replies.empty());
  EXPECT_EQ(Snapshot().TutorialDone, 0);
}

}  // namespace
}  // namespace server
