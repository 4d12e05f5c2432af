/*
 * Works out the rectangle and transform operations that take more than a line. Pose builds a
 * transform, Inverse undoes one and Bounds carries a rectangle through one.
 */
#include "base/Geometry.h"

#include <algorithm>

// Rectangles that lie apart give a min past the max, which IsEmpty reports and Overlaps relies on.
Rect Rect::Intersection(const Rect& other) const {
  return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
          {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
}

Rect Rect::Union(const Rect& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Pose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float cos = std::cos(degrees * kRadiansPerDegree);
  const float sin = std::sin(degrees * kRadiansPerDegree);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return {{}, {}, {}};
  Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  // Direction uses the axes set just above; this origin makes the inverse send the old origin back
  // to zero.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // A 4 by 2 rectangle under a quarter turn has across (0, 4) and up (-2, 0), so its bounds
  // measure 2 by 4.
  const Vec2 across = xAxis * rect.Width();
  const Vec2 up = yAxis * rect.Height();
  return Rect::Around(*this * rect.Centre(),
                      {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}
