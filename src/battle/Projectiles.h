// What each ranged model throws. The packer reads this too: a thrower whose projectile has no template deals no damage.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/SoundType.h"
#include "battle/Cast.h"

namespace cast {

enum class Looks { Both, NormalOnly, SpecialOnly };

struct Projectile {
  std::string_view Key;  // how the thrower's name begins
  Looks Has = Looks::Both;
  std::optional<SoundType> Sound{};
  std::string_view SpecialKey{};  // whose special look it borrows

  // The key of its effect, for a plain attack or for an active skill.
  std::string Look(bool special) const {
    if (Has == Looks::NormalOnly || (Has == Looks::Both && !special)) return std::string(Key) + "_attack";
    return std::string(SpecialKey.empty() ? Key : SpecialKey) + "_attack_special";
  }
};

inline constexpr Projectile kProjectiles[] = {
    {"pitch", Looks::NormalOnly},
    {"jin_pitch", Looks::NormalOnly},
    {kLaserThrower, Looks::Both, SoundType::weapon_laser},
    {"jin_prism", Looks::Both, SoundType::weapon_laser, kLaserThrower},
    {kBombThrower, Looks::Both, SoundType::missile_ready},
    {"hex", Looks::SpecialOnly},
    {"jin_hex", Looks::SpecialOnly},
    {"monkey", Looks::NormalOnly},
    {"blue_parrot", Looks::NormalOnly},
    {"red_parrot", Looks::NormalOnly},
    {"crossbow_low", Looks::NormalOnly, SoundType::throw_arrow},
    {"crossbow_high", Looks::NormalOnly, SoundType::throw_arrow},
    // clang-format off
    {"nitro"}, {"pom"}, {"squirt"}, {"frost"}, {"drone"}, {"wrench"}, {"mason"}, {"kite"}, {"riff"}, {"inky"},
    {"jin_nitro"}, {"jin_pom"}, {"jin_squirt"}, {"jin_frost"}, {"jin_drone"},
    {"jin_wrench"}, {"jin_mason"}, {"jin_kite"}, {"jin_riff"}, {"jin_inky"},
    {"cho_pom"}, {"cho_frost"}, {"cho_wrench"}, {"cho_riff"},
    {"crow"}, {"HW_A"}, {"HW_B"}, {"HW_C"}, {"ray_B"}, {"union_A"}, {"YH_B"}, {"YH_C"},
    // clang-format on
};

constexpr Projectile ProjectileOf(std::string_view name) {
  for (const Projectile& projectile : kProjectiles) {
    if (name.starts_with(projectile.Key)) return projectile;
  }
  return {kLaserThrower, Looks::NormalOnly};
}

}  // namespace cast
