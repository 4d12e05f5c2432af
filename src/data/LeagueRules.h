// What a season of the duel league pays, which the game announces and the server hands out.
#pragma once

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/GameTypes.h"

struct LeagueReward {
  int Jewels = 0;
  int64_t Courage = 0;
};

inline LeagueReward RewardOfLeague(PvpLeagueType league) {
  return {Constant::PVPJewelReward.at(static_cast<int>(league)), Constant::PVPBraveReward.at(static_cast<int>(league))};
}

// The league's reward with the bonus of its first ten places. The products are single-precision and cut toward zero.
inline LeagueReward RewardOfPlace(PvpLeagueType league, int place) {
  const LeagueReward plain = RewardOfLeague(league);
  if (!HasIndex(Constant::PVPJewelRankReward, place)) return plain;
  return {ToInt(static_cast<float>(plain.Jewels) * Constant::PVPJewelRankReward[place]),
          ToInt(static_cast<float>(plain.Courage) * Constant::PVPBraveRankReward[place])};
}

// The best three of all leagues also get evolution tickets.
constexpr int TicketsOfRank(int rank) {
  return rank >= 1 && rank <= 3 ? 4 - rank : 0;
}
