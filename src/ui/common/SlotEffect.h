#pragma once

#include "base/Geometry.h"

// The sparkle and chime of a newly bought slot, at a place in the world.
void PlaySlotEffect(Vec3 position);
