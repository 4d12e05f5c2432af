#pragma once

#include <optional>

#include "engine/render/Drawable.h"

namespace engine {

// Fades, clips and orders everything on its object and below it. Every window is one.
class Panel : public Component, public DrawGroup {
 public:
  float Alpha = 1;
  // Without one it takes that of the panel above, or 0.
  std::optional<int> SortingOrder;
  std::optional<Rect> Clip;

 private:
  std::optional<int> GroupSortingOrder() const override { return SortingOrder; }
  int GroupDepth() const override { return 0; }
  float GroupAlpha() const override { return Alpha; }
  std::optional<Rect> GroupClip() const override { return Clip; }
};

}  // namespace engine
