/*
 * Adds up the gold prices of level steps and picks the two bulk offers that a row shows.
 * GoldLevelPrice reads one step from the level table, GoldLevelCost sums a run of steps, and
 * FindLevelOffers builds on both. A step without a price makes a whole sum, and with it the
 * offers, come to nothing.
 */
#include "ui/heroes/GoldLevels.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "core/Debug.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/Rules.h"

namespace {

constexpr int kMostLevels = 1000;

// The search goes on in tens, but past 100 levels it keeps only whole hundreds, unless it is a hundred that it falls
// short of: gold for 140 levels offers 100, and gold for 190 offers 190.
std::optional<LevelOffer> FindLargeOffer(const DBHero& hero, int level, const BigInteger& gold) {
  // With fewer than ten levels of room the loop does not run, and the offer has no levels. With
  // room for 150 and ample gold the loop ends at the cap and offers 100.
  const int room = std::min(Rules::GoldLevelCap(hero) - level, kMostLevels);
  LevelOffer tens;
  LevelOffer hundreds;
  BigInteger sum;
  for (int count = 10; count <= room; count += 10) {
    // Prices just the ten steps added in this round: from level 7, a count of 20 adds the steps
    // from 17 to 26.
    const auto step = GoldLevelCost(hero, level + count - 10, 10);
    if (!step) return std::nullopt;
    sum += *step;
    const bool isHundred = count % 100 == 0;
    if (sum > gold && isHundred && count < kMostLevels) return tens;
    if (sum > gold) break;
    (isHundred ? hundreds : tens) = {count, sum};
  }
  return hundreds.levels > 0 ? hundreds : tens;
}

}  // namespace

const BigInteger* GoldLevelPrice(const DBHero& hero, int level) {
  const auto* record = DBMgr::Inst().Get<DBLevel>(level);
  // The prices of a level stand in order of grade, with 1 star at index 0.
  return record && HasIndex(record->Price(), hero.Rank - 1) ? &record->Price()[hero.Rank - 1] : nullptr;
}

std::optional<BigInteger> GoldLevelCost(const DBHero& hero, int level, int count) {
  BigInteger cost;
  // The step from the last level reached is not included: 5 steps from level 10 add the prices at
  // 10 to 14.
  for (int step = level; step < level + count; ++step) {
    const BigInteger* price = GoldLevelPrice(hero, step);
    if (!price) {
      Debug::LogError(Format("Level up DB null Lv. : {0}", step));
      return std::nullopt;
    }
    cost += *price;
  }
  return cost;
}

std::optional<LevelOffers> FindLevelOffers(const DBHero& hero, int level, const BigInteger& gold) {
  const std::optional<LevelOffer> large = FindLargeOffer(hero, level, gold);
  if (!large) return std::nullopt;
  const int few = large->levels >= 100 ? 10 : LevelOffers::kFewest;
  const auto cost = GoldLevelCost(hero, level, few);
  if (!cost || *cost > gold) return std::nullopt;
  return LevelOffers{*large, {few, *cost}};
}
