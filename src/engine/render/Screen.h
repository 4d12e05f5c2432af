// The virtual screen: 720 x 1280 units with the origin at the centre and y up, whatever the size of the window.
#pragma once

#include "base/Geometry.h"

namespace engine {

struct Screen {
  static constexpr float kWidth = 720;
  static constexpr float kHeight = 1280;

  static constexpr Rect Bounds() { return Rect::Around({}, {kWidth, kHeight}); }

  // Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
  static Vec2 ToViewport(Vec2 point) { return {point.x / kWidth + 0.5f, point.y / kHeight + 0.5f}; }
  static Vec2 FromViewport(Vec2 point) { return {(point.x - 0.5f) * kWidth, (point.y - 0.5f) * kHeight}; }
};

}  // namespace engine
