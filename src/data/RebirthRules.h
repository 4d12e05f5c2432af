// What a rebirth costs and pays: the window promises it, and the server keeps the promise.
#pragma once

#include <algorithm>
#include <cstdint>

#include "data/Rules.h"

namespace Rules {

inline constexpr int kDoubleRebirthJewels = 500;
inline constexpr int kElementChangeJewels = 100;
inline constexpr int kStagesPerRebirthLevel = 100;

// The rebirth level after a rebirth at `stage`.
inline int RebirthLevelAfter(int rebirthLevel, int stage) {
  return std::max(rebirthLevel, stage / kStagesPerRebirthLevel + 1);
}

// The medals on top of `honor`. Each of the three shares is rounded down by itself.
inline BigInteger RebirthBonusMedals(const BigInteger& honor, int rebirthLevel, int shopLevel, int itemPercent) {
  constexpr int kPercentPerShopLevel = 5;
  return honor * RebirthMedalBuff(rebirthLevel) / 100 + honor * shopLevel * kPercentPerShopLevel / 100 +
         honor * itemPercent / 100;
}

// What the medal event adds. Its percentage is that of the whole: 200 doubles the medals.
inline BigInteger RebirthEventMedals(const BigInteger& medals, int64_t eventPercent) {
  return medals * eventPercent / 100 - medals;
}

}  // namespace Rules
