// Works out sizes and positions: '*' sizes, docking, rows and columns. What remains is 'at', 'size' and 'pivot'.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "pack/layout/Element.h"

namespace pack::layout {

struct Box {
  // The point at these fractions of the box, measured from the pivot.
  Vec2 Point(Vec2 side) const { return {(side.x - pivot.x) * size.x, (side.y - pivot.y) * size.y}; }

  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
};

using Pictures = std::map<std::string, Box>;

// "top-left" is (0, 1), "center" (0.5, 0.5).
std::optional<Vec2> ToSide(const std::string& name);

void Arrange(Element& root, const Pictures& pictures);

}  // namespace pack::layout
