/*
 * Checks the price of raising a level by several steps at once, and which block of levels a given
 * sum can pay for.
 */
#include "ui/rewards/LevelBlocks.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LevelBlocks, CostTheSumOfTheirSteps) {
  EXPECT_EQ(LevelBlockPrice(2, 7, 1), 14);
  EXPECT_EQ(LevelBlockPrice(2, 7, 5), 2 * (7 + 8 + 9 + 10 + 11));
  // The levels run past the top of an int here, so the sum needs 64 bits: 1000 * 2147483646 +
  // 499500.
  EXPECT_EQ(LevelBlockPrice(1, std::numeric_limits<int>::max() - 1, 1000), int64_t{2'147'484'145'500});
}

TEST(LevelBlocks, TheLargestIsOfTensHundredsOrAThousand) {
  // The budget is the exact price of that many steps, so 99 steps round down to 90 and 5000 stop
  // at 1000.
  for (const auto& [affordable, block] :
       {std::pair{9, 0}, {10, 10}, {99, 90}, {100, 100}, {199, 100}, {999, 900}, {1000, 1000}, {5000, 1000}}) {
    EXPECT_EQ(LargestLevelBlock(3, 20, LevelBlockPrice(3, 20, affordable)), block) << affordable;
  }
}
