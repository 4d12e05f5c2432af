/*
 * Small value types for positions, colours, rectangles and transforms of the plane. Their
 * operators work component by component and clamp nothing. Rect is a pair of Vec2 corners, and
 * Affine stores where the two unit axes and the origin land. Composing transforms therefore means
 * sending the inner one's axes and origin through the outer one.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "base/Numbers.h"

constexpr float kPi = 3.14159265358979f;
// Pose takes degrees, but std::cos and std::sin want radians: 90 becomes about 1.5708.
constexpr float kRadiansPerDegree = kPi / 180;

// Serves as a point and as an offset; Affine tells them apart by adding its origin to points
// alone.
struct Vec2 {
  float x = 0;
  float y = 0;

  float Length() const { return std::sqrt(x * x + y * y); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  // Exact, with no tolerance: values reached by different arithmetic may differ in the last bit.
  bool operator==(const Vec2&) const = default;
};

// Nothing is drawn in depth, but the game keeps a z in positions and turns objects about y to mirror them.
struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr Vec3 All(float value) { return {value, value, value}; }
  // XY drops z, so a round trip through Vec2 has to pass the old z here.
  static constexpr Vec3 From(Vec2 xy, float z = 0) { return {xy.x, xy.y, z}; }

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
  friend constexpr Vec3 operator/(Vec3 a, float divisor) { return {a.x / divisor, a.y / divisor, a.z / divisor}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  bool operator==(const Vec3&) const = default;
};

// Depth counts: points with the same x and y but with z at 0 and 3 are 3 apart.
inline float Distance(Vec3 a, Vec3 b) {
  return (a - b).Length();
}

// Channels run from 0 to 1. The default is opaque white.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    // The float divisor avoids whole-number division: 128 gives about 0.502, not 0.
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  // Red is the highest of the three bytes: 0xFF8000 gives 255, 128 and 0. Bits above the lowest 24
  // are ignored, and alpha is full.
  static constexpr Color Hex(uint32_t rgb) { return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  // Channels may go below 0 here; Lerp relies on that when it fades toward a darker colour.
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  // Tints one colour by another; opaque white leaves it unchanged.
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  // Alpha is scaled along with the other channels; WithAlpha can set it again.
  friend constexpr Color operator*(Color x, float f) { return {x.r * f, x.g * f, x.b * f, x.a * f}; }
  bool operator==(const Color&) const = default;
};

// An upright rectangle between two corners.
struct Rect {
  Vec2 min;
  Vec2 max;

  // Centre (5, 5) and size (4, 2) give the corners (3, 4) and (7, 6). A negative size would cross
  // the corners, hence the absolute values in Affine::Bounds.
  static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

  constexpr float Width() const { return max.x - min.x; }
  constexpr float Height() const { return max.y - min.y; }
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Centre() const { return (min + max) / 2; }
  // Crossed corners, as Intersection returns them for rectangles that lie apart, count as empty,
  // and so does a zero width or height.
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // Edges belong to the rectangle, so a point on a shared edge is in both neighbours, although
  // Overlaps is false for them.
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  // Each side moves by the margin, so width and height grow by twice as much. A negative margin
  // shrinks and may cross the corners.
  constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  Rect Intersection(const Rect& other) const;
  Rect Union(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

// A transform of the plane: a point p goes to xAxis * p.x + yAxis * p.y + origin.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  // Scales, then turns anticlockwise, then moves.
  static Affine Pose(Vec2 position, float degrees, Vec2 scale);

  // Leaves the origin out, since moving the plane does not change an offset.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  // The transform that applies `inner` first.
  constexpr Affine operator*(const Affine& inner) const {
    // The inner axes are offsets, but the inner origin is a point. With an outer scale of 2 and
    // move of (1, 0), an inner origin of (3, 0) lands on (7, 0).
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }

  // The factor by which areas grow: negative when the transform mirrors, 0 when it flattens.
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A transform that flattens the plane has no inverse; this one then sends everything to the origin.
  Affine Inverse() const;
  // The upright rectangle around the transformed one.
  Rect Bounds(const Rect& rect) const;
};
