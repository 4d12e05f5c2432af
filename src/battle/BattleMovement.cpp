/*
 * Moves a unit one step, or starts its attack. Move expires buffs, leaves busy or locked units
 * where they are, and lets SortEnemy gather the targets that the unit may strike. ChooseTarget
 * picks one within reach, which is stored in AtkTargetObj before Attack runs; with none in reach
 * the unit walks on. The set target keeps the unit busy until the attack's animation completes.
 * The Calcue methods turn stats and buffs into speed and range.
 */
#include <cmath>

#include "battle/BattleMgr.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"

namespace {

using Kind = ActiveSkillEffectType;

constexpr int kScanAbility = 35;
constexpr float kMoveSpeedPercentPerLevel = 20;
constexpr Vec3 ViewLeftVector{0, 0, 0};
constexpr Vec3 ViewRightVector{0, 180, 0};

// A target still set means that an attack is under way, so no second one starts.
bool IsBusy(const FSMObject& unit) {
  return unit.ObjState == ObjectState::exhaust || unit.Has(Kind::Drum) || unit.Has(Kind::Blow) || unit.AtkTargetObj;
}

bool IsLocked(const FSMObject& unit) {
  return unit.Has(unit.IsPhysical() ? Kind::Physicslock : Kind::MagicLock);
}

// The states that Move turns into walking; other states are left as they are.
bool IsStanding(ObjectState state) {
  using enum ObjectState;
  return state == idle || state == hit || state == hit_1 || state == hit_2;
}

// The fighter of the unit's side that has come furthest.
const FSMObject* Leader(const FSMObject& unit) {
  const FSMObject* leader = nullptr;
  // The player's side advances towards greater x and the other towards smaller. Waiting units do
  // not count, and the result may be the unit itself, or null when nobody qualifies.
  for (const auto& mate : field::OwnSide(unit)) {
    if (!mate || !mate->IsLivingFighter() || mate->Wait) continue;
    if (!leader || (unit.IsPlayer() ? mate->X() > leader->X() : mate->X() < leader->X())) leader = mate.Get();
  }
  return leader;
}

// A unit may shoot at what its leader sees, when that is further than it sees by itself.
bool SharesSight(const FSMObject& unit) {
  const FSMObject* leader = Leader(unit);
  // A unit that leads has no one further ahead to borrow sight from.
  if (!leader || leader->Index == unit.Index) return false;
  const float sight = leader->DB().SightRange;
  // A player's unit at 0 with a sight of 5 sees 5 ahead; a leader at 3 with the same sight has its
  // horizon at 8, and 5 < 8, so the sight is shared.
  const float horizon = unit.IsPlayer() ? leader->X() + sight : leader->X() - sight;
  // Worked out as the leader's horizon is, so that the two round alike.
  const float ownSight = unit.IsPlayer() ? std::abs(unit.X() + unit.DB().SightRange - unit.X()) : 0;
  return ownSight < std::abs(horizon - unit.X());
}

FSMObject* ChooseTarget(const FSMObject& unit, const std::vector<FSMObject*>& nearestFirst) {
  const auto distance = [x = unit.X()](const FSMObject* target) { return std::abs(x - target->HitX()); };
  // Needs a list that is not empty, which Move makes sure of.
  FSMObject* nearest = nearestFirst.front();
  // With a sight of 5 and an attack range of 8, a target 7 away can be struck only through the
  // leader's sight.
  if (distance(nearest) < BattleMgr::CalcueAttackRange(unit) && SharesSight(unit)) return nearest;
  for (FSMObject* candidate : nearestFirst) {
    if (distance(candidate) < unit.DB().SightRange) return candidate;
  }
  return nullptr;
}

void StepTowardsWalkTarget(FSMObject& unit) {
  if (!unit.WalkTargetObj) return;
  const float ahead = unit.WalkTargetObj->X() - unit.X();
  // Stops once the walk target is within sight, so units do not walk into it.
  if (std::abs(ahead) <= unit.DB().SightRange) return;

  const bool rightwards = ahead > 0;
  const float step = BattleMgr::CalcueMoveSpeed(unit);
  engine::Object& body = unit.Owner();
  body.LocalPosition(body.LocalPosition() + Vec3{rightwards ? step : -step, 0, 0});
  // Enemies are mirrored already, so each side is turned only when it walks back.
  body.LocalRotation(rightwards == unit.IsPlayer() ? ViewLeftVector : ViewRightVector);
}

}  // namespace

void BattleMgr::Move(FSMObject& unit, const UnitList& targets) {
  if (unit.IsDead()) return;
  // Comes first because the checks below read the buffs; one that has run out would hold the unit
  // for another step.
  unit.ExpireBuffs();
  if (IsBusy(unit)) return;
  // A locked unit drops to idle and neither walks nor looks for a target.
  if (IsLocked(unit)) return unit.SetState(ObjectState::idle, unit.NowStatus.AtkSpeed, &unit);
  if (IsStanding(unit.ObjState)) unit.SetState(ObjectState::walk);

  const std::vector<FSMObject*> candidates = SortEnemy(targets, unit);
  if (candidates.empty()) return;
  if (FSMObject* target = ChooseTarget(unit, candidates)) {
    unit.AtkTargetObj = target;
    Attack(unit);
  } else {
    StepTowardsWalkTarget(unit);
  }
}

// The pointers are borrowed from the targets' references, so use the list within the step and do
// not keep it. Entries that are gone are skipped.
std::vector<FSMObject*> BattleMgr::SortEnemy(const UnitList& targets, const FSMObject& me) {
  const bool inDungeon = PlayerMgr::Inst().IsDungeonCheck;
  std::vector<FSMObject*> candidates;
  candidates.reserve(targets.size());
  for (const auto& target : targets) {
    if (target && TotalCheck(*target, me, inDungeon) && Razechack(*target, me)) {
      field::InsertByDistance(candidates, *target, me.X());
    }
  }
  return candidates;
}

// The last argument says whether the fight is in a dungeon, not what the target is. A cloaked unit
// passes by everything but the boss there, and everything but a camp elsewhere. A cloaked target
// is open only to a unit that can scan.
bool BattleMgr::TotalCheck(const FSMObject& target, const FSMObject& me, bool isDungeonBoss) {
  if (target.IsDead() || !me.CanReach(target)) return false;
  if (me.Has(Kind::Cloaking)) return isDungeonBoss ? field::IsDungeonBoss(target) : target.IsCamp();
  return target.IsOnField() && (!target.Has(Kind::Cloaking) || CheckScan(me));
}

// A target under Raze can be struck by its own side, though not by itself. An attacker that is
// under Raze too may strike it only from the other side.
bool BattleMgr::Razechack(const FSMObject& target, const FSMObject& me) {
  if (!target.Has(Kind::Raze)) return true;
  const bool sameSide = target.Hero->Team == me.Hero->Team;
  return me.Has(Kind::Raze) ? !sameSide : sameSide && &target != &me;
}

bool BattleMgr::CheckScan(const FSMObject& unit) {
  return unit.HasAbility(kScanAbility);
}

// Each change applies to the step so far. A speed of 3 over 0.02 seconds gives 0.12; a boost of 50
// makes it 0.18, a Slow of 20 cuts that to 0.144, and one level of the player's bonus raises it to
// 0.1728.
float BattleMgr::CalcueMoveSpeed(const FSMObject& unit) {
  const int boost = unit.FirstBuff({Kind::MoveSpeedUp, Kind::MoveSpeedUp_Fire, Kind::MoveSpeedUp_Land,
                                    Kind::MoveSpeedUp_Water, Kind::MoveSpeedUp_Wind});
  float step = engine::Time::Delta() * (unit.NowStatus.MoveSpeed * 2);
  step += step * static_cast<float>(boost) / 100;
  step -= step * static_cast<float>(unit.BuffValue[Kind::Slow]) / 100;
  if (unit.IsPlayer()) {
    step += step * static_cast<float>(PlayerMgr::Inst().IncreaseMoveSpeed()) * kMoveSpeedPercentPerLevel * 0.01f;
  }
  return step;
}

float BattleMgr::CalcueAttackRange(const FSMObject& unit) {
  const int boost = unit.FirstBuff({Kind::AttackRange, Kind::AttackRange_Fire, Kind::AttackRange_Land,
                                    Kind::AttackRange_Water, Kind::AttackRange_Wind});
  const float range = unit.NowStatus.AttackRange;
  // A range of 4 with a boost of 25 reaches 5.
  return range + range * static_cast<float>(boost) * 0.01f;
}

float BattleMgr::CalcueAttackSpeed(const FSMObject& unit, float timescale, bool isSpeedUp) {
  // The flag picks either the boost or the slowdown, so one call does not combine them. From a
  // timescale of 1, a boost of 50 gives 1.5 and a Slow of 30 gives 0.7.
  const int percent = isSpeedUp
                          ? unit.FirstBuff({Kind::AttackSpeedUp, Kind::AttackSpeedUp_Fire, Kind::AttackSpeedUp_Land,
                                            Kind::AttackSpeedUp_Water, Kind::AttackSpeedUp_Wind})
                          : -unit.BuffValue[Kind::Slow];
  return timescale + static_cast<float>(percent) * timescale * 0.01f;
}
