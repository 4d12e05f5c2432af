// What a hero's gold levels cost, and how many of them a row offers at once.
#pragma once

#include <optional>

#include "base/BigInteger.h"

struct DBHero;

// The price of the step up from `level`. Null beyond the table.
const BigInteger* GoldLevelPrice(const DBHero& hero, int level);
// The price of `count` steps up from `level`. Nothing beyond the table.
std::optional<BigInteger> GoldLevelCost(const DBHero& hero, int level, int count);

struct LevelOffer {
  int levels = 0;
  BigInteger cost;
};

struct LevelOffers {
  static constexpr int kFewest = 5;

  // Whole tens or hundreds, up to 1000; no levels when not even ten are affordable.
  LevelOffer large;
  // Five levels, or ten beside a large offer of 100 or more.
  LevelOffer small;
};

// Nothing when the gold does not buy five levels.
std::optional<LevelOffers> FindLevelOffers(const DBHero& hero, int level, const BigInteger& gold);
