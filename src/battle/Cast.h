// The models of the cast that the battle treats in a way of their own (see docs/content.md).
#pragma once

#include <string_view>

namespace cast {

inline constexpr std::string_view kBombThrower = "cho_nitro";  // its projectiles explode
inline constexpr std::string_view kLaserThrower = "prism";
inline constexpr std::string_view kRoller = "tyre";
inline constexpr std::string_view kRobot = "soviet";

constexpr bool IsGrabThrower(std::string_view name) {
  return name.starts_with("satba") || name.starts_with("jin_satba");
}

constexpr bool HasAura(std::string_view model) {
  return model.starts_with("jin") || model.starts_with("cho");
}

constexpr bool BreaksSoundBarrier(std::string_view model) {
  return model == "vedan" || model == "jin_vedan" || model == "jorek" || model == "jin_jorek";
}

// These launch their projectiles from the end of a long barrel rather than from a bone.
constexpr bool HasBarrel(std::string_view model) {
  return model == "crossbow_high" || model == "crossbow_low" || model == "prism" || model == "jin_prism";
}

}  // namespace cast
