// Runs the world: in a window by the real clock, or one step at a time without either.
#pragma once

#include <functional>
#include <string>

#include "base/Action.h"

namespace engine::Host {

enum class Exit { None, Quit, Restart };

// Opens the window, calls `start`, and runs frames until the window is closed or an exit is requested; then finishes.
// Throws when there is no display.
Exit Run(const std::string& title, const Action& start = {});

// One frame of that length, with the input posted since the last. Without `draw`, nothing is drawn.
void Step(float seconds, const std::function<void()>& draw = {});

// 60 unless changed.
int FrameRate();
void FrameRate(int framesPerSecond);

// Goes to the background or comes back, as minimising and restoring the window do. No frames run in between.
void Pause(bool paused);
bool Paused();

// Both take effect when the frame is over.
void Quit();
void Restart();
Exit RequestedExit();

// Adds to what Finish calls.
void OnQuit(Action handler);
// Tells the quit handlers and forgets them, leaving the host as it was before the first frame.
void Finish();

// Replaces the process with a fresh run of the program. Call it once everything has been closed. Throws on failure.
[[noreturn]] void ExecuteAgain(char** argv);

}  // namespace engine::Host
