// What a battle unit is doing. Each state's name is also the name of the animation that its skeleton plays.
#pragma once

#include <string_view>

enum class ObjectState {
  idle = 0,
  walk = 1,
  attack = 2,
  attack_2 = 3,
  attack_3 = 4,
  attack_special = 5,
  hit = 7,
  hit_1 = 8,
  hit_2 = 16,
  exhaust = 32,
  die = 64,
  destory = 128,
  idle_broken = 256,
};

std::string_view AnimationName(ObjectState state);
