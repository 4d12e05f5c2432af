/*
 * Prices a hero's growth: medal steps from the FDBMgr table, sales and evolution from lists by
 * grade, transcendence from two flat constants. Nothing here keeps state or charges the player.
 * EvolveJewels and EvolveTickets do not ask CanEvolve, so they name a price even for a hero that
 * cannot evolve.
 */
#include "data/HeroGrowth.h"

#include <algorithm>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/FDBMgr.h"
#include "data/HeroRecords.h"

namespace HeroGrowth {
namespace {

int OfGrade(const auto& prices, const DBHero& hero) {
  // Grade 1 reads the first price. A grade below 1 counts as 1, and one past the end of the list
  // takes the last price.
  return prices[std::clamp(hero.Rank, 1, Count(prices)) - 1];
}

}  // namespace

std::optional<BigInteger> MedalPrice(const FDBMgr& table, int from, int to) {
  if (to > Constant::MaxSoldierMedalLevel) return std::nullopt;
  BigInteger sum;
  // A row prices the step up to its own level, so going from 3 to 5 adds rows 4 and 5. Where to is
  // not above from, no row is read.
  for (int level = from + 1; level <= to; ++level) {
    const FDBMedalLevel* record = table.GetMedalLevel(level);
    if (!record) return std::nullopt;
    sum += record->Price;
  }
  return sum;
}

int64_t MedalRefund(const FDBMgr& table, int level) {
  const FDBMedalLevel* record = table.GetMedalLevel(level);
  return record ? record->CellPrice : 0;
}

int SaleCoins(const DBHero& hero) {
  return OfGrade(Constant::HeroSellCoin, hero);
}

bool CanEvolve(const DBHero& hero) {
  // A hero of grade 6 fails here and in HasTranscended alike: it is done evolving but has not
  // transcended yet.
  return hero.Evovle_Index != 0 && hero.Rank < kLastEvolvedGrade;
}

int EvolveJewels(const DBHero& hero) {
  return OfGrade(Constant::EvolveDia, hero);
}

int EvolveTickets(const DBHero& hero) {
  return OfGrade(Constant::EvolveTicketNeedCount, hero);
}

bool HasTranscended(const DBHero& hero) {
  return hero.Rank > kLastEvolvedGrade;
}

int TranscendJewels(const DBHero& hero) {
  return HasTranscended(hero) ? Constant::HeroTransRefreshNeedDia : Constant::HeroTransNeedDia;
}

}  // namespace HeroGrowth
