/*
 * Turns a requested unit state into the state that is stored and the skeleton animation that shows
 * it. SetState drops what an exhausted unit may not do, falls back to a plainer attack or hit when
 * the rig lacks the animation, and then sets the playback speed. The state is stored even when
 * there is no skeleton or nothing to play, so the battle can rely on it without a picture.
 */
#include "battle/FSMBase.h"

#include "battle/BattleMgr.h"
#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"

namespace {

constexpr float kSkillSpeedUp = 1.2f;
// An animation that stood still would never complete, and its unit would never act again.
constexpr float kSlowestSpeed = 0.1f;

// Only a timescale of exactly 1 takes up the attack speed buffs; the 1.2 of a special attack does
// not. The challenge bonus is a percentage on top, so 50 turns a speed of 1.2 into 1.8. The floor
// guards computed speeds only: a caller's own 0 passes through when neither bonus applies.
float AnimationSpeed(const FSMObject& unit, float timescale) {
  const bool buffed = timescale == 1;
  const bool cheered = unit.IsPlayer() && StageMgr::Inst().State == StageState::Challenge;
  float speed = timescale;
  if (buffed) speed = BattleMgr::CalcueAttackSpeed(unit, BattleMgr::CalcueAttackSpeed(unit, 1, true), false);
  if (cheered) speed *= 1 + PlayerMgr::Inst().ChallengeAttackSpeed / 100;
  return (buffed || cheered) && speed <= 0 ? kSlowestSpeed : speed;
}

}  // namespace

std::string_view AnimationName(ObjectState state) {
  switch (state) {
    case ObjectState::idle:
      return "idle";
    case ObjectState::walk:
      return "walk";
    case ObjectState::attack:
      return "attack";
    case ObjectState::attack_2:
      return "attack_2";
    case ObjectState::attack_3:
      return "attack_3";
    case ObjectState::attack_special:
      return "attack_special";
    case ObjectState::hit:
      return "hit";
    case ObjectState::hit_1:
      return "hit_1";
    case ObjectState::hit_2:
      return "hit_2";
    case ObjectState::exhaust:
      return "exhaust";
    case ObjectState::die:
      return "die";
    case ObjectState::destory:
      return "destory";
    case ObjectState::idle_broken:
      return "idle_broken";
  }
  return {};
}

void FSMBase::OnCreate() {
  Ani = Owner().GetBelow<engine::Skeleton>();
}

void FSMBase::OnEnable() {
  ObjState = ObjectState::idle;
}

void FSMBase::SetState(ObjectState newState, float timescale, const FSMObject* obj) {
  using enum ObjectState;
  // `die` keeps the loop flag that the skeleton already has.
  if (Ani && newState != die) Ani->Loop = newState != destory;
  if (ObjState == exhaust && newState != idle && newState != die) return;
  ObjState = newState;
  if (!Ani) return;

  // Reads ObjState at each call, so after a fallback it tests the replacement and not the state
  // that was asked for.
  const auto isMissing = [this] { return !Ani->HasAnimation(AnimationName(ObjState)); };
  if ((newState == attack_2 || newState == attack_3) && isMissing()) ObjState = attack;
  // In the drum form the new state counts, but the animation and its speed stay as they are.
  if (Ani->RigName() == DrumData.PlayerData) return;
  if ((newState == hit || newState == hit_2) && isMissing()) ObjState = hit_1;
  if (isMissing()) return;

  Ani->Animation(AnimationName(ObjState));
  if (newState == attack_special) {
    if (obj) BattleMgr::Inst().BattleEffectSoundAdd(obj->DB().ModelName, false, true, 0, false);
    timescale *= kSkillSpeedUp;
  }
  Ani->Speed = obj ? AnimationSpeed(*obj, timescale) : timescale;
}
