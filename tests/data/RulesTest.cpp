/*
 * Checks number rules by comparing their results with values worked out by hand, mostly from
 * tables of inputs picked on both sides of a limit. The loops stream the input into the
 * expectation, so a failure names the row that broke. Rules that depend on stored prices get a
 * DBMgr filled by the test with a single cost record, so no table is read from a source.
 */
#include "data/Rules.h"

#include <gtest/gtest.h>

#include <climits>

#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/ItemRecords.h"
#include "data/ItemRules.h"
#include "protocol/Enums_generated.h"

TEST(Rules, RebirthMedalsGrowByStepsOfTenStages) {
  const std::pair<int, int> cases[] = {{1, 300},  {39, 300}, {40, 350}, {45, 350},
                                       {50, 416}, {60, 500}, {70, 600}, {80, 718}};
  for (const auto& [stage, medals] : cases) EXPECT_EQ(Rules::RevivalHonor(stage), medals) << stage;

  BigInteger medals = 300;
  // The reward climbs by 50, 66, 84, 100, 118 and so on, the growth of the step alternating
  // between 16 and 18. From 300 that gives 350, 416, 500, 600 and 718, the values listed above for
  // stages 40 to 80. Stage 5030 lies 500 steps of ten stages above 30.
  for (int taken = 0, step = 50; taken < 500; step += ++taken % 2 ? 16 : 18) medals += step;
  EXPECT_EQ(Rules::RevivalHonor(5030), medals);
}

TEST(Rules, RebirthBonusesStopAtTheirLimits) {
  const std::array<int, 3> cases[] = {{0, 0, 100},  {1, 10, 100},       {2, 20, 125},
                                      {3, 30, 156}, {77, 400, INT_MAX}, {INT_MAX, 400, INT_MAX}};
  for (const auto& [level, medal, attack] : cases) {
    EXPECT_EQ(Rules::RebirthMedalBuff(level), medal) << level;
    EXPECT_EQ(Rules::RebirthAttackBuff(level), attack) << level;
  }
  // Attack grows by a quarter per level, so level 76 gives about 1.85 billion, the last value that
  // fits an int; level 77 has to be held at INT_MAX.
  EXPECT_LT(Rules::RebirthAttackBuff(76), INT_MAX);
}

TEST(Rules, OfflineClimbEndsAtTwelveHoursOrTheHighestStage) {
  // 120 minutes bring 144 stages, or 1.2 a minute. A whole day counts as 720 minutes, hence 864
  // stages and 964 in the third case. A start already above the highest stage is kept, not pulled
  // down.
  EXPECT_EQ(Rules::OfflineStage(100, 500, 120, 1), 244);
  EXPECT_EQ(Rules::OfflineStage(100, 200, 120, 1), 200);
  EXPECT_EQ(Rules::OfflineStage(100, 5000, 24 * 60, 1), 964);
  EXPECT_EQ(Rules::OfflineStage(300, 200, 120, 1), 300);
}

TEST(Rules, LeaguesBeginAtTheirFloors) {
  using enum PvpLeagueType;
  const std::pair<int, PvpLeagueType> cases[] = {{-5, Unranked}, {199, Unranked},  {200, Bronze}, {500, Silver},
                                                 {1999, Gold},   {2000, Platinum}, {4999, Dia},   {5000, Champion}};
  for (const auto& [score, league] : cases) EXPECT_EQ(Rules::LeagueOfScore(score), league) << score;
}

TEST(Rules, ItemEffectsAndPricesByLevel) {
  EXPECT_EQ(Rules::ItemEffectValue(7, 3), 9);
  // Twenty levels add 8 to a base of 4, yet the 21st alone adds 2, so the growth changes after
  // level 20.
  EXPECT_EQ(Rules::ItemEffectValue(4, 20), 12);
  EXPECT_EQ(Rules::ItemEffectValue(4, 21), 14);

  DBItemUpgradeCost costs{1, ItemType::Artifact, 3, {}, {}, {}};
  // The list is indexed by level and ends at 20, so level 23 pays the last price, 1020. A category
  // without a record costs 0.
  for (int level = 0; level <= 20; ++level) costs.ListCost.push_back(1000 + level);
  DBMgr tables;
  tables.Add(1, costs);
  EXPECT_EQ(Rules::ItemUpgradePrice(tables, ItemType::Artifact, 3, 0), 1000);
  EXPECT_EQ(Rules::ItemUpgradePrice(tables, ItemType::Artifact, 3, 23), 1020);
  EXPECT_EQ(Rules::ItemUpgradePrice(tables, ItemType::Equip, 3, 0), 0);
}

// A level from a message may be anything; only those past the most reinforcement have been transcended.
TEST(Rules, TranscendStepsOfAnyLevel) {
  constexpr int most = Constant::MaxItemLevel;
  // INT_MIN is included because subtracting the limit from it before comparing would overflow.
  for (const auto& [level, steps] : {std::pair{INT_MIN, 0}, {-1, 0}, {0, 0}, {most, 0}, {most + 1, 1}, {most + 3, 3}}) {
    EXPECT_EQ(Rules::TranscendSteps(level), steps) << level;
  }
  // The lists are indexed by the steps already taken: at most + 1 one step is done, so the next
  // costs the second entry, 6.
  DBItemUpgradeCost costs{1, ItemType::Artifact, 3, {}, {5, 6}, {7, 8}};
  DBMgr tables;
  tables.Add(1, costs);
  const DBItem item{.Category = ItemType::Artifact, .ItemRank = 3};
  EXPECT_FALSE(Rules::TranscendCost(tables, item, INT_MIN));
  EXPECT_FALSE(Rules::TranscendCost(tables, item, most - 1));
  ASSERT_TRUE(Rules::TranscendCost(tables, item, most + 1));
  EXPECT_EQ(Rules::TranscendCost(tables, item, most + 1)->Stones, 6);
}

TEST(Rules, ElementsKeepTheirMeaningAcrossTheThreeOrders) {
  using enum ElementalType;
  using Matter = NetCommon::MatterType;
  const std::pair<Matter, ElementalType> cases[] = {{Matter::Water, Water},   {Matter::Wind, Wind},
                                                    {Matter::Earth, Land},    {Matter::Fire, Fire},
                                                    {Matter::Nature, Nature}, {Matter::None, None}};
  for (const auto& [matter, element] : cases) {
    EXPECT_EQ(Rules::ElementOfMatter(matter), element);
    EXPECT_EQ(Rules::MatterOfElement(element), matter);
  }
  int attribute = 0;
  // Attributes 1 and 4 both give Wind, so this mapping cannot be reversed as the one above can.
  for (ElementalType element : {Water, Wind, Land, Fire, Wind})
    EXPECT_EQ(Rules::ElementOfAttribute(attribute++), element);
}
