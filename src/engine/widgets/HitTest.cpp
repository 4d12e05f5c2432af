/*
 * Finds what a point on the virtual screen touches, working from the draw list so that hits agree
 * with what is drawn. Each drawable is credited to the nearest listener at or above it, which
 * gives areas in drawing order; a search from the back of that list finds the frontmost. Nothing
 * is cached, so each query by point alone collects the list anew.
 */
#include "engine/widgets/HitTest.h"

#include <ranges>

#include "engine/render/Screen.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

Rect LocalBox(const Drawable& drawable) {
  const auto* widget = dynamic_cast<const Widget*>(&drawable);
  return widget ? widget->Box() : drawable.Bounds();
}

Rect Shown(const DrawItem& item, const Rect& box) {
  return box.Intersection(item.clip).Intersection(Screen::Bounds());
}

}  // namespace

std::vector<HitArea> CollectHitAreas(std::span<const DrawItem> items) {
  std::vector<HitArea> areas;
  for (const DrawItem& item : items) {
    const Object& object = item.drawable->Owner();
    const Ref<Listener> listener = object.GetAbove<Listener>();
    // A disabled listener ends the matter for this drawable; no listener further up is tried.
    if (!listener || !listener->Enabled()) continue;
    const bool own = &listener->Owner() == &object;
    // A listener whose object draws something itself is hit only there, not on what its children
    // draw.
    if (!own && listener->Owner().Get<Drawable>()) continue;

    Rect local = LocalBox(*item.drawable);
    if (own && listener->HitSize) local = Rect::Around(local.Centre(), *listener->HitSize);
    const Rect box = item.toScreen.Bounds(local);
    if (!Shown(item, box).IsEmpty()) areas.push_back({listener, box, Shown(item, box), item.toScreen});
  }
  return areas;
}

std::optional<HitArea> HitTest(std::span<const HitArea> areas, Vec2 point) {
  for (const HitArea& area : areas | std::views::reverse) {
    if (area.shown.Contains(point)) return area;
  }
  return std::nullopt;
}

Ref<Object> HitTest(Vec2 point) {
  const std::optional<HitArea> area = HitTest(CollectHitAreas(CollectDrawList()), point);
  return area ? &area->listener->Owner() : nullptr;
}

std::vector<HitArea> ReachableButtons(std::span<const DrawItem> items) {
  const std::vector<HitArea> areas = CollectHitAreas(items);
  std::vector<HitArea> buttons;
  for (const HitArea& area : areas) {
    // The centre lies in this very area, so the search has a result; another listener there means
    // that the button is covered.
    if (!area.listener->IsButton() || HitTest(areas, area.shown.Centre())->listener != area.listener) continue;
    // Neighbouring areas of one listener become one button. Only `box` grows; `shown` and
    // `toScreen` stay those of the first.
    if (!buttons.empty() && buttons.back().listener == area.listener) {
      buttons.back().box = buttons.back().box.Union(area.box);
    } else {
      buttons.push_back(area);
    }
  }
  return buttons;
}

std::optional<Rect> ShownBox(const Object& object) {
  const bool drawsItself = static_cast<bool>(object.Get<Drawable>());
  std::optional<Rect> whole;
  for (const DrawItem& item : CollectDrawList()) {
    const Object& drawn = item.drawable->Owner();
    if (drawsItself ? &drawn != &object : !drawn.IsWithin(object)) continue;
    const Rect shown = Shown(item, item.toScreen.Bounds(LocalBox(*item.drawable)));
    if (!shown.IsEmpty()) whole = whole ? whole->Union(shown) : shown;
  }
  return whole;
}

}  // namespace engine
