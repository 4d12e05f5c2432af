/*
 * Routes the frame's input events to widgets. One press at a time lives in `touch`: Press() finds
 * the listener and any scroll view above it, Move() turns the press into a drag once it has gone
 * far enough, and Release() ends it and may click. Wheel events go to the scroll view under the
 * pointer, and the remaining kinds to the focused text field. Handlers may destroy objects between
 * events, so `touch` holds Refs that are tested before use.
 */
#include "engine/widgets/Pointer.h"

#include "base/Faults.h"
#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Input.h"
#include "engine/widgets/DragCamera.h"
#include "engine/widgets/HitTest.h"
#include "engine/widgets/Listener.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"

namespace engine::Pointer {
namespace {

constexpr float kDragThreshold = 14;
constexpr float kSinkDepth = 4;

// One press, from down to up.
struct Touch {
  Ref<Listener> listener;
  Ref<ScrollView> scroll;
  // The widgets that Sink() lowered, kept so that Raise() restores exactly these.
  std::vector<Ref<Widget>> sunk;
  Vec2 start;
  Vec2 last;
  // From screen distances to those of the scroll view.
  float scrollScale = 1;
  // Cleared when a drag begins, or at once when the press stops a fast scroll.
  bool mayClick = true;
  bool dragging = false;
};

Touch touch;
Action clickSound;

// Takes a copy of the handler, which may replace itself.
template <class Handler, class... Arguments>
void Notify(const Ref<Listener>& listener, Handler Listener::*member, Arguments... arguments) {
  if (!listener || !((*listener).*member)) return;
  const Handler handler = (*listener).*member;
  Faults::Guard(listener->Owner().Name, [&] { handler(listener->Owner(), arguments...); });
}

std::optional<HitArea> AreaAt(Vec2 point) {
  return HitTest(CollectHitAreas(CollectDrawList()), point);
}

Rect WorldBox(const Widget& widget) {
  return widget.Owner().ToWorld().Bounds(widget.Box());
}

// Picks out a label or icon placed over a button as a sibling. It must take no taps itself, be
// centred on the face and be hardly taller: a face 100 high accepts up to 105.
bool LiesOn(const Widget& widget, const Widget& button) {
  const Rect box = WorldBox(widget);
  const Rect face = WorldBox(button);
  return !widget.Owner().Get<Listener>() && face.Contains(box.Centre()) && box.Height() <= face.Height() * 1.05f;
}

void Sink(Object& button) {
  touch.sunk = button.GetAllBelow<Widget>();
  const Ref<Sprite> face = button.Get<Sprite>();
  if (face && button.Parent()) {
    for (const Object* sibling : button.Parent()->ChildView().subspan(button.SiblingIndex() + 1)) {
      if (!sibling->Active()) continue;
      for (const Ref<Widget>& widget : sibling->GetAllBelow<Widget>()) {
        if (LiesOn(*widget, *face)) touch.sunk.push_back(widget);
      }
    }
  }
  if (face) face->Held = true;
  for (const Ref<Widget>& widget : touch.sunk) widget->Sunk = kSinkDepth;
}

void Raise() {
  for (const Ref<Widget>& widget : std::exchange(touch.sunk, {})) {
    if (widget) widget->Sunk = 0;
    if (auto* sprite = dynamic_cast<Sprite*>(widget.Get())) sprite->Held = false;
  }
}

// A press on anything but a text field, even on nothing, takes the focus away, which is why
// Press() calls this before it checks the area.
void MoveFocus(const std::optional<HitArea>& area) {
  if (const Ref<TextInput> field = area ? area->listener->Owner().Get<TextInput>() : nullptr) {
    field->Focus(area->box);
  } else if (const Ref<TextInput> focused = TextInput::Focused()) {
    focused->Blur();
  }
}

void GrabScroll(const HitArea& area) {
  const Object& pressed = area.listener->Owner();
  touch.scroll = pressed.GetAbove<ScrollView>();
  if (!touch.scroll) return;
  const float worldToScreen = area.toScreen.yAxis.Length() / pressed.ToWorld().yAxis.Length();
  // If one unit of the view covers half a unit of the screen, the scale is 2, and a drag of 10 on
  // the screen scrolls by 20.
  touch.scrollScale = 1 / (touch.scroll->Owner().ToWorld().yAxis.Length() * worldToScreen);
  // Must be read before Grab(), which sets the velocity to 0.
  touch.mayClick = !touch.scroll->IsRushing();
  touch.scroll->Grab();
}

void Press(Vec2 point) {
  const std::optional<HitArea> area = AreaAt(point);
  MoveFocus(area);
  if (!area) return;
  const Ref<Listener> listener = touch.listener = area->listener;
  touch.start = touch.last = point;
  GrabScroll(*area);
  // A press that catches a rushing list only stops it: nothing sinks or sounds, and no press is
  // reported.
  if (!touch.mayClick) return;
  if (listener->Sinks) Sink(listener->Owner());
  if (listener->IsButton() && !listener->OnPress && !listener->Silent) clickSound();
  Notify(listener, &Listener::OnPress, true);
}

bool TakesDrags(const Listener& listener) {
  return listener.OnDragStart || listener.OnDrag || listener.OnDragEnd || listener.Owner().Get<DragCamera>();
}

void Move(Vec2 point) {
  if (!touch.dragging) {
    const bool draggable = touch.scroll || (touch.listener && TakesDrags(*touch.listener));
    // Where nothing can be dragged, the press stays a possible click however far the pointer
    // wanders, provided it is released on the same object.
    if (!draggable || (point - touch.start).Length() < kDragThreshold) return;
    touch.dragging = true;
    touch.mayClick = false;
    Raise();
    Notify(touch.listener, &Listener::OnDragStart);
  }
  // `last` is still the starting point when the threshold is passed, so the first delta covers the
  // whole way: moves of 6 and then 10 in one direction arrive as a single 16.
  const Vec2 delta = point - std::exchange(touch.last, point);
  if (touch.scroll) touch.scroll->Drag(delta * touch.scrollScale);
  if (const auto camera = touch.listener ? touch.listener->Owner().Get<DragCamera>() : nullptr) camera->Drag(delta);
  Notify(touch.listener, &Listener::OnDrag, delta);
}

// `point` is nothing when the press is given up rather than released.
void Release(std::optional<Vec2> point) {
  Raise();
  // Clears the state before any handler runs, so that none of them sees a press that is already
  // over. Raise() has to come earlier, as it needs touch.sunk.
  const Touch ended = std::exchange(touch, {});
  if (ended.scroll) ended.scroll->Release();
  if (ended.dragging) {
    Logger::Detail(Format("a drag of {0} ended", ended.listener ? ended.listener->Owner().Name : "what has gone"));
    Notify(ended.listener, &Listener::OnDragEnd);
  }
  Notify(ended.listener, &Listener::OnPress, false);

  // The handlers above may have removed or covered the object, so the listener is checked again
  // and the point tested afresh. A click needs the release to land on the object that was pressed.
  if (!point || !ended.mayClick || !ended.listener || HitTest(*point).Get() != &ended.listener->Owner()) return;
  if (const Ref<Toggle> toggle = ended.listener->Owner().Get<Toggle>()) toggle->Tap();
  Notify(ended.listener, &Listener::OnClick);
}

void Wheel(const InputEvent& event) {
  const Ref<Object> object = HitTest(event.position);
  if (const Ref<ScrollView> scroll = object ? object->GetAbove<ScrollView>() : nullptr) scroll->Wheel(event.wheel);
}

void Handle(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::PointerDown:
      // A second press without a release in between gives up the first, which then ends without a
      // click.
      Release(std::nullopt);
      return Press(event.position);
    case InputEvent::Kind::PointerMove:
      return Move(event.position);
    case InputEvent::Kind::PointerUp:
      return Release(event.position);
    case InputEvent::Kind::Wheel:
      return Wheel(event);
    default:
      if (const Ref<TextInput> field = TextInput::Focused()) field->Handle(event);
  }
}

}  // namespace

void Step() {
  // Each event has a guard of its own, so that a fault in one need not cost the rest of the
  // frame's input.
  for (const InputEvent& event : Input::Events()) Faults::Guard("input", [&] { Handle(event); });
}

void ClickSound(Action play) {
  clickSound = std::move(play);
}

}  // namespace engine::Pointer
