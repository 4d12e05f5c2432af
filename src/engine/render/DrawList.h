// What is on the screen, from back to front. Drawing and hit-testing both go by this list, so they always agree.
#pragma once

#include <vector>

#include "base/Geometry.h"
#include "engine/render/Drawable.h"

namespace engine {

class Camera;

// Valid until the scene next changes.
struct DrawItem {
  Drawable* drawable = nullptr;
  Camera* camera = nullptr;
  DrawOrder order;
  Affine toScreen;  // from the drawable's local units to the virtual screen
  Rect clip;        // the part of the virtual screen that its groups leave it
  float alpha = 1;  // of its groups
};

// The enabled, active drawables that some camera sees, by camera depth and then draw order. What lies wholly outside
// its clip, or in a group that is fully transparent, is left out.
std::vector<DrawItem> CollectDrawList();

}  // namespace engine
