// Where battles take place: ordinary stages, the weekday dungeons and the challenge dungeon.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "data/GameTypes.h"
#include "data/Matter.h"

enum class DayType { None, Mon, Tue, Wed, Thur, Fri, Sat, Sun };

// None for anything but a member's name.
DayType CovertStringDay(std::string_view day);

// Made by the stage flow on first use; there is no stage table.
struct DBStage {
  int Index = 0;
  std::string StageNum;  // the map's number
  int MaxEnemyCount = 0;
  std::vector<int> EnemyIndex;
  std::vector<int> EnemyLevel;
  std::vector<int> EnemyCount;
  int Boss = 0;
  int BossLevel = 0;
};

struct DBDungeonList {
  int Index = 0;
  std::string DungeonName;  // localisation key
  std::vector<DayType> PossibleDay;
  std::vector<int> DungeonListIndex;  // DBDungeon keys, in page order
  int TotalPage = 0;
  std::string DungeonIcon;
  ElementalType BanElemental = ElementalType::None;
};

struct DBDungeon {
  int Index = 0;
  std::string DungeonName;  // localisation key
  int Page = 0;
  int Mapindex = 0;
  int EnemyLevel = 0;
  std::vector<int> EnemyIndex;
  std::vector<int> EnemyCount;
  float EnemySpawnTime = 0;
  int Boss = 0;
  int BossLevel = 0;  // also the medal level that entering asks for
  ElementalType RewordElemental = ElementalType::None;
  BigInteger RewordItems;
  ElementalType BanElemental = ElementalType::None;
  int BossSkillType = 0;
  int MonsterSkillType = 0;
  std::string BossInfo;  // localisation key
  std::string DungeonIcon;
};

// Filed under Index * 100 + StageID.
struct DBChallengeDungeon {
  int Index = 0;    // the set
  int StageID = 0;  // the area within the set
  NetCommon::MatterType RewardType{};
  int RewardValue = 0;
  int EnemyGroupId = 0;
  // One entry per hero slot, from key 0: groups of grade, attack type and element.
  std::map<int, std::vector<int>> ExceptHeroList;
};

struct DBChallengeDungeonEnemyGroup {
  int Index = 0;
  // One entry per enemy slot, from key 0: pairs of hero index and count.
  std::map<int, std::vector<int>> EnemyList;
};
