#pragma once

#include "base/Geometry.h"

// The sound and the shower of jewels with which a reward is taken, at a place in the world.
void PlayJewelBurst(Vec3 position);
