// The player's input for the current frame. The window posts events here, and so can tests and playtests.
#pragma once

#include <span>
#include <string>

#include "base/Action.h"
#include "base/Geometry.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    Back,         // the phone's back key, which is Escape
    Text,         // `text` was typed or pasted
    Composition,  // `text` is what the input method is still composing; it replaces the previous one
    Backspace,
    Enter,
  };

  Kind kind = Kind::PointerMove;
  Vec2 position{};     // of the pointer, on the virtual screen
  float wheel = 0;     // notches, positive away from the player
  std::string text{};  // UTF-8
};

class Input {
 public:
  // Queues an event for the next frame.
  static void Post(InputEvent event);
  // Makes the queued events this frame's. The host calls it at the start of a frame.
  static void BeginFrame();
  // Forgets all events and releases the pointer.
  static void Reset();

  static std::span<const InputEvent> Events();
  static Vec2 Pointer();
  // True only in the frame in which it happened.
  static bool BackPressed();
  // Gives the back key to the newest such handler, and to nobody else, until the Tracked object it is bound to is gone.
  static void CaptureBack(Action handler);

  // Turns the keyboard and input method on for a text field at that place of the virtual screen, and off again.
  static void StartTextEntry(const Rect& field);
  static void StopTextEntry();
  // Null while no text is being entered.
  static const Rect* TextEntryField();
};

}  // namespace engine
