/*
 * Works out the damage of one blow from the stats and buffs of both units, without changing
 * either. DamageCalc settles immunity first, then takes Defence from Offence and adjusts the
 * difference for size, penetration, doubling and reductions. Most steps take a percentage of the
 * running total, so their order changes the result.
 */
#include "base/Numbers.h"
#include "battle/BattleMgr.h"
#include "battle/FSMObject.h"

namespace {

using Kind = ActiveSkillEffectType;

constexpr int kElementBonusPercent = 15;
constexpr int kSizePercent = 20;

// Multiplies before dividing, so that values below 100 keep their share: 20 percent of 50 is 1000
// / 100 = 10.
BigInteger Percent(const BigInteger& value, int percent) {
  return percent == 0 ? BigInteger() : value * percent / 100;
}

// A stat counts to two decimals.
BigInteger FinePercent(const BigInteger& value, float percent) {
  // 12.5 percent of 1000 becomes 1000 * 1250 / 10000 = 125.
  return value * ToInt(percent * 100) / 10000;
}

// Reductions never reach zero: 100 % halves, 200 % leaves a third.
float PercentLeft(float reduction) {
  return 1 / (reduction * 0.01f + 1) * 100;
}

// These steps compound. An Attack of 1000 with an AttackPercent of 50 gives 1500, a damage buff of
// 20 makes it 1800, and the element bonus of 15 makes it 2070. SkillDamage counts only for skills
// other than the default attack.
BigInteger Offence(const FSMObject& attacker, const FSMObject& target, const Blow& blow) {
  BigInteger damage = attacker.NowStatus.Attack + Percent(attacker.NowStatus.Attack, blow.AttackPercent);
  if (blow.SkillIndex != attacker.DB().DefaultAttack) damage += FinePercent(damage, attacker.NowStatus.SkillDamage);
  damage += Percent(damage, BattleMgr::CheckDmgPlusBuff(attacker));
  damage += Percent(damage, BattleMgr::CheckElemental(attacker, target));
  // All three shares are taken from the same total, so they add up instead of compounding: 20 and
  // 10 less 5 make 25 percent more.
  damage += Percent(damage, attacker.BuffValue[Kind::Fighting]) + Percent(damage, attacker.BuffValue[Kind::Berserk]) -
            Percent(damage, target.BuffValue[Kind::Muscularity]);
  // Here the buff weakens its bearer's own blow: a value of 100 leaves half of it.
  if (const int charm = attacker.BuffValue[Kind::Raze]) {
    damage = Percent(damage, ToInt(PercentLeft(static_cast<float>(charm))));
  }
  return damage;
}

BigInteger Defence(const FSMObject& attacker, const FSMObject& target) {
  const BigInteger& base = attacker.IsPhysical() ? target.NowStatus.PhysicalDefense : target.NowStatus.MasicDefense;
  // Both shares come from the base, so 30 up and 10 of poison make 20 percent more.
  return base + Percent(base, target.BuffValue[Kind::DeffenseUp]) - Percent(base, target.BuffValue[Kind::Poison]);
}

bool IsImmune(const FSMObject& attacker, const FSMObject& target) {
  return target.Has(Kind::ImmuneAll) || target.Has(attacker.IsPhysical() ? Kind::ImmunePhysical : Kind::ImmuneMagic);
}

// Only water gets through ice, and only land through stone.
bool IsEncased(const FSMObject& attacker, const FSMObject& target) {
  const ElementalType element = attacker.DB().ElementalType;
  return (target.Has(Kind::Freeze) && element != ElementalType::Water) ||
         (target.Has(Kind::Stone) && element != ElementalType::Land);
}

// Big targets take less from each blow, but small ones take more only when the skill is not aimed
// at a single target.
int SizeBonusPercent(SizeType size, bool solo) {
  if (size == SizeType::Big) return -kSizePercent;
  return size == SizeType::Small && !solo ? kSizePercent : 0;
}

// The stat picks one of three multipliers; it is no percentage.
int CriticalPercent(int criticalDamage) {
  // A blow of 100 becomes 600 for a stat of 0, 900 for -2 and 750 for any other value.
  if (criticalDamage == 0) return 600;
  return criticalDamage == -2 ? 900 : 750;
}

// The elements form a ring: Wind beats Water, Water beats Fire, Fire beats Land and Land beats
// Wind.
ElementalType ElementBeatenBy(ElementalType element) {
  using enum ElementalType;
  switch (element) {
    case Wind:
      return Water;
    case Water:
      return Fire;
    case Fire:
      return Land;
    case Land:
      return Wind;
    default:
      return None;
  }
}

float ReductionAgainst(ElementalType element, const SoldierStatus& status) {
  switch (element) {
    case ElementalType::Wind:
      return status.DecreaseDamageWind;
    case ElementalType::Water:
      return status.DecreaseDamageWater;
    case ElementalType::Land:
      return status.DecreaseDamageLand;
    case ElementalType::Fire:
      return status.DecreaseDamageFire;
    default:
      return 0;
  }
}

}  // namespace

BigInteger BattleMgr::DamageCalc(const FSMObject& attacker, const FSMObject& target, const Blow& blow) {
  // Comes before the check for ice and stone, so a target that is both immune and encased takes 1,
  // not 0.
  if (IsImmune(attacker, target)) return 1;
  if (IsEncased(attacker, target)) return 0;

  // May go below zero when the defence is the stronger; the clamp waits until the adjustments are
  // done.
  BigInteger damage = Offence(attacker, target, blow) - Defence(attacker, target);
  damage += Percent(damage, SizeBonusPercent(target.DB().SizeType, blow.Solo));
  if (blow.Penetration) damage -= FinePercent(damage, attacker.NowStatus.Penetration);
  // Doubles once, even when both conditions hold.
  if (target.Has(Kind::Drum) || (blow.Penetration && target.Has(Kind::Mouse))) damage *= 2;
  if (const float reduction = CheckDecreaseDamage(attacker, target); reduction != 0) {
    damage = FinePercent(damage, PercentLeft(reduction));
  }
  // Clamped before the critical multiplier, so that it cannot enlarge a negative result.
  if (damage < 0) return 0;
  return blow.Critical ? Percent(damage, CriticalPercent(attacker.NowStatus.CriticalDamage)) : damage;
}

int BattleMgr::CheckDmgPlusBuff(const FSMObject& unit) {
  return unit.FirstBuff(
      {Kind::DamgaeUp, Kind::DamgaeUp_Fire, Kind::DamgaeUp_Wind, Kind::DamgaeUp_Land, Kind::DamgaeUp_Water});
}

int BattleMgr::CheckElemental(const FSMObject& attacker, const FSMObject& target) {
  const ElementalType beaten = ElementBeatenBy(attacker.DB().ElementalType);
  // The test for None keeps an attacker that beats nothing from gaining the bonus against a target
  // without an element.
  return beaten != ElementalType::None && beaten == target.DB().ElementalType ? kElementBonusPercent : 0;
}

// The reductions do not add up. A nonzero one against the attacker's element wins, then the one
// against air units, and only then the one for the attack type.
float BattleMgr::CheckDecreaseDamage(const FSMObject& attacker, const FSMObject& target) {
  const auto& status = target.NowStatus;
  if (const float byElement = ReductionAgainst(attacker.DB().ElementalType, status); byElement != 0) return byElement;
  if (attacker.IsAir()) return status.DecreaseDamageAir;
  switch (attacker.DB().AttackType) {
    case AttackType::Long:
      return status.DecreaseDamageLong;
    case AttackType::Short:
      return status.DecreaseDamageShort;
    default:
      return 0;
  }
}
