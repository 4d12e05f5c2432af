// The hero catalogue, the gold price of hero levels and the stage cards.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/BigInteger.h"
#include "data/GameTypes.h"

enum class SchoolType { None, Ember, Tide, Gale, Crag };
enum class ObjectType { None, Ground, Air };  // None marks a base camp
enum class SizeType { None, Small, Middle, Big };
enum class AttackProperty { None = 0, Physical = 1, Magic = 0 };
enum class AttackType { None, Short, Long };
enum class HeroGender { male, female };
enum class HeroGoldLimit { YES, NO };

struct DBHero {
  int Index = 0;
  std::string Name;  // localisation key
  SchoolType Schooltype = SchoolType::None;
  std::string ModelName;
  std::string Icon;
  int Rank = 0;  // the grade, 1 to 7
  ::ElementalType ElementalType = ::ElementalType::None;
  ::SizeType SizeType = ::SizeType::None;
  AttackProperty Attackproperty = AttackProperty::Physical;
  ObjectType Type = ObjectType::None;
  int Attack = 0;
  int PhysicalDefense = 0;
  int MagicDefense = 0;
  int Hp = 0;
  float AttackSpeed = 0;
  float MoveSpeed = 0;
  ::AttackType AttackType = ::AttackType::None;
  float AttackRange = 0;
  float SightRange = 0;
  float Critical = 0;
  int CriticalDamge = 100;
  float Avoid = 0;
  float Accuracy = 0;
  float Penetration = 0;
  float Block = 0;
  int RevivalTime = 0;  // seconds
  // DBActiveSkill keys; 0 is no skill.
  int DefaultAttack = 0;
  int ActiveSkill = 0;
  int HitmeSkill = 0;
  float ObjectSize = 0;
  float ShadowSize = 0;
  // The heroes that an evolution consumes, and how many of each.
  std::vector<int> Material;
  std::vector<int> Mat_Value;
  int Evovle_Index = 0;  // 0: no evolution
  HeroGender Gender = HeroGender::male;
  bool IsBraveGachaOnly = false;
  HeroGoldLimit GoldLimit = HeroGoldLimit::NO;  // NO raises the level cap by Constant::MaxSoldierPlusLevel
  float SkillPower = 0;
  bool IsTrans = false;
};

enum class Language { KR = 1, US, JA };

struct DBHeroSubInfo {
  int Index = 0;
  std::map<Language, std::string> Name;
};

struct DBLevel {
  int Index = 0;
  std::string S_Price = "0";

  // The gold price of the step up from this level, by Rank - 1: eight prices, each a tenth above the last.
  const std::vector<BigInteger>& Price() const;

  mutable std::vector<BigInteger> m_Price;  // filled by the first call of Price()
};

struct DBCardGet {
  int Index = 0;
  std::string Icon_Name;
  int Stage = 0;
  // Localisation keys; SubInfo may be empty.
  std::string Title;
  std::string Info;
  std::string SubInfo;
  int Type = 0;
  int Value = 0;
};
