/*
 * Takes a unit through one attack, from the roll that picks it to the end of its animation. Attack
 * notes its choice in SpecialSkillCheck, SpecialIndex and ActiveSkillCheck on the unit. A later
 * hit or throw event reaches CallBackEvent, and for a hit LandBlow reads those flags to pick the
 * skills. CallBackComplete then clears the flags, so they must stay untouched while the animation
 * runs.
 */
#include <cmath>

#include "app/SoundMgr.h"
#include "battle/BattleMgr.h"
#include "battle/Cast.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/SkillRecords.h"
#include "player/PlayerMgr.h"
#include "stage/FieldObjectComponent.h"
#include "stage/StageMgr.h"

namespace {

// Half the width and height of the box around the target; a prop 1.9 across and 1.4 up is hit, one
// exactly 2 across is not.
constexpr Vec2 kPropReach{2, 1.5f};

// With a rate of 10 and a bonus of 5, rolls below 15 fire. A missing skill or an empty rate list
// does not fire.
bool Fires(int skillIndex, float bonus = 0) {
  const float roll = field::Roll();
  const auto* skill = DBMgr::Inst().Get<DBActiveSkill>(skillIndex);
  return skill && !skill->CastingRate.empty() && roll < skill->CastingRate.front() + bonus;
}

// The first of the unit's special abilities to pass its roll, or 0.
int RollSpecialAbility(const FSMObject& unit) {
  const auto* abilities = DBMgr::Inst().Get<DBSpecialAbility>(unit.DB().Index);
  if (!abilities) return 0;
  for (const int index : abilities->SPActiveIndex) {
    // A 0 ends the list: entries behind it are not rolled.
    if (index == 0 || Fires(index)) return index;
  }
  return 0;
}

// Of the 10000 steps, the first 2000 give attack_2, the next 2500 attack_3 and the rest attack, or
// about 20, 25 and 55 percent.
ObjectState RollPlainAttack() {
  const int roll = Constant::staticRandom.Next(0, 10000);
  if (roll < 2000) return ObjectState::attack_2;
  return roll < 4500 ? ObjectState::attack_3 : ObjectState::attack;
}

bool IsHitName(std::string_view name) {
  return name == "hit" || name == "hit_1" || name == "hit_2";
}

bool IsAttackName(std::string_view name) {
  return name == "attack" || name == "attack_2" || name == "attack_3" || name == "attack_special";
}

void FinishDying(FSMObject& unit) {
  unit.FadeOut();
  if (!unit.IsPlayer()) return;
  unit.Tint({});
  unit.Hero->RevivalTime = static_cast<float>(unit.DB().RevivalTime);
  unit.ForgetBuffs();
}

}  // namespace

void BattleMgr::Attack(FSMObject& unit) {
  unit.Revival = false;
  // Reads AtkTargetObj, so the target must be set before Attack is called.
  CheckFieldObject(unit);
  if (unit.IsNamed(cast::kRobot)) SoundMgr::Inst().PlayOneShot(SoundType::effect_robot);

  ObjectState attack = ObjectState::attack_special;
  // The active skill is rolled only when no ability came up, so at most one of the two flags is
  // set here. Both share the attack_special animation.
  if (const int ability = RollSpecialAbility(unit)) {
    unit.SpecialSkillCheck = true;
    unit.SpecialIndex = ability;
  } else if (Fires(unit.DB().ActiveSkill, unit.NowStatus.SkillInvoke)) {
    unit.ActiveSkillCheck = true;
  } else {
    attack = RollPlainAttack();
  }
  unit.SetState(attack, unit.NowStatus.AtkSpeed, &unit);
}

void BattleMgr::CheckFieldObject(const FSMObject& unit) {
  if (!unit.AtkTargetObj) return;
  const Vec3 target = unit.AtkTargetObj->Owner().Position();
  for (const auto& prop : PlayerMgr::Inst().FieldObjects) {
    if (!prop || prop->IsDie()) continue;
    const Vec3 gap = prop->Owner().Position() - target;
    if (std::abs(gap.x) < kPropReach.x && std::abs(gap.y) < kPropReach.y) prop->ObjectHit();
  }
}

bool BattleMgr::IsAvoidBlock(FSMObject& unit, bool isAvoid) {
  FSMObject* target = unit.AtkTargetObj.Get();
  // No target counts as a miss, so that the caller stops.
  if (!target) return true;
  if (target->IsCamp()) return false;

  // Accuracy 90 under a DarkEye of 30 leaves 60, so rolls below 40 miss. Such a miss shows no mark
  // and leaves the unit's state alone.
  const float accuracy = unit.NowStatus.Accuracy + static_cast<float>(unit.BuffValue[ActiveSkillEffectType::Accuracy]) -
                         static_cast<float>(unit.BuffValue[ActiveSkillEffectType::DarkEye]);
  if (field::Roll() < 100 - accuracy) return true;
  if (field::Roll() > (isAvoid ? target->NowStatus.Avoid : target->NowStatus.Block)) return false;

  // A blocked blow still costs the target 1 damage; an evaded one costs nothing.
  if (!isAvoid) target->SetDamage(1, false);
  ShowDefenceMark(isAvoid ? "Evade" : "Block", *target);
  SoundMgr::Inst().RandomPlayMissSound();
  // A projectile can be evaded after its thrower has fallen, which must not stand it up again.
  if (!unit.IsDead()) unit.SetState(ObjectState::idle);
  return true;
}

void BattleMgr::CallBackEvent(std::string_view name, FSMObject& unit) {
  if (IsHitName(name)) {
    OnHitEvent(unit);
  } else if (name == "throw" || name == "throw_special" || name == "throw_apecial") {
    throwTask(unit);
  } else if (name == "destroy" || name == "sounnd") {
    SoundMgr::Inst().PlayOneShot(SoundType::camp_die);
  }
}

void BattleMgr::OnHitEvent(FSMObject& unit) {
  FSMObject* target = unit.AtkTargetObj.Get();
  if (!target || IsAvoidBlock(unit, false)) return;
  LandBlow(unit, *target);
  BattleEffectSoundAdd(unit.DB().ModelName, false, false, 0, false);
  if (target->IsCamp()) target->BaseCampDamageAction();
}

// Skills are not wasted on camps.
void BattleMgr::LandBlow(FSMObject& unit, const FSMObject& target) {
  if (target.IsCamp()) return UseSkill(unit, unit.DB().DefaultAttack);
  // An ability comes on top of the default attack, while an active skill replaces it.
  if (unit.SpecialSkillCheck) UseSpecialAbility(unit);
  if (unit.ActiveSkillCheck) Weapon_effect(unit);
  UseSkill(unit, unit.ActiveSkillCheck ? unit.DB().ActiveSkill : unit.DB().DefaultAttack);
}

void BattleMgr::UseSpecialAbility(FSMObject& unit) {
  // Taking the index out means that a second hit event in the same animation passes 0 instead of
  // the ability again.
  UseSkill(unit, std::exchange(unit.SpecialIndex, 0));
}

void BattleMgr::CallBackComplete(std::string_view animation, FSMObject& unit) {
  if (animation == "die") {
    // Dying is handled even after the battle has ended; the other animations are ignored then.
    FinishDying(unit);
  } else if (StageMgr::Inst().State == StageState::None) {
    // Leaves the target and the flags as they are.
    return;
  } else if (IsHitName(animation) && unit.IsCamp()) {
    unit.SetState(ObjectState::idle_broken);
  } else if (IsHitName(animation) || IsAttackName(animation)) {
    // Movement treats a unit with a target as busy, so it stays put until this is cleared.
    unit.AtkTargetObj = nullptr;
    unit.SetState(ObjectState::idle, unit.NowStatus.AtkSpeed, &unit);
  } else if (animation == "exhaust" || animation == "idle") {
    unit.AtkTargetObj = nullptr;
  }
  unit.SpecialSkillCheck = false;
  unit.ActiveSkillCheck = false;
}
