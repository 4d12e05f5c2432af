/*
 * Buffers input between frames. Post appends to a queue, and BeginFrame makes that queue the
 * frame's events, which the queries read; an event is thus seen in one frame, and one posted
 * meanwhile waits for the next. The pointer's position, the text field and the back handlers
 * outlast the frame.
 */
#include "engine/platform/Input.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Kind = InputEvent::Kind;

struct State {
  std::vector<InputEvent> queued;
  std::vector<InputEvent> current;
  Vec2 pointer;
  std::optional<Rect> textField;
  std::vector<Action> backCaptors;
} state;

bool Happened(Kind kind) {
  return std::ranges::count(state.current, kind, &InputEvent::kind) > 0;
}

// Removes the presses before calling the handler, so BackPressed is false for the rest of the
// frame. Two presses in one frame make one call.
void HandBackToCaptor() {
  std::erase_if(state.backCaptors, std::mem_fn(&Action::IsExpired));
  if (state.backCaptors.empty() || !Happened(Kind::Back)) return;
  std::erase_if(state.current, [](const InputEvent& event) { return event.kind == Kind::Back; });
  state.backCaptors.back()();
}

}  // namespace

void Input::Post(InputEvent event) {
  state.queued.push_back(std::move(event));
}

void Input::BeginFrame() {
  state.current = std::exchange(state.queued, {});
  for (const InputEvent& event : state.current) {
    const bool isPointer =
        event.kind == Kind::PointerDown || event.kind == Kind::PointerUp || event.kind == Kind::PointerMove;
    // The last pointer event wins; a wheel event's position is not taken.
    if (isPointer) state.pointer = event.position;
  }
  HandBackToCaptor();
}

void Input::Reset() {
  state = {};
}

// The span holds until the next BeginFrame or Reset.
std::span<const InputEvent> Input::Events() {
  return state.current;
}

Vec2 Input::Pointer() {
  return state.pointer;
}

bool Input::BackPressed() {
  return Happened(Kind::Back);
}

void Input::CaptureBack(Action handler) {
  state.backCaptors.push_back(std::move(handler));
}

void Input::StartTextEntry(const Rect& field) {
  state.textField = field;
}

void Input::StopTextEntry() {
  state.textField.reset();
}

const Rect* Input::TextEntryField() {
  return state.textField ? &*state.textField : nullptr;
}

}  // namespace engine
