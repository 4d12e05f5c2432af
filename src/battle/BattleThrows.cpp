/*
 * Carries out attacks that fly, from release to impact. throwTask either launches a projectile,
 * whose completion callback leads to endThrow and the blow, or turns to grabThrow, which hurls the
 * target itself by hiding it and flying a double to the landing point. Since the damage comes only
 * at the end of the flight, the callbacks hold references to the units involved. A grab must end
 * in PutDown, because the target stays inactive until then.
 */
#include <cmath>

#include "app/SoundMgr.h"
#include "battle/BattleMgr.h"
#include "battle/Cast.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "battle/Projectiles.h"
#include "battle/ThrowCalcuEx.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "stage/Effects.h"
#include "stage/StageMgr.h"

namespace {

// The distance is horizontal only, from the launch point to the target's hit marker: 4 or more
// takes the long flight of 0.52 seconds, 3.9 the short one of 0.22.
constexpr float kLongThrowFrom = 4;
constexpr float kLongThrowTime = 0.52f;
constexpr float kShortThrowTime = 0.22f;

constexpr float kGrabCarry = 3;
constexpr float kGrabLeftmost = -3;
constexpr float kGrabRightmost = 19;
constexpr float kGrabSeconds = 0.3f;

// Cloaking, scanning and the tolerances do nothing at the end of an attack.
bool IsPassiveAbility(int index) {
  return index >= 34 && index <= 43;
}

// Away from the thrower, unless that is off the field.
float CarryOffset(const FSMObject& thrower, const FSMObject& target) {
  if (thrower.X() >= target.X()) return target.X() - kGrabCarry < kGrabLeftmost ? 0 : -kGrabCarry;
  return target.X() + kGrabCarry > kGrabRightmost ? 0 : kGrabCarry;
}

// Looks like the unit as it is now, but takes no part in the battle.
Ref<engine::Object> MakeDouble(const FSMObject& unit) {
  const Ref<engine::Object> body = FSMObject::MakeModel(unit.DB(), nullptr);
  if (!body) return nullptr;
  body->LocalScale(unit.Owner().LocalScale());
  body->LocalRotation(unit.Owner().LocalRotation());
  if (const auto skeleton = body->GetBelow<engine::Skeleton>(); skeleton && unit.Ani) {
    skeleton->RigName(unit.Ani->RigName());
    skeleton->Skin(unit.Ani->Skin());
    skeleton->Restart();
    skeleton->FlipX = unit.Ani->FlipX;
    skeleton->Tint = unit.Ani->Tint;
    skeleton->SortingOrder(unit.Ani->SortingOrder());
  }
  return body;
}

// A unit killed by the landing stays hidden and loses its HP bar; a survivor becomes visible
// again.
void PutDown(FSMObject& unit) {
  if (unit.IsDead()) {
    unit.HideHpBar();
  } else {
    unit.Owner().Active(true);
  }
}

}  // namespace

// Asking for the name also plays the throw sound, so call this once per throw. Grab throwers get
// their sound this way too, although their effect name goes unused.
std::string BattleMgr::GetEfxName(const FSMObject& unit, bool special) {
  const cast::Projectile projectile = cast::ProjectileOf(unit.Owner().Name);
  if (projectile.Sound) SoundMgr::Inst().PlayOneShot(*projectile.Sound);
  return projectile.Look(special);
}

void BattleMgr::throwTask(FSMObject& thrower) {
  FSMObject* target = thrower.AtkTargetObj.Get();
  if (!target) return;
  const std::string efxName = GetEfxName(thrower, thrower.ActiveSkillCheck);
  if (thrower.ActiveSkillCheck) Weapon_effect(thrower);
  if (cast::IsGrabThrower(thrower.Owner().Name)) return grabThrow(thrower, *target);

  const Ref<engine::Object> projectile = ShowEffect(efxName, {});
  // Without a projectile there is no flight to complete, so this throw deals no damage.
  if (!projectile) return;
  const auto skeleton = projectile->GetBelow<engine::Skeleton>();
  const bool flip = skeleton && thrower.IsFlipped();
  if (skeleton) skeleton->FlipX = flip;
  const Vec2 offset = thrower.VecTarget.value_or(Vec2{});
  // The offset is mirrored for a flipped thrower: with an offset of 0.5, one standing at 4
  // launches from 3.5 instead of 4.5.
  const Vec2 start = thrower.Owner().Position().XY() + Vec2{flip ? -offset.x : offset.x, offset.y};
  projectile->LocalRotation({});
  projectile->LocalScale(1);
  projectile->Position(Vec3::From(start, 1));

  auto& flight = projectile->GetOrAdd<ThrowCalcuEx>();
  // Assigning replaces an earlier callback if the projectile already had this component. It is set
  // before Go so that it is in place when the flight ends.
  flight.OnComplete = [this, efxName, projectile, thrower = Ref(thrower), target = Ref(*target)] {
    endThrow(efxName, *projectile, *thrower, *target);
  };
  if (std::abs(target->HitMarker().Position().x - start.x) >= kLongThrowFrom) {
    flight.Go(*target, kLongThrowTime, ThrowCalcuEx::Type::Long, flip);
  } else {
    flight.Go(*target, kShortThrowTime, ThrowCalcuEx::Type::Short, flip);
  }
}

// `target` only places the impact: the damage goes to whoever the thrower is attacking by now.
void BattleMgr::endThrow(std::string_view efxName, engine::Object& projectile, FSMObject& thrower, FSMObject& target) {
  BattleEffectSoundAdd(thrower.DB().ModelName, true, false, thrower.DB().Rank, thrower.IsAir());
  projectile.Active(false);
  HitEffect(target, /*white=*/true, /*critical=*/false);
  if (efxName.starts_with(cast::kBombThrower)) {
    const bool special = efxName.ends_with("_attack_special");
    FlashEffect("effect_boom", target.HitMarker().Position(), special ? "captured" : "hit", 1);
  }
  // The impact has been shown by now in any case; an avoided or blocked attack only loses its
  // blow.
  if (!IsAvoidBlock(thrower, /*isAvoid=*/true)) LandBlow(thrower, target);
}

void BattleMgr::grabThrow(FSMObject& thrower, FSMObject& target) {
  const bool isBoss = StageMgr::Inst().State == StageState::DayDungeon && field::IsDungeonBoss(target);
  // Dungeon bosses and camps cannot be carried off, so they take the default attack on the spot.
  if (isBoss || target.IsCamp()) return UseSkill(thrower, thrower.DB().DefaultAttack);
  // The grab itself puts its target into idle, so this also keeps a unit in mid-flight from being
  // grabbed a second time.
  if (target.ObjState == ObjectState::idle || target.ObjState == ObjectState::exhaust || target.IsDead()) return;
  const Ref<engine::Object> body = MakeDouble(target);
  // Giving up has to happen before the target is touched, or it would stay hidden with no landing
  // to bring it back.
  if (!body) return;

  // The unit itself waits unseen at the landing point while its double flies there.
  target.SetState(ObjectState::idle);
  target.Owner().Active(false);
  target.Owner().Position(target.Owner().Position() + Vec3{CarryOffset(thrower, target), 0, 0});
  body->LocalRotation(body->LocalRotation() + Vec3{0, 0, 90});
  body->Position(Vec3::From(thrower.Owner().Position().XY() + Vec2{0, 1}, 1));

  // The blow lands before PutDown, which needs to know whether the target survived it. The target
  // is checked on its own at the end, so it reappears even if the thrower is gone.
  const auto land = [this, body, thrower = Ref(thrower), target = Ref(target)] {
    if (body) body->Destroy();
    if (thrower && target) {
      LandGrab(*thrower);
      SoundMgr::Inst().RandomPlayHitSound();
    }
    if (target) PutDown(*target);
  };
  // Under the thrower, the double is cleared with the field even when a change of mode cancels the landing.
  body->Parent(thrower.Owner());
  // The marker is read after the target was moved, so the double flies to the landing point and
  // not to where the target stood.
  engine::Tween::Move(body, target.HitMarker().Position(), kGrabSeconds);
  engine::Tween::Delay(kGrabSeconds, land);
}

void BattleMgr::LandGrab(FSMObject& thrower) {
  // An avoided or blocked grab still carries the target away, since it was moved at the start;
  // only the skills are left out.
  if (IsAvoidBlock(thrower, /*isAvoid=*/true)) return;
  const DBHero& hero = thrower.DB();
  if (thrower.SpecialSkillCheck) {
    IsPassiveAbility(thrower.SpecialIndex) ? UseSkill(thrower, hero.DefaultAttack) : UseSpecialAbility(thrower);
  }
  UseSkill(thrower, thrower.ActiveSkillCheck ? hero.ActiveSkill : hero.DefaultAttack);
}
