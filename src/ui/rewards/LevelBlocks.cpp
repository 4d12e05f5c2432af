/*
 * Prices a block of levels with a closed formula and finds the largest block within a budget by
 * trying sizes downwards.
 */
#include "ui/rewards/LevelBlocks.h"

BigInteger LevelBlockPrice(const BigInteger& unit, int level, int levels) {
  const int64_t count = levels;
  // From level 5, three levels cost 5 + 6 + 7 = 18 units, here 3 * 5 + 3.
  return unit * (count * level + count * (count - 1) / 2);
}

int LargestLevelBlock(const BigInteger& unit, int level, const BigInteger& gold) {
  int levels = 1000;
  while (levels > 0 && LevelBlockPrice(unit, level, levels) > gold) levels -= levels > 100 ? 100 : 10;
  return levels;
}
