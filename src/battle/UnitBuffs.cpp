/*
 * Puts timed buffs and debuffs on a unit and takes them off again. SetBuffDebuffOn filters a
 * request through Refuses, records an end time and a strength for the kind, and then starts its
 * side effect. ExpireBuffs compares the end times with the game clock and hands the lapsed kinds
 * to SetBuffDebuffOff, which undoes the side effect and sets the strength to 0. Blow, Explosion,
 * Sturn, Freeze and Stone also share one further end time, m_Exhausttime, which decides when the
 * unit may act again.
 */
#include <algorithm>

#include "app/SoundMgr.h"
#include "battle/BuffEffects.h"
#include "battle/FSMObject.h"
#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"

namespace {

using Kind = ActiveSkillEffectType;

// The special abilities that make a unit proof against a kind.
enum Tolerance { Stone = 36, Blow, Explosion, Freeze, All, Slow, Poison, Sturn };

constexpr int kMaxPoisonDoses = 6;
constexpr int kMagicValue = 99;  // a stun of this strength comes from a magic, which nobody resists
constexpr Color kScorched{0.5f, 0.5f, 0.5f};

constexpr Kind KindAt(int index) {
  return static_cast<Kind>(index);
}

// These are all the kinds that act on a unit: they either show an effect or do something else to it.
bool Acts(Kind kind) {
  using enum ActiveSkillEffectType;
  // HasBuffEffect does not vouch for these, so a kind that has only a side effect must be listed
  // here, or SetBuffDebuffOn drops it.
  constexpr Kind withoutEffect[] = {Blow, Explosion, Poison, Mouse, Drum, Cloaking};
  return HasBuffEffect(kind) || std::ranges::count(withoutEffect, kind) > 0;
}

bool IsRestoring(Kind kind) {
  return kind == Kind::RestoreAll || kind == Kind::RestoreMagic || kind == Kind::RestorePhysics;
}

// Each element has its own four boosts, which follow the four that suit everybody.
bool SuitsElement(Kind kind, ElementalType element) {
  if (kind < Kind::DamgaeUp_Fire || kind > Kind::AttackRange_Land) return true;
  constexpr ElementalType groups[] = {ElementalType::Fire, ElementalType::Water, ElementalType::Wind,
                                      ElementalType::Land};
  // This relies on the enum's order: four kinds in a row for each element, in the order of
  // `groups`. The sixth kind of the range has offset 5, and 5 / 4 = 1 makes it a Water boost.
  return element == groups[(static_cast<int>(kind) - static_cast<int>(Kind::DamgaeUp_Fire)) / 4];
}

}  // namespace

// Camps take no buffs. `dmg` matters only to the three restoring kinds.
void FSMObject::SetBuffDebuffOn(Kind buff, float time, int buffvalue, FSMObject& caster, const BigInteger& dmg,
                                AttackProperty property) {
  if (IsCamp() || !Acts(buff)) return;
  if (IsRestoring(buff)) SoundMgr::Inst().PlayOneShot(SoundType::heal);
  const bool repeats = buff == Kind::Heal || buff == Kind::Poison;
  // A kind that is still active is neither prolonged nor strengthened by a second cast. Heal and
  // Poison are the exceptions.
  if ((Has(buff) && !repeats) || Refuses(buff, buffvalue, caster, property)) return;

  const DateTime end = PlayerMgr::Inst().GameTime.AddSeconds(time);
  BuffTime[buff] = end;
  // Poison adds up: a dose of 5 followed by one of 7 makes 12. The sum starts from 0 again after
  // SetBuffDebuffOff.
  BuffValue[buff] = buff == Kind::Poison ? BuffValue[buff] + buffvalue : buffvalue;

  switch (buff) {
    case Kind::Heal:
      SetHeal(buffvalue);
      break;
    case Kind::RestoreAll:
    case Kind::RestoreMagic:
    case Kind::RestorePhysics:
      SetRestore(dmg, buffvalue);
      break;
    case Kind::Blow:
      SoundMgr::Inst().PlayOneShot(SoundType::blow);
      Disable(end);
      KnockBack();
      break;
    case Kind::Explosion:
      Disable(end);
      Tint(kScorched);
      break;
    case Kind::Sturn:
    case Kind::Freeze:
    case Kind::Stone:
      Disable(end);
      break;
    case Kind::Poison:
      // The first dose starts the colour change. Later ones raise just the count, which Refuses
      // holds at kMaxPoisonDoses.
      if (PoisonCount++ == 0) PosionAction();
      break;
    case Kind::Muscularity:
      // SetBuffDebuffOff leaves this flag set, so Refuses still turns the kind away after the buff
      // has run out. The same goes for IsActiveBerserk.
      ISActiveMuscularity = true;
      break;
    case Kind::Berserk:
      IsActiveBerserk = true;
      break;
    case Kind::Mouse:
      ChangeMouse();
      break;
    case Kind::Drum:
      ChangeDrum();
      break;
    case Kind::Cloaking:
      CloakingActive();
      break;
    default:
      break;
  }
  ShowBuffEffect(buff, *this, caster, time);
}

// Tells whether the unit turns the kind away at this moment. Kinds without a case of their own
// depend on the unit's element alone.
bool FSMObject::Refuses(Kind buff, int buffvalue, const FSMObject& caster, AttackProperty property) const {
  // More than half of the health counts as healthy: with a MaxHP of 200, a unit at 101 refuses the
  // buff and one at 100 takes it.
  const auto isHealthy = [this] { return HP > MaxHP * 50 / 100; };
  switch (buff) {
    case Kind::Blow:
      return CheckTolerance(Tolerance::Blow) || DB().SizeType == SizeType::Big;
    case Kind::Explosion:
      return CheckTolerance(Tolerance::Explosion);
    case Kind::Slow:
      return CheckTolerance(Tolerance::Slow);
    case Kind::Freeze:
      return CheckTolerance(Tolerance::Freeze);
    case Kind::Stone:
      return CheckTolerance(Tolerance::Stone);
    case Kind::Poison:
      return CheckTolerance(Tolerance::Poison) || PoisonCount >= kMaxPoisonDoses;
    case Kind::Sturn:
      // Small units resist an ordinary stun even without the ability, but the strength of a
      // magic's stun overrides both.
      return buffvalue != kMagicValue && (DB().SizeType == SizeType::Small || CheckTolerance(Tolerance::Sturn));
    case Kind::RestoreMagic:
      return property != AttackProperty::Magic;
    case Kind::RestorePhysics:
      return property != AttackProperty::Physical;
    case Kind::Muscularity:
      return isHealthy() || ISActiveMuscularity;
    case Kind::Fighting:
      return isHealthy();
    case Kind::Berserk:
      return isHealthy() || IsActiveBerserk;
    case Kind::MagicLock:
      return IsPhysical();
    case Kind::Physicslock:
      return !IsPhysical();
    case Kind::Raze:
      return caster.DB().Gender == DB().Gender;
    case Kind::Mouse:
      // Mouse and Drum exclude each other, because each replaces the unit's skeleton and
      // ChangeForMe ends both at once.
      return Has(Kind::Drum);
    case Kind::Drum:
      return Has(Kind::Mouse);
    default:
      return !SuitsElement(buff, DB().ElementalType);
  }
}

bool FSMObject::CheckTolerance(int ability) const {
  return HasAbility(ability) || HasAbility(Tolerance::All);
}

// The time can only move later, so a stun of two seconds during a freeze of five does not free the
// unit early.
void FSMObject::Exhausttime(DateTime value) {
  m_Exhausttime = std::max(m_Exhausttime, value);
}

// ExpireBuffs brings the unit back to idle once the time has passed.
void FSMObject::Disable(DateTime until) {
  Exhausttime(until);
  SetState(ObjectState::exhaust);
}

void FSMObject::KnockBack() {
  // Refuses keeps Blow away from big units, so the 3 is the distance for small ones.
  const float distance = DB().SizeType == SizeType::Middle ? 1.5f : 3;
  engine::Tween::MoveLocalX(Owner(), X() + (IsFlipped() ? distance : -distance), 1);
}

// Also works for a kind that is not active, which TakeOffAllBuffs relies on.
void FSMObject::SetBuffDebuffOff(Kind buff) {
  switch (buff) {
    case Kind::Explosion:
      Tint({});
      break;
    case Kind::Poison:
      // This stops whatever tween moves the unit's object, a knock-back included.
      if (!IsCamp()) engine::Tween::CancelOn(Owner());
      Tint({});
      PoisonCount = 0;
      break;
    case Kind::Mouse:
    case Kind::Drum:
      ChangeForMe();
      break;
    case Kind::Cloaking:
      CloakingUnActive();
      break;
    default:
      break;
  }
  // The end time stays as it is, since a strength of 0 is enough to make the kind inactive.
  BuffValue[buff] = 0;
}

void FSMObject::ExpireBuffs() {
  const DateTime now = PlayerMgr::Inst().GameTime;
  if (ObjState == ObjectState::exhaust && m_Exhausttime < now) SetState(ObjectState::idle);
  for (int index = 0; index < kBuffKindCount; ++index) {
    // Without the check for Has, every call would take off the lapsed kinds again, and those of
    // Mouse and Drum would put the unit back to idle each time.
    if (Has(KindAt(index)) && BuffTime[KindAt(index)] < now) SetBuffDebuffOff(KindAt(index));
  }
}

// Active or not, every kind is taken off, which also gives the unit back its own colour and shape.
void FSMObject::TakeOffAllBuffs() {
  for (int index = 0; index < kBuffKindCount; ++index) SetBuffDebuffOff(KindAt(index));
  ForgetBuffs();
  Exhausttime(PlayerMgr::Inst().GameTime);
}

// Empties just the two tables. Tint, form and PoisonCount stay, which is why TakeOffAllBuffs first
// goes through SetBuffDebuffOff.
void FSMObject::ForgetBuffs() {
  BuffValue.Fill(0);
  BuffTime.Fill(PlayerMgr::Inst().GameTime);
}

// The order of the list sets the precedence: the first active kind gives its strength, even if a
// later one is stronger. The result is 0 when none is active.
int FSMObject::FirstBuff(std::initializer_list<Kind> kinds) const {
  for (const Kind kind : kinds) {
    if (Has(kind)) return BuffValue[kind];
  }
  return 0;
}
