/*
 * Checks how reported job levels and automated jobs are kept, and what a rebirth pays and resets.
 * The rebirth tests first bring the run to a stage, by Reach or by editing the account, and then
 * ask for the rebirth, since a successful one puts the run back to stage 1. Payments are read from
 * the medals left, so tests that compare them start from a wallet without medals. The gear bonus
 * is a claim of the client, which the server caps by what the account owns.
 */
#include <limits>

#include "data/RebirthRules.h"
#include "protocol/Rewards_generated.h"
#include "protocol/Stage_generated.h"
#include "support/ServerTest.h"

namespace server {
namespace {

using Jobs = ServerTest;

class Rebirth : public ServerTest {
 protected:
  void Reach(int stage) { Ask<ResponseC2SGold_StageT>(RequestC2SGold_StageT{.Stage = stage, .Gold = "100"}); }
  ResponseRevivalT Revive(int stage, int itemPercent = 0) {
    return Ask<ResponseRevivalT>(RequestRevivalT{.Stage = stage, .ItemPercent = itemPercent});
  }
};

TEST_F(Jobs, LevelsAreStoredAsReported) {
  // The step from 1 to 101 is taken as it stands, and the later report replaces the earlier. The
  // refused ids leave no entry in the map.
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
  // The next job after 2 that can be automated is 5, and it costs 60 jewels.
  EXPECT_EQ(buy(5, MatterType::Jewel).RemainJewel, 40);
  EXPECT_EQ(buy(5, MatterType::Coin).Result, PacketResult::AlreadySold);
  EXPECT_EQ(buy(6, MatterType::Jewel).Result, PacketResult::NoJewel);
  EXPECT_EQ(buy(6, MatterType::Medal).Result, PacketResult::InvalidMatterType);
  EXPECT_EQ(buy(999, MatterType::Coin).Result, PacketResult::InvalidIndex);
  // The number names the job that comes next, not the last one bought: 5 was automated, and 6 was
  // refused twice.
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
    account.items.owned.push_back({.uid = account.NextUid(), .id = 36});  // +7 % medals
  });
  // The base of 416 grows to 416 + 124 + 62 + 29 = 631 medals, and the 500 jewels double that to
  // 1262. The claimed 7 percent is paid because artifact 36 can give it.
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
  // The automated jobs go back to the start as well: 2 is again the next to buy.
  EXPECT_EQ(account.jobs.autoAlba, 2);
  Reach(350);
  // The results here fit a level of stage / 100 + 1, rounded down: 350 gives 3 + 1 = 4, and
  // 3,276,699 gives 32,767 in the next test.
  EXPECT_EQ(Revive(350).Level, 4);
}

// The stage is the client's, as long as it has reported it: a rebirth pays for no stage that the run has not reached.
TEST_F(Rebirth, TakesAReportedStageFromThirtyOn) {
  EXPECT_EQ(Revive(3'276'699).Result, PacketResult::InvalidRevivalStage);
  Reach(40);
  // 29 is below the lowest stage for a rebirth, and 41 is one past what was reported.
  for (const int stage : {29, 41, 3'276'699}) EXPECT_EQ(Revive(stage).Result, PacketResult::InvalidRevivalStage);
  EXPECT_EQ(Ask<ResponseRevivalT>(RequestRevivalT{.UseJewel = true, .Stage = 40}).Result, PacketResult::NoJewel);
  // The refusal for want of jewels must come before anything is paid or counted.
  EXPECT_EQ(Stored().wallet.medals, 0);
  EXPECT_EQ(Stored().rebirth.count, 0);

  EXPECT_EQ(Revive(40).Result, PacketResult::Success);
  // The first rebirth put the run back to stage 1, so the same request cannot be paid again.
  EXPECT_EQ(Revive(40).Result, PacketResult::InvalidRevivalStage);
  // The highest stage whose level the rankings carry, with a bonus that no gear gives.
  Edit([](Account& account) { account.wallet.medals = 0; });
  Reach(3'276'699);
  // The largest claim there is must neither overflow the sum nor add to it: the expected 110 / 100
  // has no share of it, since the account owns no gear.
  const auto answer = Revive(3'276'699, std::numeric_limits<int>::max());
  EXPECT_EQ(answer.Level, std::numeric_limits<int16_t>::max());
  EXPECT_EQ(answer.RemainMedal, (Rules::RevivalHonor(3'276'699) * 110 / 100).ToString());
}

// The bonus that the client claims is paid as far as the heroes and artifacts that the account owns can give it.
TEST_F(Rebirth, PaysTheGearBonusOnlyAsFarAsTheAccountsGearGoes) {
  struct Case {
    std::vector<std::pair<int, int>> items;  // kind and level
    std::vector<int> heroes;                 // besides the first three, which give none
    int claimed;
    int paid;
  };
  const int most = std::numeric_limits<int>::max();
  // Read as artifacts, heroes, claim and payment. Artifact 24 at level 10 is good for 10 percent,
  // so a claim of 7 is paid as 7 and a larger one as 10. Of six heroes of kind 156, five count.
  const Case cases[] = {
      {{}, {}, most, 0},
      {{{24, 10}}, {}, 7, 7},
      {{{24, 10}}, {}, most, 10},
      {{{36, 0}, {35, 0}}, {}, 100, 7},
      {{{36, 0}, {35, 0}, {37, 0}}, {}, 100, 7 + 21},
      {{}, {37, 38}, 100, 5 + 8},
      {{}, {156, 156, 156, 156, 156, 156}, 100, 5 * 10},
  };
  for (const Case& gear : cases) {
    // The rebirth of the case before has moved the stage, the level and the medals, and a level
    // above 0 would add a bonus of its own, so they are set anew.
    Edit([&](Account& account) {
      account.stage.current = 30;
      account.rebirth.level = 0;
      account.wallet.medals = 0;
      account.items.owned.clear();
      for (const auto& [id, level] : gear.items) account.items.owned.push_back({account.NextUid(), id, level});
      account.heroes.owned.resize(3);
      for (const int id : gear.heroes) account.heroes.owned.push_back({.uid = account.NextUid(), .id = id});
    });
    // Stage 30 pays 300, so a percent is exactly 3 medals and rounding hides nothing: 28 percent
    // gives 384.
    EXPECT_EQ(Revive(30, gear.claimed).RemainMedal, std::to_string(300 + 3 * gear.paid)) << gear.claimed;
  }
}

TEST_F(Rebirth, AChangeOfElementAlwaysBringsAnother) {
  // Enough for twelve changes but not for a thirteenth: at 100 each, 1,200 are spent and the 99
  // left are one short.
  Edit([](Account& account) { account.wallet.jewels = 1299; });
  for (int change = 0; change < 12; ++change) {
    const int before = Stored().rebirth.attribute;
    EXPECT_NE(Ask<ResponseChangeAttributeT>(RequestChangeAttributeT{}).Attribute, before);
  }
  EXPECT_EQ(Ask<ResponseChangeAttributeT>(RequestChangeAttributeT{}).Result, PacketResult::NoJewel);
}

}  // namespace
}  // namespace server
