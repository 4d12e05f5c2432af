// Adds up what passives, special abilities, items and item sets do for one hero.
#pragma once

#include <array>
#include <map>

#include "data/PassiveSkillType.h"
#include "player/PlayerTypes.h"

enum class Bonus {
  Attack,
  Defense,
  Hp,
  DecreaseDamage,
  SkillDamage,
  Critical,
  CriticalDamage,
  HealRecovery,
  SkillInvoke,
  AtkSpeed,
  MoveSpeed,
  AttackRange,

  DecreaseDamageFire,
  DecreaseDamageWind,
  DecreaseDamageWater,
  DecreaseDamageLand,
  DecreaseDamageShort,
  DecreaseDamageLong,
  DecreaseDamageAir,

  Medal,
  QuestTime,
  QuestGold,
  QuestOpenGold,
  QuestUpgradeGold,
  AutoMagicOne,
  AutoMagicTwo,
  AutoMagicThree,
  SpawnTime,
  StageJump,
  GameSpeed,
  Count,
};

// A percentage for each kind of bonus.
class BonusSums {
 public:
  float& operator[](Bonus bonus) { return m_Sums[static_cast<size_t>(bonus)]; }
  float operator[](Bonus bonus) const { return m_Sums[static_cast<size_t>(bonus)]; }

 private:
  std::array<float, static_cast<size_t>(Bonus::Count)> m_Sums{};
};

class HeroBonuses {
 public:
  explicit HeroBonuses(const HeroCellData& hero) : m_Hero(hero) {}

  void calcForPassiveSkill(const HeroList& squad);
  void calcForSpecialAbility(const HeroList& squad);
  void calcForItem(const ItemList& items);
  void calcForSetItem(const std::map<int, int>& activeSets);

  float Total(Bonus bonus) const { return FromHeroes[bonus] + FromItems[bonus]; }

  // The detail window shows the two apart.
  BonusSums FromHeroes;
  BonusSums FromItems;

 private:
  // `isMe` tells whether the effect comes from the hero itself.
  void typeValueInjection(bool isMe, PassiveSkillType type, float value, BonusSums& sums) const;

  const HeroCellData& m_Hero;
};
