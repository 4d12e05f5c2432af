#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

class Listener;

// A part of the screen that takes taps.
struct HitArea {
  Ref<Listener> listener;
  // On the virtual screen; `shown` is what clipping and the screen's edges leave of `box`.
  Rect box;
  Rect shown;
  // From the units of the widget to the screen.
  Affine toScreen;
};

// From back to front, which is the order of drawing.
std::vector<HitArea> CollectHitAreas(std::span<const DrawItem> items);
// The frontmost area at that point of the virtual screen.
std::optional<HitArea> HitTest(std::span<const HitArea> areas, Vec2 point);
// The object that a tap at that point would go to, if any.
Ref<Object> HitTest(Vec2 point);

// The areas that do something when tapped at the centre of what shows of them.
std::vector<HitArea> ReachableButtons(std::span<const DrawItem> items);

// What shows of the object on the virtual screen: of its own widget, or else of all below it. Nothing when it is
// inactive, clipped away or off the screen. What lies in front of it is not considered.
std::optional<Rect> ShownBox(const Object& object);

}  // namespace engine
