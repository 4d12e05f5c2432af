// What the shop's buffs and the gacha cost and give, for the client and the server alike.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "base/BigInteger.h"
#include "data/ShopRecords.h"

namespace Rules {

// The two rows whose goods the client grants itself, as its report of the spent jewels names them.
inline constexpr int kSpendOnTripleSpeed = 2;
inline constexpr int kSpendOnGold = 4;

inline constexpr int kJewelsPerMile = 25;

// A buff that is bought level by level.
struct ShopBuff {
  UserShopSkill Skill;
  int Cap;
  float PerLevel;
};

// Null for a row that is no such buff.
const ShopBuff* ShopBuffOf(const DBShop& row);
// The price of the level after `level`.
BigInteger ShopBuffPrice(const DBShop& row, int level);

bool IsSoldOut(const DBShop& row, int purchases);

struct PackagePart {
  int Row;
  int Count;
};

// The goods whose count is not 0.
std::vector<PackagePart> PartsOf(const DBShopPackage& package);

// Numbered as in messages.
enum class GachaKind { Item, Hero, PremiumHero };

struct GradeChance {
  int Grade;
  int Percent;
};

struct Gacha {
  int Price;                          // in jewels or in courage coins
  int Points;                         // what a paid draw adds to the gauge
  std::span<const GradeChance> Odds;  // empty for artifacts
};

inline constexpr int kGachaKinds = 3;
const Gacha& GachaOf(GachaKind kind);
// The points that fill the gauge.
int GaugeSize();

}  // namespace Rules
