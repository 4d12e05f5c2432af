// Boxes, drops and bubbles are drawn by cameras of their own, over the field.
#pragma once

#include "engine/render/Camera.h"

// The point of the world of `to` that shows on the screen where `point` does through `from`.
inline Vec3 SeenThrough(const engine::Camera& from, Vec3 point, const engine::Camera& to) {
  return Vec3::From(to.ViewportToWorld(from.WorldToViewport(point)).XY());
}

// The point of the world of `overlay` that lies over a point of the field.
inline Vec3 OverField(Vec3 point, const engine::Camera& overlay) {
  return SeenThrough(*engine::Camera::Main(), point, overlay);
}
