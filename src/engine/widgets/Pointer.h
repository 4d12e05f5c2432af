#pragma once

#include "base/Action.h"

// Turns the frame's input into presses, taps, drags and typing on widgets.
namespace engine::Pointer {

// Handles Input::Events(). The host calls it at the start of each frame.
void Step();

// What to play when a button is pressed that has no press handler of its own and is not silent.
void ClickSound(Action play);

}  // namespace engine::Pointer
