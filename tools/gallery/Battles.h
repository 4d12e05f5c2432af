// Battles of the packaged game, left to run by themselves and drawn at fixed intervals.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

struct Battle {
  int stage = 1;
  std::string map;  // empty for the stage's own
};

// A battle on each map: at the first stage that shows it, or else on a stage whose map is replaced.
std::vector<Battle> EveryMap();
// That many frames of each battle in turn, the first after one interval, in rows of that many columns.
engine::Bitmap DrawBattles(const std::vector<Battle>& battles, int frames, float every, int columns);
