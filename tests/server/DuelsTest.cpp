/*
 * Plays the duel requests against a server with a settable clock: searching for an opponent,
 * reporting the result, settling a season, collecting for defences and reading rankings. A search
 * spends a ticket and opens a duel, and a report closes it, so the two have to come in that order.
 * Tests prepare the account with Edit and read it back with Stored.
 */
#include <set>

#include "base/Numbers.h"
#include "data/Nickname.h"
#include "server/features/Rivals.h"
#include "support/ServerTest.h"

namespace server {
namespace {

class Duels : public ServerTest {
 protected:
  ResponsePvpInfoT Info() { return Ask<ResponsePvpInfoT>(RequestPvpInfoT{}); }
  ResponsePvpStartT Search() { return Ask<ResponsePvpStartT>(RequestPvpStartT{}); }
  ResponsePvpResultT Report(bool won) { return Ask<ResponsePvpResultT>(RequestPvpResultT{.Win = won}); }

  // The info request comes after the edit, so the server has already handled the account with this
  // score when a test starts searching.
  void EnterWith(int score) {
    Edit([&](Account& account) { account.duel.score = score; });
    Info();
  }
};

TEST_F(Duels, EachTicketBuysOneResult) {
  EnterWith(300);
  EXPECT_EQ(Report(true).Result, PacketResult::PvpNotFoundState);

  const ResponsePvpStartT start = Search();
  // Four tickets remain of five. The searches below use up the rest: one for the next opponent and
  // three that are abandoned, so the sixth search finds none.
  EXPECT_EQ(start.Own.at(0)->Count, 4);
  EXPECT_EQ(start.HeroArray.size(), 3u);
  EXPECT_EQ(start.MagicArray.size(), 3u);
  const ResponsePvpResultT won = Report(true);
  EXPECT_NEAR(won.RemainScore, 340, 15);
  EXPECT_EQ(won.RemainJewel, 5);
  EXPECT_EQ(won.RemainCourage, 30);
  EXPECT_EQ(Report(true).Result, PacketResult::PvpNotFoundState);

  EXPECT_NE(Search().Nick, start.Nick);
  for (int abandoned = 0; abandoned < 3; ++abandoned) Search();
  EXPECT_EQ(Search().Result, PacketResult::PvpIsEmptyKey);
  // The latest search can still be reported after the refused one. The loss takes 40 from the
  // score the win left, which shows that abandoning the earlier duels cost no points.
  EXPECT_EQ(Report(false).RemainScore, won.RemainScore - 40);
}

TEST_F(Duels, ASeasonIsSettledForAnHourAndPaysOnce) {
  EnterWith(9000);
  const DateTime end(Info().SeasonEndTime);
  EXPECT_EQ(end, DateTime(2026, 3, 9, 4));
  Search();
  Report(false);

  // Season times are in the game's clock, nine hours ahead of UTC. The end at 04:00 is 19:00 UTC
  // the day before, so this is 04:59 game time, the last minute of the settling hour.
  utcNow = end.AddHours(-9).AddMinutes(59);
  EXPECT_EQ(Info().Result, PacketResult::PvpCalculate);
  EXPECT_EQ(Info().SeasonEndTime, end.Ticks());

  // At 05:00 the settling is over, and the first info request carries the season's reward and the
  // new score. The next request has no season, so the reward is handed out once.
  utcNow = utcNow.AddMinutes(1);
  const ResponsePvpInfoT info = Info();
  ASSERT_TRUE(info.Season);
  EXPECT_EQ(info.Season->Rank, 1);
  EXPECT_EQ(info.Season->RankRewardJewel, 150);
  EXPECT_EQ(info.Season->RemainJewel, 750);
  EXPECT_EQ(info.Season->RemainCourage, 3000);
  EXPECT_EQ(info.Score, 5000);
  EXPECT_EQ(Stored().rewards.mail.back().value, 3);

  EXPECT_FALSE(Info().Season);
  utcNow = utcNow.AddDays(7);
  EXPECT_FALSE(Info().Season) << "nothing was fought in that one";
}

TEST_F(Duels, DefencesPayOnce) {
  const int rival = Rival::All().front().Pk();
  Edit([&](Account& account) {
    // The last two figures of a record are its change of score and its courage. The sums are 3 - 2
    // = 1 and 5 + 0 = 5, and the second visit must answer the same totals because the records have
    // been paid.
    account.duel.records = {{rival, DuelOutcome::DefenceWon, {}, 3, 5}, {rival, DuelOutcome::DefenceLost, {}, -2, 0}};
  });
  for (int visit = 0; visit < 2; ++visit) {
    const auto answer = Ask<ResponsePvpRecordRewardT>(RequestPvpRecordRewardT{});
    EXPECT_EQ(answer.RemainScore, 1);
    EXPECT_EQ(answer.RemainCourage, 5);
  }
}

TEST_F(Duels, RivalsHaveLawfulNamesThatNobodyShares) {
  Account player;
  // The player takes the very name the first rival would bear, so that rival has to switch to
  // another one. The set starts with the player's name, and an insertion that fails reveals a
  // clash with the player or with an earlier rival.
  player.profile.nickname = Rival::All().front().Nickname(player);
  std::set names = {player.profile.nickname};
  for (const Rival& rival : Rival::All()) {
    const std::string name = rival.Nickname(player);
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_TRUE(Nickname::Weight(name) <= Nickname::kMaxWeight && Nickname::HasOnlyAllowedCharacters(name)) << name;
  }
}

TEST_F(Duels, RankingsAreSortedAndEveryRowHasDetails) {
  for (const RankingType type : EnumValuesRankingType()) {
    const auto answer = Ask<ResponseRankingT>(RequestRankingT{._RankingType = type});
    const bool top = type == RankingType::Stage_Top20 || type == RankingType::Medal_Top20;
    if (top) {
      EXPECT_EQ(answer.RankingSet.size(), 20u);
    } else {
      EXPECT_EQ(answer.RankingSet.at(answer.MyRankIndex)->Nickname, Stored().profile.nickname);
    }
    // Scores travel as text, where "9" would sort above "10", so they are parsed before being
    // compared from highest to lowest.
    EXPECT_TRUE(std::ranges::is_sorted(answer.RankingSet, std::greater{},
                                       [](const auto& row) { return BigInteger::Parse(row->Score).value(); }));
    for (const auto& row : answer.RankingSet) {
      // The UID of a row must work as the key of a detail request, for rivals as well as for the
      // player.
      const int heroes = Count(Ask<ResponseUserDetailT>(RequestUserDetailT{.AccPK = row->UID}).HeroArray);
      EXPECT_TRUE(heroes >= 1 && heroes <= 12) << row->Nickname;
    }
  }
  EXPECT_NE(Ask<ResponseUserDetailT>(RequestUserDetailT{.AccPK = -7}).Result, PacketResult::Success);
}

}  // namespace
}  // namespace server
