// A named picture of the package. Its measures are always at hand; its pixels are read when it is first drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {

// The margins of a picture that keep their size when it is stretched.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// A picture's pixels as they go to the graphics processor.
struct PreparedPixels {
  Bitmap guarded;  // halved some times, then guarded; empty when the file is missing or spoilt
  Vec2 size;       // how much of it the picture covers, which after halving need not be whole pixels
};

// Images live as long as the program, so a plain pointer to one never dangles.
struct Image {
  // Null when the package has no such picture.
  static const Image* Find(std::string_view name);
  // Like Find, but reports a missing asset. The empty name gives null without a report.
  static const Image* Get(std::string_view name);
  // Plain white, for flat fills.
  static const Image& White();
  // Starts reading these pictures, one after the other on a thread of their own, and preparing them at their own size
  // and at half of it, so that their first drawing finds them ready: for what a first frame shows, while the window is
  // still opening. The window's size decides which of the two is drawn; the other is dropped then.
  static void Prefetch(const std::vector<std::string>& names);

  // Its pixels, halved that many times and guarded (see Bitmap::Guarded), read from the package.
  PreparedPixels Prepare(int halvings) const;

  // The picture at its own size around its pivot.
  Rect Bounds() const { return {-Pivot, Size - Pivot}; }

  std::string Name;
  Vec2 Size;   // in the units it was drawn in, whatever its resolution
  Vec2 Pivot;  // from the bottom left corner, in the same units
  Borders Border;
  float Density = 1;  // pixels to a unit
  int Id = 0;         // its place in the package's list
};

}  // namespace engine
