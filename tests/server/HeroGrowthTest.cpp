/*
 * Covers what happens to owned heroes: medal levels and their refund, sale, evolution and
 * transcendence. Every test starts from the account that SetUp merges in, where the uid, kind,
 * levels and squad of a hero decide which rule it meets. Refusals go through ExpectRefused, which
 * also proves that the request changed nothing.
 */
#include "protocol/Heroes_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using enum PacketResult;

// Kind 103 evolves with one more of itself; kind 146 transcends with kinds 146, 35 and 8.
class HeroGrowthRules : public ServerTest {
 protected:
  // Hero 1 has levels and stands in two squads, hero 8 is alone in the third, and hero 5 carries a
  // medal level. Changing any of these, or the wallet, shifts the results expected below.
  void SetUp() override {
    Edit([](Account& account) {
      account.MergeJson(R"({
        "wallet": {"jewels": 6000, "medals": 1000000, "evolveTickets": 2, "transcendTickets": 5},
        "heroes": {
          "owned": [{"uid": 1, "id": 103, "goldLevel": 40, "medalLevel": 2}, {"uid": 2, "id": 146},
                    {"uid": 3, "id": 103}, {"uid": 4, "id": 103}, {"uid": 5, "id": 103, "medalLevel": 1},
                    {"uid": 6, "id": 146}, {"uid": 7, "id": 35}, {"uid": 8, "id": 8}],
          "squads": [[1, 2, 3], [4, 1], [8]]}})");
    });
  }

  // Response has to be named by the caller, while Request is deduced. Comparing the whole account
  // as JSON catches a cost or a lost hero that the result code would not show.
  template <class Response, class Request>
  void ExpectRefused(const Request& request, PacketResult result) {
    const std::string before = Stored().ToJson();
    EXPECT_EQ(Ask<Response>(request).Result, result);
    EXPECT_EQ(Stored().ToJson(), before);
  }

  // Level is the level to reach, not the number of steps to add.
  static RequestReinforceHeroT LevelTo(int level) {
    return {.HeroUID = 2, .Paytype = MatterType::Medal, .Level = level};
  }
};

TEST_F(HeroGrowthRules, MedalLevelsArePaidOnceAndRefundedOnce) {
  const auto raised = Ask<ResponseReinforceHeroT>(LevelTo(10));
  EXPECT_LT(Stored().wallet.medals, 1000000);
  // Asking again for level 10, or for a lower one, succeeds without paying, so a repeated request
  // is harmless.
  for (const int reached : {10, 4}) {
    const auto again = Ask<ResponseReinforceHeroT>(LevelTo(reached));
    EXPECT_EQ(std::tuple(again.Result, again.EnchantLevel, again.RemainMedal),
              std::tuple(Success, 10, raised.RemainMedal));
  }
  // 5000 is the highest level and merely too expensive; 5001 is refused for the level itself,
  // whatever the wallet holds.
  ExpectRefused<ResponseReinforceHeroT>(LevelTo(5000), NoMedal);
  ExpectRefused<ResponseReinforceHeroT>(LevelTo(5001), WrongEnchantLevel);

  const auto refund = Ask<ResponseRecoverHeroT>(RequestRecoverHeroT{.HeroPK = 2});
  // The refund costs 10 of the 6000 jewels and returns all medals.
  EXPECT_EQ(refund.RemainJewel, 5990);
  EXPECT_EQ(refund.RemainMedal, "1000000");
  ExpectRefused<ResponseRecoverHeroT>(RequestRecoverHeroT{.HeroPK = 2}, AlreadyRecovered);
}

TEST_F(HeroGrowthRules, ASaleNeedsARefundAndLeavesEverySquadAHero) {
  ExpectRefused<ResponseSellHeroT>(RequestSellHeroT{.HeroPK = 1}, RecoverFirst);
  ExpectRefused<ResponseSellHeroT>(RequestSellHeroT{.HeroPK = 8}, NotAllowEmptySquad);
  // Hero 5 can be sold at medal level 1, although the evolution test refuses the same hero as
  // material until it is refunded.
  EXPECT_EQ(Ask<ResponseSellHeroT>(RequestSellHeroT{.HeroPK = 5}).RemainCourage, 30);
  EXPECT_EQ(Ask<ResponseSellHeroT>(RequestSellHeroT{.HeroPK = 4}).RemainCourage, 60);
  // The sold hero 4 also left the second squad, which goes on with hero 1.
  EXPECT_EQ(Stored().heroes.squads[1], std::vector{1});
  ExpectRefused<ResponseSellHeroT>(RequestSellHeroT{.HeroPK = 4}, InvalidHeroUID);
}

TEST_F(HeroGrowthRules, AnEvolutionTakesExactlyItsRecipeOrItsTickets) {
  // Hero 1 cannot feed itself, hero 3 is of the right kind but stands in the first squad, hero 7
  // is of another kind, and hero 4 may not be counted twice.
  const std::pair<std::vector<int>, PacketResult> wrong[] = {{{}, NoIngredient},     {{1}, WrongIngredient},
                                                             {{3}, WrongIngredient}, {{5}, RecoverFirst},
                                                             {{7}, WrongIngredient}, {{4, 4}, WrongIngredient}};
  for (const auto& [materials, result] : wrong) {
    ExpectRefused<ResponseTransHeroT>(RequestTransHeroT{.HeroUID = 1, .MatHeroUID = materials}, result);
  }

  const RequestTransHeroT request{.HeroUID = 1, .MatHeroUID = {4}};
  EXPECT_EQ(Ask<ResponseTransHeroT>(request).RemainJewel, 5900);
  // The evolved hero is now last in the list but keeps its uid and both levels, so squads that
  // refer to uid 1 remain valid.
  const Hero hero = Stored().heroes.owned.back();
  EXPECT_EQ(std::tuple(hero.uid, hero.id, hero.goldLevel, hero.medalLevel), std::tuple(1, 104, 40, 2));
  EXPECT_EQ(Stored().heroes.squads[1], std::vector{1});
  // The same request fails the second time because hero 4 has been used up.
  ExpectRefused<ResponseTransHeroT>(request, WrongIngredient);

  const RequestTransHeroT byTicket{.HeroUID = 1, .UseTransTicket = 1};
  const auto answer = Ask<ResponseTransHeroT>(byTicket);
  // This step takes both evolve tickets and no jewels: 5900 are left as before.
  EXPECT_EQ(std::tuple(answer.HeroID, answer.RemainJewel, int{answer.RemainTransTicket}), std::tuple(105, 5900, 0));
  ExpectRefused<ResponseTransHeroT>(byTicket, NoTransHeroTicket);
  ExpectRefused<ResponseTransHeroT>(RequestTransHeroT{.HeroUID = 2, .UseTransTicket = 1}, AlreadyMaxTrans);
}

TEST_F(HeroGrowthRules, TranscendenceChangesTheFormOnceAndThenDrawsAgainUpToTheBest) {
  using Answer = ResponseTransHeroGrade7T;
  ExpectRefused<Answer>(RequestTransHeroGrade7T{.HeroUID = 1, .Ticket = true}, InvalidTransGrade);
  const RequestTransHeroGrade7T first{.HeroUID = 2, .MatHeroUID = {6, 7, 8}};
  const auto answer = Ask<Answer>(first);
  // Materials and 5000 jewels pay for the first change, and the five tickets stay untouched.
  EXPECT_EQ(std::tuple(answer.HeroID, answer.RemainJewel, int{answer.RemainTransTicket2}), std::tuple(1002, 1000, 5));
  EXPECT_EQ(answer.MatHeroUID, first.MatHeroUID);
  ExpectRefused<Answer>(first, InvalidTransGrade);

  // A large supply, because the number of draws needed to reach 200 is a matter of chance.
  Edit([](Account& account) { account.wallet.transcendTickets = 30000; });
  const RequestTransHeroGrade7T again{.HeroUID = 2, .Ticket = true, .Refresh = true};
  for (int percent = answer.Percent; percent != 200;) {
    percent = Ask<Answer>(again).Percent;
    // A percent outside the range ends the test here instead of letting the loop go on.
    ASSERT_TRUE(percent >= 100 && percent <= 200) << percent;
  }
  ExpectRefused<Answer>(again, AlreadyMaxTrans);
}

}  // namespace
}  // namespace server
