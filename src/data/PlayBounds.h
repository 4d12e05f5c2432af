// The most that play brings to figures that the rules themselves leave open. Server and game hold to the same ones.
#pragma once

#include <algorithm>

#include "base/BigInteger.h"

#include "core/Constant.h"

// Things that requests count one at a time, such as the unique ids and the rebirths: even one a second for thirty
// years stays below this, and twice it still fits an int.
inline constexpr int kMostCountOfPlay = 1'000'000'000;
inline constexpr int kMostGoldLevel = Constant::MaxSoldierLevel + std::ranges::max(Constant::MaxSoldierPlusLevel);

// Amounts that messages carry as decimal text: gold, medals, the scores of the rankings. Twelve hours of play reach 13
// digits of gold, and gold grows fastest: every job at the highest level with the greatest pay bonus, one run each a
// second for a century, makes less than 82 digits, and the server's gold stops at 100 too. Far below the 2,106 digits
// that the suffixes of the number format reach, so that any such amount shows in a few characters.
inline constexpr int kMostDigitsOfPlay = 100;
// The largest such amount, all of its digits nines.
inline const BigInteger& MostAmountOfPlay() {
  static const BigInteger most = BigInteger::Pow(10, kMostDigitsOfPlay) - 1;
  return most;
}
