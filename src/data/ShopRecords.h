// The shop's rows and packages, and the rewards of the bonus game.
#pragma once

#include <string>

#include "data/GameTypes.h"

enum class UserShopSkill {
  None,
  IncreaseMedal,
  IncreaseMoveSpeed,
  IncreaseMaterial,
  TimeScale2X,
  TimeScale3X,
  IncreaseOfflineRun,
  IncreaseCriPer,
  IncreaseCriDmg,
  DecreaseQuestPrice,
  DecreaseQuestTime,
  DecreaseQuestOpenGold,
  IncreaseQuestGold,
  IncreaseGameSpeed,
  IncreaseStageJumpPer,
  IncreaseDef,
  IncreaseHP,
  IncreaseAtk,
};

enum class ShopItemType {
  None,
  Buff,
  Gold,
  Dia,
  Cash,
  Courage,
  Item,
  HeroTransTicket,
  HeroTrans2Ticket,
  Hero_5GRandom,
  Hero_Random,
  Hero_6GRandom,
  Hero,
  Hero_4GRandom,
};

enum class ShopCategory { Premium, Buff, Package, Event, Mileage, TimeLtdShop };
enum class ShopEventType { None, Always, Newbie, Quantity, Period, End };

struct DBShop {
  int Index = 0;
  int SortNum = 0;
  // Localisation keys.
  std::string Name;
  std::string Info;
  std::string Icon;
  UserShopSkill BuffSkill = UserShopSkill::None;
  ::ShopItemType ShopItemType = ::ShopItemType::None;
  int ItemValue = 0;
  ShopCategory Category = ShopCategory::Buff;
  bool IsPackage = false;
  int PackageIndex = 0;    // DBShopPackage key
  int ItemTableIndex = 0;  // DBItem key of an Item row
  ::GoodsType GoodsType = ::GoodsType::None;
  int Price = 0;
  bool IsShow = false;
  ::ShopEventType ShopEventType = ::ShopEventType::None;
  int MaxQuantity = 0;  // 0: no limit
};

// Up to four goods: a DBShop key (0 for none) and how many times it is granted.
struct DBShopPackage {
  int Index = 0;
  std::string Name;  // localisation key
  int ItemOneIndex = 0;
  int ItemOneCount = 0;
  int ItemTwoIndex = 0;
  int ItemTwoCount = 0;
  int ItemThreeIndex = 0;
  int ItemThreeCount = 0;
  int ItemFourIndex = 0;
  int ItemFourCount = 0;
};

struct DBMinigameReward {
  int Index = 0;
  std::string RewardType;  // the name of a MatterType member
  int RewardValue = 0;
};
