/*
 * Checks what an account is given apart from play itself: letters, attendance prizes,
 * achievements, events and minigames. Tests put letters straight into the stored mailbox with Post
 * and open them through the server, which is also how they move achievement scores. Rules about
 * days and cool-downs are tried by moving utcNow, so the order of requests and steps in time
 * matters. Notices are read with Reply right after the request that brings them.
 */
#include "protocol/Rewards_generated.h"
#include "server/MessageBounds.h"
#include "support/ServerTest.h"

namespace server {
namespace {

class RewardsTest : public ServerTest {
 protected:
  // Takes the uid and stores the letter in one edit, so the raised uid counter is saved along with
  // it. The letter runs out two days after the current utcNow.
  int64_t Post(MatterType type, int64_t value) {
    int64_t uid = 0;
    Edit([&](Account& account) {
      uid = account.NextUid();
      account.rewards.mail.push_back({uid, 1, type, value, utcNow.AddDays(2)});
    });
    return uid;
  }

  ResponseOpenPostT Open(std::vector<int64_t> uids) {
    return Ask<ResponseOpenPostT>(RequestOpenPostT{.PostPK = std::move(uids)});
  }

  PacketResult Claim(int id) { return Ask<ResponseAchieveRewardT>(RequestAchieveRewardT{.AchieveID = id}).Result; }

  ResponseRewardMiniGameT ClaimGame(int index, uint8_t grade = 0) {
    return Ask<ResponseRewardMiniGameT>(RequestRewardMiniGameT{.MiniGameIndex = index, .Grade = grade});
  }

  std::vector<EventSubType> RunningEvents() {
    // The login gives both the server's time and the list of events, so this must come before
    // Reply. An event counts from its start up to, but not including, its end.
    const DateTime now(LogIn(LoginType::General, guestId).ServerTime);
    const NotifyEvtListT notice = Reply<NotifyEvtListT>().value();
    std::vector<EventSubType> running;
    for (const auto& event : notice.Event) {
      if (event->EvtStartTime <= now.Ticks() && now.Ticks() < event->EvtEndTime) running.push_back(event->Type);
    }
    return running;
  }
};

TEST_F(RewardsTest, EveryKindOfLetterOpensOnce) {
  using enum MatterType;
  Edit([](Account& account) { account.wallet.jewels = 5; });
  const int64_t jewels = Post(Jewel, 100);
  // The braces fix the order of the Post calls, and the results below follow it. The jewel letter
  // is named twice, so nine uids give eight results.
  const std::vector uids = {jewels,
                            jewels,
                            Post(Coin, 1500),
                            Post(Medal, 7),
                            Post(Hero, 4),
                            Post(Hero_6GRandom, 1),
                            Post(Item_Artifact, 1),
                            Post(Item_Artifact, 1),
                            Post(HeroTransTicket2, 2)};
  const auto results = Open(uids).PostResult;
  const Account account = Stored();

  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0]->Value, 105);
  EXPECT_EQ(results[1]->Value, 1500);
  EXPECT_EQ(results[2]->RemainMedal, "7");
  EXPECT_EQ(results[3]->RandID, 4);
  EXPECT_EQ(results[4]->Value, account.heroes.owned.back().uid);
  EXPECT_EQ(results[4]->RandID, account.heroes.owned.back().id);
  // Two letters brought artifact 1, but the account holds it once.
  EXPECT_EQ(account.items.owned.size(), 1u);
  EXPECT_EQ(account.wallet.transcendTickets, 2);
  EXPECT_EQ(Open(uids).Result, PacketResult::InvalidPostID);
}

// The list names the oldest letters, and a request that names more than it does is refused, though it names a letter.
// However often it names one, that is opened once.
TEST_F(RewardsTest, APostListNoLongerThanAMailboxHolds) {
  const int64_t oldest = Post(MatterType::Jewel, 10);
  Edit([&](Account& account) {
    // Together with the oldest, the mailbox now holds one letter more than the list may name.
    for (size_t letter = 0; letter < kMostLetters; ++letter) {
      account.rewards.mail.push_back({account.NextUid(), 1, MatterType::Jewel, 10, utcNow.AddDays(2)});
    }
  });
  const ResponsePostListT listed = Ask<ResponsePostListT>(RequestPostListT{});
  ASSERT_EQ(listed.PostList.size(), kMostLetters);
  EXPECT_EQ(listed.PostList[0]->UID, oldest);
  EXPECT_EQ(Open(std::vector<int64_t>(kMostLetters + 1, oldest)).Result, PacketResult::InvalidPostID);
  EXPECT_EQ(Open(std::vector<int64_t>(kMostLetters, oldest)).PostResult.size(), 1u);
}

TEST_F(RewardsTest, ALetterWaitsForRoomUntilItExpires) {
  // The three heroes of a new account fill these slots.
  Edit([](Account& account) { account.heroes.waitSlots = 3; });
  const int64_t ticket = Post(MatterType::Hero_Random, 1);
  // The hero letter is passed over without spoiling the request: the courage is paid, and the
  // ticket stays in the mailbox. Asked for alone, it is refused with the reason.
  EXPECT_EQ(Open({ticket, Post(MatterType::Courage, 5)}).PostResult.size(), 1u);
  EXPECT_EQ(Open({ticket}).Result, PacketResult::NoHeroSlot);
  // This is the very moment at which the letter runs out, and it counts as expired.
  utcNow = utcNow.AddDays(2);
  EXPECT_EQ(Open({ticket}).Result, PacketResult::InvalidPostID);
}

TEST_F(RewardsTest, AttendanceMailsOnePrizeADayAndStartsOver) {
  for (int day = 0; day < 21; ++day) {
    // The count runs from 1 to 20, and the twenty-first day gives 1 again.
    EXPECT_EQ(Snapshot().AttendEx->Count, day % 20 + 1);
    EXPECT_EQ(Reply<NotifyAttendExT>().value().Count, day % 20 + 1);
    // A second visit on the same day must not count or mail again.
    Snapshot();
    EXPECT_FALSE(Reply<NotifyAttendExT>());
    // Noon to the server's next midnight, and from there on by whole days.
    utcNow = utcNow.AddHours(day == 0 ? 12 : 24);
  }
  EXPECT_EQ(Stored().rewards.mail.size(), 21u);
}

TEST_F(RewardsTest, StepsOfAChainPayInOrderAndOnce) {
  constexpr int kFirstMedalStep = 132;
  EXPECT_EQ(Claim(kFirstMedalStep), PacketResult::InvalidAchieve);
  Open({Post(MatterType::Medal, 600'000'000'000)});
  // The score stops at the largest 32-bit number instead of wrapping: 600,000,000,000 medals are
  // told as 2,147,483,647.
  EXPECT_EQ(Reply<NotifyAchieveUpdateT>().value().Updated.at(0)->Score, INT32_MAX);
  // The score is high enough for both steps, so this refusal is about their order.
  EXPECT_EQ(Claim(kFirstMedalStep + 1), PacketResult::InvalidAchieve);
  EXPECT_EQ(Claim(kFirstMedalStep), PacketResult::Success);
  EXPECT_EQ(Claim(kFirstMedalStep), PacketResult::AlreadyRewarded);
  EXPECT_EQ(Claim(kFirstMedalStep + 1), PacketResult::Success);

  Open({Post(MatterType::Hero, 4)});
  EXPECT_EQ(Reply<NotifyAchieveUpdateT>().value().Updated.at(0)->Score, 4);
}

TEST_F(RewardsTest, ADailyQuestPaysOnceADay) {
  constexpr int kGetAnArtifact = 6;
  // The second day needs another artifact, because one that is owned already adds nothing.
  for (const int artifact : {1, 2}) {
    EXPECT_EQ(Claim(kGetAnArtifact), PacketResult::DoneAchieveFirst);
    Open({Post(MatterType::Item_Artifact, artifact)});
    EXPECT_EQ(Claim(kGetAnArtifact), PacketResult::Success);
    EXPECT_EQ(Claim(kGetAnArtifact), PacketResult::AlreadyRewarded);
    // From noon to midnight on the first round, which begins a new day for the quest.
    utcNow = utcNow.AddHours(12);
  }
  EXPECT_EQ(Stored().wallet.jewels, 60);
}

TEST_F(RewardsTest, TheWeekHoldsEveryEventAndMondayNone) {
  EXPECT_TRUE(RunningEvents().empty());
  std::set<EventSubType> seen;
  // 42 steps of four hours cover the seven days, and the set keeps one entry for each type however
  // often it is met.
  for (int hour = 0; hour < 7 * 24; hour += 4) {
    utcNow = utcNow.AddHours(4);
    for (const EventSubType type : RunningEvents()) seen.insert(type);
  }
  EXPECT_EQ(seen.size(), 5u);

  utcNow = utcNow.AddDays(2);
  // No login comes between, so it is the snapshot that brings the changed list, and the next one
  // does not repeat it.
  Snapshot();
  EXPECT_TRUE(Reply<NotifyEvtListT>());
  Snapshot();
  EXPECT_FALSE(Reply<NotifyEvtListT>());
}

TEST_F(RewardsTest, MinigamesPayOnceForEachCoolDown) {
  EXPECT_EQ(ClaimGame(4).Result, PacketResult::Mini4InfoFirst);
  const auto series = [this] {
    const auto answer = Ask<ResponseMiniGame4T>(RequestMiniGame4T{});
    return std::tuple(answer.JewelReward, answer.Game1Result, answer.Game2Result, answer.Game3Result);
  };
  const auto first = series();
  // The series stays as drawn until it is claimed, so asking again cannot fetch a better one.
  for (int again = 0; again < 5; ++again) EXPECT_EQ(series(), first);
  EXPECT_EQ(ClaimGame(4).RewardValue, std::get<0>(first));
  // Without a new series the claim would be refused with Mini4InfoFirst, and the cool-down would
  // go untested.
  series();
  EXPECT_EQ(ClaimGame(4).Result, PacketResult::InvalidMinigameTime);

  EXPECT_EQ(ClaimGame(5).Result, PacketResult::InvalidMinigame);
  EXPECT_EQ(ClaimGame(3, 4).Result, PacketResult::InvalidGrade);
  EXPECT_EQ(ClaimGame(3, 1).Result, PacketResult::Success);
  // Three hours are enough for game 4 but not for game 3, which pays again after eight.
  utcNow = utcNow.AddHours(3);
  EXPECT_EQ(ClaimGame(4).Result, PacketResult::Success);
  EXPECT_EQ(ClaimGame(3, 1).Result, PacketResult::InvalidMinigameTime);
  utcNow = utcNow.AddHours(5);
  EXPECT_EQ(ClaimGame(3, 3).Result, PacketResult::Success);
}

}  // namespace
}  // namespace server
