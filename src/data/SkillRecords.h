// Active skills and their effects; the passives and special abilities, which are filed under their hero's index.
#pragma once

#include <string>
#include <vector>

#include "data/ActiveSkillEffectType.h"
#include "data/PassiveSkillType.h"

enum class ActiveSkillType { None, Attack, Buff, DeBuff };

// Up to three effects, position by position. Walk EffectTypeIndex: the other lists may be longer.
struct DBActiveSkill {
  int Index = 0;
  std::string LocalName;             // localisation key
  std::vector<int> EffectTypeIndex;  // DBSkillEffect keys
  std::vector<int> EffectValue;
  std::vector<int> TargetCount;
  std::vector<int> TargetSubCount;
  std::vector<float> CastingRate;  // percent; the first entry decides whether the skill fires
  std::vector<float> Duration;
  std::vector<int> RepeatCount;
};

struct DBSkillEffect {
  int Index = 0;
  ActiveSkillEffectType EffectType = ActiveSkillEffectType::None;
  ActiveSkillType AttackType = ActiveSkillType::None;
};

struct DBPassiveSkill {
  int Index = 0;
  std::vector<PassiveSkillType> Type;
  std::vector<float> Value;
};

struct DBSpecialAbility {
  int Index = 0;
  std::vector<int> SPActiveIndex;  // DBActiveSkill keys; 0 is no skill
  std::vector<PassiveSkillType> Type;
  std::vector<float> Value;
};
