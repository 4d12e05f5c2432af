// What it costs to raise a hero beyond its gold level, and what a refund or a sale brings. Client and server share it.
#pragma once

#include <cstdint>
#include <optional>

#include "base/BigInteger.h"

class FDBMgr;
struct DBHero;

namespace HeroGrowth {

inline constexpr int kRefundJewels = 10;
// A hero with more must be refunded before it can be sold.
inline constexpr int kMostMedalLevelsOfASale = 1;
// Beyond it lies only transcendence.
inline constexpr int kLastEvolvedGrade = 6;

// The medals for going from one medal level to another; nothing above the cap or where the table lacks a level.
std::optional<BigInteger> MedalPrice(const FDBMgr& table, int from, int to);
// 0 where the table lacks the level.
int64_t MedalRefund(const FDBMgr& table, int level);
int SaleCoins(const DBHero& hero);

bool CanEvolve(const DBHero& hero);
int EvolveJewels(const DBHero& hero);
int EvolveTickets(const DBHero& hero);

// Such a hero keeps its form when it transcends again, and only draws a new value.
bool HasTranscended(const DBHero& hero);
int TranscendJewels(const DBHero& hero);

}  // namespace HeroGrowth
