// Which effects show each kind of buff or debuff, and where. The packer reads this too, to see that they all exist.
#pragma once

#include <string_view>

#include "base/Geometry.h"
#include "data/ActiveSkillEffectType.h"

namespace buff_looks {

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
inline constexpr Row kRows[] = {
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
constexpr ActiveSkillEffectType WithoutElement(ActiveSkillEffectType kind) {
  if (kind < DamgaeUp_Fire || kind > AttackRange_Land) return kind;
  constexpr int first = static_cast<int>(DamgaeUp);
  return static_cast<ActiveSkillEffectType>(first + (static_cast<int>(kind) - first) % 4);
}

}  // namespace buff_looks
