// A unit on the battlefield: a hero, a monster or a base camp, with its hit points, targets and buffs.
// One that is never initialised has no Hero; it only stands there, as the tutorial's actors do.
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "base/BigInteger.h"
#include "base/DateTime.h"
#include "base/Geometry.h"
#include "battle/BuffSlots.h"
#include "battle/FSMBase.h"
#include "battle/SpineMouse.h"
#include "data/HeroRecords.h"
#include "engine/scene/Object.h"
#include "player/HeroCellData.h"

class BubbleText;
class HpBar;

class FSMObject : public FSMBase {
 public:
  // Set-up and hit points (FSMObject.cpp).

  // Leaves the unit waiting for its entry, and invisible unless it is a camp.
  void Initialize(std::shared_ptr<HeroCellData> soldier);
  // A new object with the hero's model, or null when there is none.
  static Ref<engine::Object> MakeModel(const DBHero& hero, Ref<engine::Object> parent);
  // Puts the hero's shadow on the ground below `model`.
  static Ref<engine::Object> MakeShadow(const DBHero& hero, engine::Object& model);
  static bool CheckVect(std::string_view name);
  void FadeIn();
  void FadeOut();
  // Heals by a percentage of MaxHP and returns the bar's fill. Neither this nor SetRestore stops at MaxHP.
  float SetHeal(int value);
  // Heals by a percentage of `dmg`.
  void SetRestore(const BigInteger& dmg, int value);
  void SetFullHpbar();
  void HideHpBar();
  ::HpBar* HpBar() const { return m_HpBar.Get(); }

  // Damage and death (UnitDamage.cpp).

  // The only way to lose hit points. Returns what is left as a fraction of MaxHP, negative after an overkill.
  float SetDamage(const BigInteger& damage, bool critical);
  void BaseCampDamageAction();

  // Buffs and debuffs (UnitBuffs.cpp).

  // Puts a kind on this unit for `time` seconds of real time, unless the unit refuses it. `dmg` and `property`
  // describe the hit that a counter skill answers; only the restoring kinds read them.
  void SetBuffDebuffOn(ActiveSkillEffectType buff, float time, int buffvalue, FSMObject& caster,
                       const BigInteger& dmg = {}, AttackProperty property = AttackProperty::Magic);
  void SetBuffDebuffOff(ActiveSkillEffectType buff);
  // Ends the exhaustion and the buffs whose time is up.
  void ExpireBuffs();
  void TakeOffAllBuffs();
  // Empties the slots without undoing what the kinds did to the unit's look.
  void ForgetBuffs();
  bool CheckTolerance(int ability) const;
  DateTime Exhausttime() const { return m_Exhausttime; }
  // Only ever moves it later.
  void Exhausttime(DateTime value);

  // Changes of look (UnitForms.cpp).

  void ChangeMouse();
  void ChangeDrum();
  void ChangeForMe();
  void CloakingActive();
  void CloakingUnActive();
  void PosionAction();
  // Colours the skeleton and leaves its alpha alone.
  void Tint(Color colour);

  // Questions that the battle asks all the time.

  const DBHero& DB() const { return *Hero->DB; }
  bool IsPlayer() const { return Hero->Team == ObjectTeam::Player; }
  bool IsCamp() const { return DB().Type == ObjectType::None; }
  bool IsAir() const { return DB().Type == ObjectType::Air; }
  bool IsPhysical() const { return DB().Attackproperty == AttackProperty::Physical; }
  bool IsDead() const { return ObjState == ObjectState::die; }
  bool IsLivingFighter() const { return !IsDead() && !IsCamp(); }
  // Camps never enter, so they wait for the whole battle.
  bool IsOnField() const { return !Wait || IsCamp(); }
  bool IsNamed(std::string_view prefix) const { return Owner().Name.starts_with(prefix); }
  // A melee fighter on the ground cannot reach the air.
  bool CanReach(const FSMObject& target) const {
    return !target.IsAir() || DB().Type != ObjectType::Ground || DB().AttackType != AttackType::Short;
  }
  bool Has(ActiveSkillEffectType kind) const { return BuffValue[kind] != 0; }
  // The value of the first of these kinds that is active, or 0.
  int FirstBuff(std::initializer_list<ActiveSkillEffectType> kinds) const;
  bool HasAbility(int skillIndex) const;
  // Along the field: the unit, and the point where it is hit.
  float X() const { return Owner().LocalPosition().x; }
  float HitX() const { return X() + (DummyHit ? DummyHit->LocalPosition().x : 0); }
  // The markers, or the unit itself when its model lacks them.
  engine::Object& HitMarker() const { return DummyHit ? *DummyHit : Owner(); }
  engine::Object& HpMarker() const { return DummyHp ? *DummyHp : Owner(); }
  bool IsFlipped() const;

  std::shared_ptr<HeroCellData> Hero;
  SoldierStatus NowStatus;  // taken once, at set-up
  BigInteger HP;
  BigInteger MaxHP;
  int Index = 0;         // the order of placement
  bool Wait = false;     // not on the field yet, or not again
  bool Revival = false;  // revived and yet to attack; the camera ignores it

  Ref<FSMObject> AtkTargetObj;
  Ref<FSMObject> WalkTargetObj;
  // What the attack under way will use.
  bool ActiveSkillCheck = false;
  bool SpecialSkillCheck = false;
  int SpecialIndex = 0;

  BuffSlots<int> BuffValue;  // 0 while the kind is not active
  BuffSlots<DateTime> BuffTime;
  int PoisonCount = 0;
  bool IsActiveBerserk = false;
  bool ISActiveMuscularity = false;

  Ref<engine::Object> DummyHit;
  Ref<engine::Object> DummyHp;
  std::optional<Vec2> VecTarget;  // where projectiles start, for a unit that faces right
  float originScale = 0;
  Ref<::BubbleText> BubbleText;

 private:
  void ListenToAnimation();
  void MakeHpBar();
  void ShowHp(float fill);
  float HpRatio() const;

  void ReportHpToModeWindow(float ratio) const;
  void ReactToHit();
  bool Die(bool critical);
  void FlyAway(bool critical);

  bool Refuses(ActiveSkillEffectType buff, int buffvalue, const FSMObject& caster, AttackProperty property) const;
  void Disable(DateTime until);
  void KnockBack();

  void TakeForm(const SpineMouse& form);

  Ref<::HpBar> m_HpBar;
  SpineMouse MySpineData;
  DateTime m_Exhausttime;
};
