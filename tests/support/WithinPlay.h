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
#include "ui/modes/LeagueCellData.h"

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
  // Amounts that answers carry as text, which may well be too long to show.
  const BigInteger mostAmount = BigInteger::Pow(10, kMostDigitsOfPlay) - 1;
  const auto amount = [&](std::string_view name, const BigInteger& value) {
    if (value >= 0 && value <= mostAmount) return;
    const std::string text = value.ToString();
    beyond.push_back(text.size() <= 24 ? Format("{0} {1}", name, text)
                                       : Format("{0} {1}... of {2} characters", name, text.substr(0, 12), text.size()));
  };
  amount("gold", player.Gold());
  amount("medals", player.Medal());
  for (const auto& row : player.ListRanking) amount("ranking score", row->RankingValue);
  for (const HeroPtr& hero : player.HeroTeamTotal) {
    within("gold level", hero->Level, 1, kMostGoldLevel);
    within("medal level", hero->MedalLevel, 0, Constant::MaxSoldierMedalLevel);
  }
  return beyond;
}
