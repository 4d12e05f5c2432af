/*
 * Sorts the effects of a squad's passives and special abilities, of items and of item sets into
 * percentage sums for one hero. Each calc method walks its source, looks up the rows and hands
 * their effects to typeValueInjection, which decides from two tables whether the hero benefits and
 * which sum grows. What heroes give lands in FromHeroes, what items and sets give in FromItems.
 * The sums are only added to, so calling a calc method twice counts its effects twice. The hero's
 * DB must be set before any effect is sorted.
 */
#include "player/HeroBonuses.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Numbers.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/HeroRecords.h"
#include "data/ItemRecords.h"
#include "data/Rules.h"
#include "data/SkillRecords.h"
#include "player/HeroCellData.h"
#include "player/ItemCellData.h"

namespace {

using enum PassiveSkillType;

// The effects on one combat stat: for every hero, for the source alone, and the first of seven for a group of heroes.
struct Family {
  Bonus bonus;
  // None where a family has no such effect; typeValueInjection drops None before it compares, so
  // the entry cannot match.
  PassiveSkillType all;
  PassiveSkillType me;
  // The seven group effects must have consecutive values, in the order of IsInGroup's array,
  // because a group is found by subtraction.
  PassiveSkillType firstGroup;
};

constexpr Family kFamilies[] = {
    {Bonus::Attack, Increase_Attack_All, Increase_Attack_Me, Increase_Attack_All_Fire},
    {Bonus::Defense, Increase_Defense_All, Increase_Defense_Me, Increase_Defense_All_Fire},
    {Bonus::Hp, Increase_HP_All, Increase_HP_Me, Increase_HP_All_Fire},
    {Bonus::DecreaseDamage, Decrease_Damage_All, Decrease_Damage_Me, Decrease_Damage_All_Fire},
    {Bonus::SkillDamage, Increase_SkillDamage_All, Increase_SkillDamage_Me, Increase_SkillDamage_All_Fire},
    {Bonus::Critical, Increase_Critical_All, Increase_Critical_Me, Increase_Critical_All_Fire},
    {Bonus::CriticalDamage, Increase_CriticalDamage_All, Increase_CriticalDamage_Me, Increase_CriticalDamage_All_Fire},
    {Bonus::HealRecovery, Increase_HealRecovery_All, Increase_HealRecovery_Me, Increase_HealRecovery_All_Fire},
    {Bonus::SkillInvoke, Increase_SkillInvoke_All, Increase_SkillInvoke_Me, Increase_SkillInvoke_All_Fire},
    {Bonus::AtkSpeed, Increase_AttackSpeed_All, Increase_AttackSpeed_Me, Increase_AttackSpeed_All_Fire},
    {Bonus::MoveSpeed, Increase_MoveSpeed_All, Increase_MoveSpeed_Me, Increase_MoveSpeed_All_Fire},
    {Bonus::AttackRange, None, Increase_AttackRange_Me, Increase_AttackRange_All_Fire},
};

constexpr std::pair<PassiveSkillType, Bonus> kSquadEffects[] = {
    {Increase_Revival_Honor, Bonus::Medal},
    {Decrease_QuestTime, Bonus::QuestTime},
    {Increase_QuestGold, Bonus::QuestGold},
    {Decrease_QuestOpenGold, Bonus::QuestOpenGold},
    {Decrease_QuestUpgradeGold, Bonus::QuestUpgradeGold},
    {AutoMagic_One, Bonus::AutoMagicOne},
    {AutoMagic_Two, Bonus::AutoMagicTwo},
    {AutoMagic_Three, Bonus::AutoMagicThree},
    {Decrease_SpawnTime, Bonus::SpawnTime},
    {StageJump, Bonus::StageJump},
    {IncreaseGameSpeed, Bonus::GameSpeed},
};

// `group` counts from a family's first group effect; false for a number outside the seven.
bool IsInGroup(const DBHero& hero, int group) {
  // The order is shared with the group effects of PassiveSkillType and with DecreaseDamageFire to
  // DecreaseDamageAir in Bonus; a change here has to be made in all three.
  const std::array member = {hero.ElementalType == ElementalType::Fire,
                             hero.ElementalType == ElementalType::Wind,
                             hero.ElementalType == ElementalType::Water,
                             hero.ElementalType == ElementalType::Land,
                             hero.AttackType == AttackType::Short,
                             hero.AttackType == AttackType::Long,
                             hero.Type == ObjectType::Air};
  return HasIndex(member, group) && member[group];
}

void Add(BonusSums& sums, Bonus bonus, float value) {
  // Each contribution is cut before it is added, not the sum: two effects of 2.6 give 4, not 5.
  const bool wholePercent = bonus == Bonus::CriticalDamage || bonus == Bonus::Medal;
  sums[bonus] += wholePercent ? std::trunc(value) : value;
}

bool IsPassiveOpen(const HeroCellData& hero, int slot) {
  // A slot opens when the hero's level reaches the slot's limit and the medal limit of its rank
  // covers the slot's. MedalLevelLimit is indexed without a check of its own, so it needs an entry
  // for every slot in LevelLimit.
  return HasIndex(Constant::LevelLimit, slot) && HasIndex(Constant::MedalRankLimit, hero.DB->Rank) &&
         hero.Level >= Constant::LevelLimit[slot] &&
         Constant::MedalLevelLimit[slot] <= Constant::MedalRankLimit[hero.DB->Rank];
}

template <class Row>
const Row* RowOf(const HeroCellData& hero) {
  // A hero without catalogue data yields no row, so callers that skip a null row may use the
  // hero's DB afterwards, as IsPassiveOpen does.
  return hero.DB ? DBMgr::Inst().Get<Row>(hero.DB->Index) : nullptr;
}

}  // namespace

void HeroBonuses::calcForPassiveSkill(const HeroList& squad) {
  for (const HeroPtr& source : squad) {
    const auto* row = RowOf<DBPassiveSkill>(*source);
    if (!row) continue;
    // Types and values are parallel lists, and the shorter one sets the limit: three types with
    // two values give two effects.
    for (int slot = 0; slot < std::min(Count(row->Type), Count(row->Value)); ++slot) {
      if (!IsPassiveOpen(*source, slot)) continue;
      // The hero gets its own "Me" effects only if it is in the squad itself, since that is where
      // its UID is matched.
      typeValueInjection(source->UID == m_Hero.UID, row->Type[slot], row->Value[slot], FromHeroes);
    }
  }
}

void HeroBonuses::calcForSpecialAbility(const HeroList& squad) {
  for (const HeroPtr& source : squad) {
    const auto* row = RowOf<DBSpecialAbility>(*source);
    if (!row) continue;
    for (int i = 0; i < std::min(Count(row->Type), Count(row->Value)); ++i) {
      typeValueInjection(source->UID == m_Hero.UID, row->Type[i], row->Value[i], FromHeroes);
    }
  }
}

void HeroBonuses::calcForItem(const ItemList& items) {
  for (const ItemPtr& item : items) {
    const DBItem* row = item->DB;
    if (!row) continue;
    for (int i = 0; i < std::min(Count(row->ItemSkillType), Count(row->ItemSkillValue)); ++i) {
      const auto value = static_cast<float>(Rules::ItemEffectValue(row->ItemSkillValue[i], item->ItemLevel));
      // An item counts as the hero's own when its catalogue index equals the hero's; only then do
      // its "Me" effects apply.
      typeValueInjection(row->Index == m_Hero.DB->Index, row->ItemSkillType[i], value, FromItems);
    }
  }
}

void HeroBonuses::calcForSetItem(const std::map<int, int>& activeSets) {
  for (const auto& [set, steps] : activeSets) {
    const auto* row = DBMgr::Inst().Get<DBSetItem>(set);
    if (!row) continue;
    // The map holds how many steps of a set are active, and the first that many effects count:
    // with 2 steps, entries 0 and 1.
    for (int i = 0; i < std::min({steps, Count(row->SetItemSkillType), Count(row->SetItemValue)}); ++i) {
      // A set belongs to no single hero, so its "Me" effects have no result.
      typeValueInjection(false, row->SetItemSkillType[i], static_cast<float>(row->SetItemValue[i]), FromItems);
    }
  }
}

void HeroBonuses::typeValueInjection(bool isMe, PassiveSkillType type, float value, BonusSums& sums) const {
  if (type == None) return;
  for (const Family& family : kFamilies) {
    // For a water hero, an effect two above the family's first gives group 2, which IsInGroup
    // confirms. Types of other families give numbers outside 0 to 6 and fall through.
    const int group = static_cast<int>(type) - static_cast<int>(family.firstGroup);
    const bool inGroup = IsInGroup(*m_Hero.DB, group);
    if (inGroup || type == family.all || (isMe && type == family.me)) Add(sums, family.bonus, value);
    // Group damage reduction is added to the general sum and also to the sum of that group, found
    // by the same offset: group 2 is DecreaseDamageWater.
    if (inGroup && family.bonus == Bonus::DecreaseDamage) {
      Add(sums, static_cast<Bonus>(static_cast<int>(Bonus::DecreaseDamageFire) + group), value);
    }
  }
  // These effects ask neither for a group nor for the source, so every hero worked out from the
  // same sources gets the same sums.
  for (const auto& [effect, bonus] : kSquadEffects) {
    if (type == effect) Add(sums, bonus, value);
  }
}
