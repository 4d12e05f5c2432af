#include "battle/BuffEffects.h"

#include <algorithm>

#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "stage/EffectDelete.h"
#include "stage/Effects.h"
#include "stage/MissilePool.h"

namespace {

enum class Anchor { Overhead, Feet, CasterFeet, HitMarker, HpMarker };
enum class Size { Own, Unit, Barrier, Body };
enum Flag : unsigned {
  Single = 1,    // not shown again while the unit carries one
  Aura = 2,      // drawn behind the unit, and ended by its death
  Shatters = 4,  // plays "bomb" in its last half second
  Turns = 8,     // takes the unit's rotation
};

struct Look {
  std::string_view Key;
  Anchor At;
  Vec3 Offset{};
  Size Scale = Size::Own;
  std::string_view Animation{};  // restarted with this one, if any
  unsigned Flags = 0;
};

constexpr Vec3 BarriaPos{0, -0.4f, 0};
constexpr Vec3 SturnPos{0, 0.25f, 0};
constexpr Vec3 StoneFreezPos{0, -0.25f, 0};
constexpr float BarriaScale = 1.2f;
constexpr float kBodyPerShadow = 1.5f;
constexpr float kShatterSeconds = 0.5f;

constexpr Look Badge(std::string_view key) {
  return {key, Anchor::Overhead, {}, Size::Unit, {}, Single};
}
constexpr Look Barrier(std::string_view key) {
  return {key, Anchor::HitMarker, BarriaPos, Size::Body, {}, Single};
}
constexpr Look Casing(std::string_view key) {
  return {key, Anchor::HitMarker, StoneFreezPos, Size::Body, "idle", Shatters};
}
constexpr Look Playing(std::string_view key, Anchor at, Vec3 offset = {}, Size scale = Size::Own, unsigned flags = 0) {
  return {key, at, offset, scale, "animation", flags};
}

struct Row {
  ActiveSkillEffectType Kind;
  Look Effect;
};

using enum ActiveSkillEffectType;

constexpr Look kRestoring{"Restore", Anchor::HitMarker, BarriaPos, Size::Barrier, {}, Single};

// A kind with several rows shows them all, in this order.
constexpr Row kRows[] = {
    {DeffenseUp, Badge("DeffenseSkill")},
    {Accuracy, Badge("DeffenseSkill")},
    {CriticalUp, Badge("DeffenseSkill")},
    {Muscularity, Badge("DeffenseSkill")},
    {Slow, Badge("DeffenseSkill")},
    {DamgaeUp, Badge("DmgUpSkill")},
    {AttackRange, Badge("DmgUpSkill")},
    {MoveSpeedUp, Badge("SpeedUpSkill")},
    {AttackSpeedUp, Badge("SpeedUpSkill")},
    {ImmunePhysical, Barrier("P_Barria")},
    {ImmuneMagic, Barrier("M_Barria")},
    {ImmuneAll, Barrier("T_Barria")},
    {RestoreAll, kRestoring},
    {RestoreMagic, kRestoring},
    {RestorePhysics, kRestoring},
    {Fighting, {"Fighting", Anchor::HitMarker, {}, Size::Unit, {}, Single}},
    {Berserk, {"Berserk", Anchor::HitMarker, BarriaPos, Size::Body, {}, Single | Turns}},
    {Reflect, Playing("Reflect", Anchor::HitMarker, BarriaPos, Size::Body)},
    {Physicslock, Playing("Physicslock", Anchor::HitMarker, BarriaPos, Size::Unit)},
    {MagicLock, Playing("MagicLock", Anchor::HpMarker, SturnPos, Size::Unit)},
    {DarkEye, Playing("DarkEye", Anchor::HpMarker, SturnPos)},
    {Sturn, Playing("Sturn", Anchor::HpMarker, SturnPos)},
    {Freeze, Casing("Freeze")},
    {Stone, Casing("Stone")},
    {Heal, Playing("heal_bottom", Anchor::CasterFeet, {}, Size::Own, Aura)},
    {Heal, Playing("heal_effect", Anchor::CasterFeet)},
    {Heal, Playing("effect_heal_s", Anchor::HpMarker)},
    {Raze, Playing("raze_bottom", Anchor::Feet)},
    {Raze, Playing("raze_top", Anchor::HpMarker)},
};

// An element's four boosts look like the four plain ones.
ActiveSkillEffectType WithoutElement(ActiveSkillEffectType kind) {
  if (kind < DamgaeUp_Fire || kind > AttackRange_Land) return kind;
  constexpr int first = static_cast<int>(DamgaeUp);
  return static_cast<ActiveSkillEffectType>(first + (static_cast<int>(kind) - first) % 4);
}

engine::Object& AnchorObject(Anchor anchor, FSMObject& unit, FSMObject& caster) {
  switch (anchor) {
    case Anchor::CasterFeet:
      return caster.Owner();
    case Anchor::HitMarker:
      return unit.HitMarker();
    case Anchor::HpMarker:
      return unit.HpMarker();
    default:
      return unit.Owner();
  }
}

void Place(engine::Object& effect, const Look& look, FSMObject& unit, FSMObject& caster) {
  effect.Parent(&AnchorObject(look.At, unit, caster));
  if (look.At == Anchor::Overhead) return effect.Position(unit.HpMarker().Position());

  effect.LocalPosition(look.Offset);
  if (look.Scale == Size::Unit) effect.LocalScale(1);
  if (look.Scale == Size::Barrier) effect.LocalScale(BarriaScale);
  if (look.Scale == Size::Body) effect.LocalScale(unit.DB().ShadowSize * kBodyPerShadow);
  if (look.Flags & Turns) effect.LocalRotation(unit.Owner().LocalRotation());
}

void DelayedCallEfx(engine::Object& effect, float seconds, bool shatters) {
  if (engine::Tween::IsRunningOn(effect)) return;
  const auto giveBackAfter = [&effect](float delay) {
    engine::Tween::Delay(effect, delay, [&effect] { MissilePool::Inst().GiveBack(effect); }).RealTime();
  };
  if (!shatters) return giveBackAfter(seconds);

  engine::Tween::Delay(effect, seconds - kShatterSeconds, [&effect, giveBackAfter] {
    if (const auto skeleton = effect.GetBelow<engine::Skeleton>()) skeleton->Animation("bomb");
    giveBackAfter(kShatterSeconds);
  }).RealTime();
}

void Show(const Look& look, FSMObject& unit, FSMObject& caster, float seconds) {
  if ((look.Flags & Single) && MissilePool::Carries(unit.Owner(), look.Key)) return;
  const Ref<engine::Object> effect = ShowEffect(look.Key, {}, look.Animation);
  if (!effect) return;
  Place(*effect, look, unit, caster);
  EffectDelete::Bind(*effect, unit, (look.Flags & Aura) != 0);
  DelayedCallEfx(*effect, seconds, (look.Flags & Shatters) != 0);
}

}  // namespace

bool HasBuffEffect(ActiveSkillEffectType kind) {
  return std::ranges::count(kRows, WithoutElement(kind), &Row::Kind) > 0;
}

void ShowBuffEffect(ActiveSkillEffectType kind, FSMObject& unit, FSMObject& caster, float seconds) {
  for (const Row& row : kRows) {
    if (row.Kind == WithoutElement(kind)) Show(row.Effect, unit, caster, seconds);
  }
}
