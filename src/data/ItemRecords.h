// Artifacts with their upgrade costs and set bonuses, and the player's magics.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "data/ActiveSkillEffectType.h"
#include "data/GameTypes.h"
#include "data/PassiveSkillType.h"

enum class ItemType { None, Artifact, Equip };

struct DBItem {
  int Index = 0;
  std::string ItemName;  // localisation key
  std::string IconName;
  ItemType Category = ItemType::None;
  int SetNum = 0;    // DBSetItem key
  int ItemRank = 0;  // also the DBItemUpgradeCost key
  int ItemMaxLevel = 0;
  std::vector<ElementalType> ItemSellType;  // the stones in which its costs are paid
  std::string S_ItemSellPrice;
  ElementalType ItemProperty = ElementalType::None;
  std::vector<PassiveSkillType> ItemSkillType;
  std::vector<int> ItemSkillValue;
  BigInteger M_ItemSellPrice;

  // M_ItemSellPrice, clamped to 64 bits.
  int64_t ItemSellPrice() const;
};

struct DBItemUpgradeCost {
  int Index = 0;
  ItemType Category = ItemType::None;
  int Tier = 0;
  std::vector<int64_t> ListCost;  // by current level
  // By level - 20.
  std::vector<int64_t> TransCost;
  std::vector<int64_t> BraveCost;
};

// The bonuses, position by position. Walk SetItemCount: SetItemSkillType may be longer.
struct DBSetItem {
  int Index = 0;
  std::string SetItemName;        // localisation key
  std::vector<int> SetItemCount;  // pieces to wear
  std::vector<PassiveSkillType> SetItemSkillType;
  std::vector<int> SetItemValue;
};

struct DBMagic {
  int Index = 0;
  std::string MagicName;  // localisation key
  std::string MagicInfo;  // localisation key of a format
  std::string MagicSpriteName;
  ElementalType MagicElement = ElementalType::None;
  ActiveSkillEffectType MagicEffectType = ActiveSkillEffectType::None;
  int OpenPrice = 0;
  int DefaultValue = 0;
  double MagicCoolTime = 0;
  int MagicDuration = 0;
  std::vector<float> UpgradeValue;  // by level - 2: the share of DefaultValue that is added
  std::vector<int> UpgradePrice;    // by level - 1
};
