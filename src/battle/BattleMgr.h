// Runs the automatic fight: lets units enter, walk and attack, and works out what each blow does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/BigInteger.h"
#include "base/Ref.h"
#include "core/SingleTon.h"
#include "data/ActiveSkillEffectType.h"

class FSMObject;
enum class AttackProperty;
namespace engine {
class Object;
}

// One side of the field in placement order, its base camp first. Entries may be gone.
using UnitList = std::vector<Ref<FSMObject>>;

// The terms of one hit that come from the skill rather than from the two units.
struct Blow {
  int SkillIndex = 0;
  int AttackPercent = 0;
  bool Critical = false;
  bool Penetration = false;
  bool Solo = false;  // the skill aims at a single target
};

class BattleMgr : public MgrBase<BattleMgr> {
 public:
  bool Initialize() override;

  // The step (BattleStep.cpp).
  void Update();
  void UpdateObject(FSMObject& unit);
  void SortLayer(const UnitList& players, const UnitList& enemies);
  void SetRespawninfo();
  bool Cloaking(FSMObject& unit);

  // Movement and targeting (BattleMovement.cpp).
  void Move(FSMObject& unit, const UnitList& targets);
  static std::vector<FSMObject*> SortEnemy(const UnitList& targets, const FSMObject& me);
  static bool TotalCheck(const FSMObject& target, const FSMObject& me, bool isDungeonBoss);
  static bool Razechack(const FSMObject& target, const FSMObject& me);
  static bool CheckScan(const FSMObject& unit);
  static float CalcueMoveSpeed(const FSMObject& unit);
  static float CalcueAttackRange(const FSMObject& unit);
  static float CalcueAttackSpeed(const FSMObject& unit, float timescale, bool isSpeedUp);

  // From the choice of an attack to the end of its animation (BattleAttack.cpp).
  void Attack(FSMObject& unit);
  void CheckFieldObject(const FSMObject& unit);
  // True when the unit's attack does not land: it misses, or the target evades (`isAvoid`) or blocks (otherwise).
  bool IsAvoidBlock(FSMObject& unit, bool isAvoid);
  void CallBackEvent(std::string_view name, FSMObject& unit);
  void CallBackComplete(std::string_view animation, FSMObject& unit);

  // The damage formula (BattleDamage.cpp).
  static BigInteger DamageCalc(const FSMObject& attacker, const FSMObject& target, const Blow& blow);
  static int CheckDmgPlusBuff(const FSMObject& unit);
  static int CheckElemental(const FSMObject& attacker, const FSMObject& target);
  static float CheckDecreaseDamage(const FSMObject& attacker, const FSMObject& target);

  // Skills (BattleSkills.cpp).
  void UseSkill(FSMObject& caster, int index);
  // The counter skill of a unit that has just taken `damage`.
  void CheckHitmeSkill(FSMObject& owner, const BigInteger& damage, AttackProperty property);

  // Projectiles and the grab (BattleThrows.cpp).
  void throwTask(FSMObject& thrower);
  static std::string GetEfxName(const FSMObject& unit, bool special);
  void endThrow(std::string_view efxName, engine::Object& projectile, FSMObject& thrower, FSMObject& target);
  void grabThrow(FSMObject& thrower, FSMObject& target);

  // What a blow looks and sounds like (BattleEffects.cpp).
  void SkillEffectPlay(FSMObject& caster, ActiveSkillEffectType type, FSMObject& enemy, bool white, bool critical);
  void HitEffect(FSMObject& enemy, bool white, bool critical);
  void Weapon_effect(const FSMObject& unit);
  void SetAura(FSMObject& unit);
  void BattleEffectSoundAdd(std::string_view model, bool isThrow, bool isSpecial, int rank, bool isGround);

 private:
  void StageUpdate();
  void ChallengeUpdate();
  void DayDungeonUpdate();
  void PvpUpdate();
  void UpdateTeam(const UnitList& team);
  void UpdateBothTeams();
  void Revive(FSMObject& unit);
  void EnterField(FSMObject& unit);

  void OnHitEvent(FSMObject& unit);
  void UseSpecialAbility(FSMObject& unit);
  void LandBlow(FSMObject& unit, const FSMObject& target);
  void LandGrab(FSMObject& thrower);
  void ShowDefenceMark(std::string_view key, const FSMObject& target);
};
