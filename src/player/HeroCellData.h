// One hero wherever it is listed or fights: owned, on offer, or an enemy.
#pragma once

#include <vector>

#include "app/IReuseCellData.h"
#include "data/GameTypes.h"
#include "player/PlayerTypes.h"
#include "player/SoldierStatus.h"

struct DBHero;

class HeroCellData : public IReuseCellData {
 public:
  HeroCellData() = default;
  HeroCellData(const DBHero* db, int level, ObjectTeam team, bool boss);
  // A hero in a duel, who fights with the medal level alone.
  HeroCellData(int pvpindex, const DBHero* db, int level, int transPer, ObjectTeam team, bool boss);

  // The combat stats, worked out afresh from the levels, the squad, its items and the bought buffs.
  // Between stages, a player's hero also publishes the squad's other bonuses in PlayerMgr.
  SoldierStatus Status() const;

  const DBHero* DB = nullptr;
  int UID = 0;  // 0 unless owned
  int MarketIndex_ = 0;
  int PvpIndex = -1;
  int Level = 0;  // the gold level
  int MedalLevel = 0;
  int TransValue = 0;  // percent; below 1 for a hero that has not transcended
  GoodsType Type{};    // the currency of a market price
  SoldierScrollType ScrollType = SoldierScrollType::None;
  ObjectTeam Team = ObjectTeam::Player;
  bool Boss = false;
  bool SlotAdd = false;  // a placeholder row of the deck, not a hero
  bool isAdventurePick = false;
  float StartTime = 0;
  float RevivalTime = 0;
  // Passive slots that were unlocked and that the player has not looked at yet.
  std::vector<int> GetPassiveList;
};
