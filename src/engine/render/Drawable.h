// A component that draws, and the panels that order, fade and clip the drawables below them.
#pragma once

#include <compare>
#include <optional>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

// Mixed into a component (a panel) that governs the drawables on its object and below it. The nearest group gives
// the order; the alphas and clips of all the groups above combine.
class DrawGroup {
 public:
  // Without one, the group takes that of the group above, or 0.
  virtual std::optional<int> GroupSortingOrder() const = 0;
  virtual int GroupDepth() const = 0;
  virtual float GroupAlpha() const = 0;
  // In the local units of the group's object.
  virtual std::optional<Rect> GroupClip() const = 0;

 protected:
  ~DrawGroup() = default;
};

// Within one camera, greater is drawn later. Equal drawables are drawn in tree order, parents first.
struct DrawOrder {
  int sortingOrder = 0;
  int groupDepth = 0;
  int depth = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

// Drawn while enabled and active in the tree, by every camera that shows its object's layer. Frames may go undrawn
// (there may be no window at all), so Draw must change nothing that the game can see.
class Drawable : public Component {
 public:
  // Encloses all that Draw draws, in local units. A drawable whose bounds are out of sight is skipped.
  virtual Rect Bounds() const = 0;
  virtual void Draw(Canvas& canvas) const = 0;

  // Its own if one was set, else that of its group.
  int SortingOrder() const;
  void SortingOrder(int order) { m_SortingOrder = order; }
  std::optional<int> OwnSortingOrder() const { return m_SortingOrder; }

  int Depth = 0;

 private:
  std::optional<int> m_SortingOrder;
};

}  // namespace engine
