// The player's figures that play keeps within bounds, so that a test can see that none was taken from an answer
// beyond them.
#pragma once

#include <string>
#include <vector>

#include "base/Format.h"
#include "core/Constant.h"
#include "data/PlayBounds.h"
#include "player/HeroCellData.h"
#include "player/PlayerMgr.h"

// Each figure beyond what play brings, with its value; empty when all are within.
inline std::vector<std::string> FiguresBeyondPlay() {
  std::vector<std::string> beyond;
  const auto within = [&](std::string_view name, int64_t value, int64_t least, int64_t most) {
    if (value < least || value > most) beyond.push_back(Format("{0} {1}", name, value));
  };
  const PlayerMgr& player = PlayerMgr::Inst();
  within("jewels", player.Dia(), 0, std::numeric_limits<int>::max());
  within("courage", player.Brave, 0, std::numeric_limits<int64_t>::max());
  within("squad slots", player.SlotDeckCount, 0, Constant::MaxSoldierCount);
  within("waiting slots", player.SlotTeamCount, 0, Constant::MaxHeroTeam);
  within("rebirth level", player.RebirthLevel(), 0, kMostCountOfPlay);
  within("rebirth medal bonus", player.RebirthMedalBuff(), 0, Constant::RebirthMedalPlusMax);
  for (const HeroPtr& hero : player.HeroTeamTotal) {
    within("gold level", hero->Level, 1, kMostGoldLevel);
    within("medal level", hero->MedalLevel, 0, Constant::MaxSoldierMedalLevel);
  }
  return beyond;
}
