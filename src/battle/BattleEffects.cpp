/*
 * Shows the sparks, marks, flashes and auras of a fight and picks its sounds. SkillEffectPlay
 * chooses by skill type and hands the spark on the enemy to HitEffect, which puts the critical
 * mark first. ShowEffect can come back empty, so its result is tested before use, and a missing
 * main effect also drops what would follow it. What is shown is hidden after a delay, given back
 * to MissilePool or bound to a unit through EffectDelete.
 */
#include "app/SoundMgr.h"
#include "battle/BattleMgr.h"
#include "battle/Cast.h"
#include "battle/FSMObject.h"
#include "core/Util.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "stage/EffectDelete.h"
#include "stage/Effects.h"
#include "stage/MissilePool.h"

namespace {

constexpr float effectsize = 0.8f;
constexpr float effectCrisize = 0.7f;
constexpr float kMarkSeconds = 3;
constexpr float kFlashSeconds = 1;
// Applies to units that do not attack at long range; those that do get a flash at any rank.
constexpr int kFirstRankWithFlash = 5;
constexpr int kLastRankWithTwang = 3;
// How far beyond the enemy the wave flies on.
constexpr float kSwordEnergyOvershoot = 3;

Ref<engine::Object> ShowMark(std::string_view key, const FSMObject& unit, float lift, float scale) {
  const Ref<engine::Object> mark = ShowEffect(key, unit.HpMarker().Position() + Vec3{0, lift, 0});
  if (mark) mark->LocalScale(scale);
  return mark;
}

// False when the mark could not be shown, which makes HitEffect leave out the spark too.
bool ShowCriticalMark(FSMObject& unit) {
  const Ref<engine::Object> mark = ShowMark("critical", unit, 0.3f, effectCrisize);
  if (!mark) return false;
  engine::Tween::CancelOn(unit.Owner());
  // Drops a delay still pending on the mark, so that an earlier one cannot hide it before its full
  // time is up.
  engine::Tween::CancelOn(*mark);
  engine::Tween::Delay(*mark, kMarkSeconds, [mark] { mark->Active(false); });
  return true;
}

bool ShowSwordEnergy(const FSMObject& caster, const FSMObject& enemy) {
  const Vec3 from = caster.HitMarker().Position();
  Vec3 to = enemy.HitMarker().Position();
  const Ref<engine::Object> wave = ShowEffect("swordenergy", from, "animation");
  if (!wave) return false;
  if (const auto skeleton = wave->GetBelow<engine::Skeleton>()) skeleton->FlipX = from.x >= to.x;

  // With the caster at 0, an enemy at 5 sends the wave to 8 and one at -5 sends it to -8.
  to.x += to.x < from.x ? -kSwordEnergyOvershoot : kSwordEnergyOvershoot;
  // The flight takes 0.4 seconds; the wave goes back to the pool 0.2 seconds after it ends.
  engine::Tween::Move(*wave, to, 0.4f).Then([wave] {
    engine::Tween::CancelOn(*wave);
    engine::Tween::Delay(*wave, 0.2f, [wave] { MissilePool::Inst().GiveBack(*wave); });
  });
  return true;
}

// Fire and units without an element share the default skin.
std::string_view FlashSkin(ElementalType element) {
  switch (element) {
    case ElementalType::Wind:
      return "wind";
    case ElementalType::Water:
      return "water";
    case ElementalType::Land:
      return "land";
    default:
      return "fire";
  }
}

std::string_view AuraKey(SchoolType school) {
  switch (school) {
    case SchoolType::Ember:
      return "ember_aura";
    case SchoolType::Tide:
      return "tide_aura";
    case SchoolType::Gale:
      return "gale_aura";
    case SchoolType::Crag:
      return "crag_aura";
    default:
      // An empty key tells SetAura that the school has no aura.
      return {};
  }
}

}  // namespace

void BattleMgr::SkillEffectPlay(FSMObject& caster, ActiveSkillEffectType type, FSMObject& enemy, bool white,
                                bool critical) {
  // Has to come before the switch, since each spark below is coloured by this flag.
  if (cast::IsGrabThrower(caster.DB().Name)) white = false;
  switch (type) {
    case ActiveSkillEffectType::Attack:
    case ActiveSkillEffectType::Heal:
      HitEffect(enemy, white, critical);
      break;
    case ActiveSkillEffectType::Explosion:
      // Without the blast there is no spark either.
      if (!FlashEffect("effect_boom", enemy.HitMarker().Position(), "captured", kFlashSeconds)) return;
      break;
    case ActiveSkillEffectType::SwordEnergy:
      if (!ShowSwordEnergy(caster, enemy)) return;
      break;
    default:
      break;
  }
  HitEffect(enemy, white, critical);
}

void BattleMgr::HitEffect(FSMObject& enemy, bool white, bool critical) {
  if (critical && !ShowCriticalMark(enemy)) return;
  // White sparks have one look; otherwise a draw picks one of two red ones.
  const std::string_view key = white ? "hit-white-2" : Util::staticRandom.Next(0, 2) == 1 ? "hit-red-2" : "hit-red-1";
  if (const Ref<engine::Object> spark = ShowEffect(key, enemy.HitMarker().Position()))
    EffectDelete::Bind(*spark, enemy);
}

void BattleMgr::ShowDefenceMark(std::string_view key, const FSMObject& target) {
  if (const Ref<engine::Object> mark = ShowMark(key, target, 0.4f, effectsize)) HideAfter(*mark, kMarkSeconds);
}

void BattleMgr::Weapon_effect(const FSMObject& unit) {
  const Vec3 position = unit.Owner().Position();
  if (unit.DB().AttackType == AttackType::Long) {
    FlashEffect("weapon_effect", position, "animation", kFlashSeconds);
  } else if (unit.DB().Rank >= kFirstRankWithFlash) {
    const Ref<engine::Object> flash = FlashEffect("weapon_effect_short", position, "animation", kFlashSeconds);
    // The flash may be missing, and so may a skeleton below it; either way the skin is left alone.
    if (const auto skeleton = flash ? flash->GetBelow<engine::Skeleton>() : nullptr) {
      skeleton->Skin(FlashSkin(unit.DB().ElementalType));
      skeleton->Loop = false;
    }
  }
}

void BattleMgr::SetAura(FSMObject& unit) {
  const std::string_view key = AuraKey(unit.DB().Schooltype);
  // The last test keeps repeated calls from stacking auras on one unit.
  if (key.empty() || !cast::HasAura(unit.DB().ModelName) || MissilePool::Carries(unit.Owner(), key)) return;
  const Ref<engine::Object> aura = ShowEffect(key, {});
  if (!aura) return;
  aura->AttachTo(unit.Owner());
  // Must follow AttachTo, because local values are relative to the new parent; this puts the aura
  // at the unit's own origin.
  aura->LocalPosition({});
  aura->LocalScale(1);
  EffectDelete::Bind(*aura, unit, /*aura=*/true);
}

void BattleMgr::BattleEffectSoundAdd(std::string_view model, bool isThrow, bool isSpecial, int rank, bool isGround) {
  SoundMgr& sound = SoundMgr::Inst();
  // The bomb thrower has sounds of its own, which replace everything below.
  if (model == cast::kBombThrower)
    return sound.PlayOneShot(isThrow ? SoundType::skill_bomb_throw : SoundType::hit_camp);
  if (isThrow) {
    // The twang is added to the random hit sound at the end, not played in its place.
    if (model != cast::kLaserThrower && rank <= kLastRankWithTwang && isGround)
      sound.PlayOneShot(SoundType::throw_arrow);
  } else if (isSpecial) {
    // These two special sounds do replace the hit sound.
    if (cast::BreaksSoundBarrier(model)) return sound.PlayOneShot(SoundType::mach);
    if (model == cast::kRoller) return sound.PlayOneShot(SoundType::rolling);
  }
  sound.RandomPlayHitSound();
}
