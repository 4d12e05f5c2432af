// Part-time jobs ("quests"), achievements and the attendance boards.
#pragma once

#include <cstdint>
#include <string>

#include "base/BigInteger.h"
#include "data/Matter.h"

enum class AchieveType { RevivalStageLV, RevivalCount, ItemCount, MedalChange, HeroCount, TransHero, Achieve_End };

enum class DailyAchievementType {
  None = 0,
  StageClear = 1,
  HeroUpgrade = 2,
  FreeBoxOpen = 4,
  GoldDungeon = 8,
  HeroBuy = 16,
  BoxOpen = 32,
  Revival = 64,
  Dungeon = 128,
  Pvp = 256,
  ItemGet = 512,
  MedalGet = 1024,
  DailyAllClear = 2048,
};

enum class AttendType { Attend_None, Attend_DayRepeat, Attend_DayOnce, Attend_DayAccum };

struct DBQuest {
  int Index = 0;
  std::string Name;    // localisation key
  BigInteger GetGold;  // the pay of one run at level 1
  BigInteger AddGold;  // added by each further level
  BigInteger OpenGold;
  BigInteger UpgradeGold;
  // The prices of making the job automatic, in gold and in jewels.
  BigInteger AutoGold;
  int AutoCash = 0;
  int Time = 0;  // seconds
  std::string Icon;
};

struct DBQuestSubInfo {
  int Index = 0;
  std::string Name;  // localisation key of the job's description
};

// Keys run from 101; the rows of one AchieveEnum, in key order, form its chain.
struct DBAchieve {
  int Index = 0;
  // Localisation keys.
  std::string AchieveName;
  std::string AchieveInfo;
  BigInteger AchieveCondition;
  int DefaultReward = 0;  // jewels
  AchieveType AchieveEnum = AchieveType::RevivalStageLV;
  std::string IconName;
};

struct DBDailyAchevement {
  int Index = 0;
  DailyAchievementType Type = DailyAchievementType::None;
  int64_t Count = 0;
  std::string SpriteName;
  std::string Name;  // localisation key
  std::string Info;  // localisation key of a format for Count
  int Reward = 0;    // jewels
};

struct DBAttend {
  int Index = 0;
  AttendType Type = AttendType::Attend_None;
  int Day = 0;
  int Reward = 0;
};

// Filed under its day.
struct DBAttendEx {
  int Index = 0;
  NetCommon::MatterType Type{};
  int Reward = 0;
};
