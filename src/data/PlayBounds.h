// The most that play brings to figures that the rules themselves leave open. Server and game hold to the same ones.
#pragma once

#include <algorithm>

#include "core/Constant.h"

// Things that requests count one at a time, such as the unique ids and the rebirths: even one a second for thirty
// years stays below this, and twice it still fits an int.
inline constexpr int kMostCountOfPlay = 1'000'000'000;
inline constexpr int kMostGoldLevel = Constant::MaxSoldierLevel + std::ranges::max(Constant::MaxSoldierPlusLevel);
