#pragma once

#include "base/Geometry.h"
#include "engine/render/Drawable.h"

namespace engine {

// The box of that size whose pivot lies at the origin.
constexpr Rect BoxAround(Vec2 pivot, Vec2 size) {
  const Vec2 corner{-pivot.x * size.x, -pivot.y * size.y};
  return {corner, corner + size};
}

// A box on the screen: the base of sprites and labels. By itself it draws nothing, and serves as an area to tap.
class Widget : public Drawable {
 public:
  // In the local units of its object.
  virtual Rect Box() const { return BoxAround(Pivot, Size); }
  Rect Bounds() const override { return Box(); }
  void Draw(Canvas&) const override {}

  float Alpha() const { return Tint.a; }
  void Alpha(float alpha) { Tint.a = alpha; }

  Vec2 Size;
  // The point of the box that lies at the object's position: (0, 0) is bottom left and (1, 1) top right.
  Vec2 Pivot{0.5f, 0.5f};
  Color Tint;
  // How far down a held button pushes it. Only its picture moves.
  float Sunk = 0;
};

}  // namespace engine
