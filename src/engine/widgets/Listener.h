#pragma once

#include <functional>
#include <optional>

#include "base/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

// Makes its object take taps: in the box of its widget, or, if it draws nothing itself, wherever something below it
// does. Even without a handler it keeps taps from what lies behind, which is how covers work. Enabled(false) lets
// them through. A handler may replace itself, and hide or destroy the object.
class Listener : public Component {
 public:
  using Handler = std::function<void(Object& tapped)>;
  using PressHandler = std::function<void(Object& tapped, bool pressed)>;
  using DragHandler = std::function<void(Object& dragged, Vec2 delta)>;

  // The object's listener, added if it has none.
  static Listener& Of(Ref<Object> object) { return object->GetOrAdd<Listener>(); }

  // Whether a tap on it does anything.
  bool IsButton() const;

  Handler OnClick;
  PressHandler OnPress;
  Handler OnDragStart;
  DragHandler OnDrag;
  Handler OnDragEnd;

  int Argument = 0;

  // The size of the area to tap, where it is not that of the widget.
  std::optional<Vec2> HitSize;
  // While it is held it sinks, and so does whatever lies on it, child or sibling.
  bool Sinks = false;
  // It makes no click sound of its own accord; see Pointer::ClickSound.
  bool Silent = false;
  // It stands in the field and goes with the camera, so the audit lets it pass the screen's edge.
  bool InWorld = false;
};

}  // namespace engine
