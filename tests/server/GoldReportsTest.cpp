/*
 * Sends gold figures at and beyond the allowed bound through the stage, chest box and jewel
 * spending requests, and checks that a refused figure leaves the stored account as it was. Figures
 * already stored outside the bound are handled at login, which corrects both the answer and the
 * account.
 */
#include "protocol/Shop_generated.h"
#include "protocol/Stage_generated.h"
#include "server/Wallet.h"
#include "support/ServerTest.h"

namespace server {
namespace {

// The largest number the bound allows. The parentheses matter: with braces the two values would be
// taken as a list of characters instead of a count and a digit.
const std::string kMostGold(kMostGoldDigits, '9');

using GoldReports = ServerTest;

TEST_F(GoldReports, AFigureThatNoPlayReachesIsRefusedAndNothingChanges) {
  // ErrorAction stands for a readable number out of range, UnknownError for text that is no
  // number. The 1 followed by zeros is exactly one more than kMostGold.
  const struct {
    std::string gold;
    PacketResult result;
  } cases[] = {
      {"0", PacketResult::Success},
      {kMostGold, PacketResult::Success},
      {"-1", PacketResult::ErrorAction},
      {"1" + std::string(kMostGoldDigits, '0'), PacketResult::ErrorAction},
      {std::string(4 << 20, '7'), PacketResult::ErrorAction},
      {"12x", PacketResult::UnknownError},
      {"", PacketResult::UnknownError},
  };
  // Enough jewels that the spending request is not turned away for lack of them.
  Edit([](Account& account) { account.wallet.jewels = 1000; });
  for (const auto& [gold, result] : cases) {
    // Failure messages show at most 20 characters, since one of the figures has over four million
    // digits.
    const std::string shown = gold.substr(0, 20);
    // Read anew for each case, because an accepted report moves the account to the next stage.
    const int next = Stored().stage.current + 1;
    const std::function<PacketResult()> reports[] = {
        [&] { return Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = next, .Gold = gold}).Result; },
        [&] {
          return Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 1, .NowGold = gold, .PlusGold = "1"}).Result;
        },
        [&] {
          // NowGold is valid here, so the refusal can come only from PlusGold.
          return Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 1, .NowGold = "0", .PlusGold = gold}).Result;
        },
        [&] { return Ask<ResponseSpendJewelT>(RequestSpendJewelT{.SpendType = 4, .UpdateGold = gold}).Result; },
    };
    if (result == PacketResult::Success) {
      EXPECT_EQ(reports[0](), result) << shown;
      EXPECT_EQ(Stored().stage.gold.ToString(), gold);
      continue;
    }
    // One copy serves all the reports, so a change made by any of them shows up in the comparison
    // at the end.
    const Account before = Stored();
    for (const auto& report : reports) EXPECT_EQ(report(), result) << shown;
    // The game's reports without an answer: refused all the same, in silence.
    Send(NotifyC2SGold_StageT{.Stage = next, .Gold = gold});
    EXPECT_TRUE(replies.empty()) << shown;
    EXPECT_EQ(Stored().ToJson(), before.ToJson()) << shown;
  }
}

TEST_F(GoldReports, ABoxCannotLiftGoldBeyondTheBound) {
  Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = 2, .Gold = "1"});
  // Both figures pass on their own, but their sum has one digit too many. The stored gold must
  // stay at 1 and not move up to NowGold.
  const auto answer =
      Ask<ResponseOpenChestBoxT>(RequestOpenChestBoxT{.Type = 1, .NowGold = kMostGold, .PlusGold = "1"});
  EXPECT_EQ(answer.Result, PacketResult::ErrorAction);
  EXPECT_EQ(Stored().stage.gold, 1);
}

// Such a figure was taken once, and its account's answers outgrew what a connection may queue.
TEST_F(GoldReports, StoredGoldBeyondTheBoundComesDownToIt) {
  for (const std::string& stored : {std::string(50'000, '8'), std::string("-300")}) {
    // Edit writes straight to the account, past the checks that a request would meet.
    Edit([&](Account& account) { account.stage.gold = *BigInteger::Parse(stored); });
    const ResponseLoginT login = LogIn(LoginType::General, guestId);
    ASSERT_EQ(login.Result, PacketResult::Success);
    EXPECT_EQ(login.UserBaseInfo->Money->Gold, stored.starts_with('-') ? "0" : kMostGold);
    // The correction has to reach the store as well, not just the login answer.
    EXPECT_EQ(Stored().stage.gold.ToString(), login.UserBaseInfo->Money->Gold);
  }
}

}  // namespace
}  // namespace server
