// What each magic looks like and when it strikes. Both sides of a duel play the same shows, from left to right.
#pragma once

#include <functional>

#include "base/Action.h"

class MagicCast;

namespace magic {

// A number that is no magic's plays nothing.
void Play(int number, const MagicCast& cast);

// Two shows that hurt nobody by themselves, so that a scene can use them too.

// `inLanes` sorts the three riders between the units.
void ChargeBikes(bool inLanes = false, Action onAppear = {});

struct BombRain {
  float Height = 0;
  int Shuffled = 0;  // how many of the ten places, from the left, change their order
  bool RealTime = false;
  std::function<void(int bomb)> OnLanding{};
};
void RainBombs(const BombRain& rain);

}  // namespace magic
