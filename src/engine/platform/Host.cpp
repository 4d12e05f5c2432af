/*
 * Drives the game's frames. The loop takes in window events, turns minimising and waking into
 * pauses, then runs one Step and sleeps out the rest of the frame. Quit and Restart only leave a
 * note in the shared state, which the loop reads between frames, so the frame under way is
 * completed. Each Step and each change of the pause commits the settings.
 */
#include "engine/platform/Host.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/Faults.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Window.h"
#include "engine/scene/World.h"
#include "engine/widgets/Pointer.h"

namespace engine::Host {
namespace {

struct State {
  int frameRate = 60;
  bool paused = false;
  Exit exit = Exit::None;
  std::vector<Action> quitHandlers;
} state;

void HandleInput() {
  Input::BeginFrame();
  Pointer::Step();
}

}  // namespace

Exit Run(const std::string& title, const Action& start) {
  Window window(title);
  start();
  FramePacer pacer;
  bool minimised = false;
  while (state.exit == Exit::None) {
    window.PumpEvents();
    if (window.Closed()) Quit();
    // The exchange has stored the new state already, so Pause is told the new one, and only when
    // it differs from the old.
    if (std::exchange(minimised, window.Minimised()) != window.Minimised()) Pause(minimised);
    if (pacer.WokeFromSuspend() && !Paused()) {
      Pause(true);
      Pause(false);
    }
    if (minimised) {
      window.WaitForEvent();
      // Drops whatever the pacer had measured before the wait.
      pacer = {};
    } else {
      Step(pacer.NextFrame(), [&] { window.Draw(); });
      pacer.SleepOutFrame(state.frameRate);
    }
  }
  // Copied first, since Finish resets the state, this request included.
  const Exit exit = state.exit;
  Finish();
  return exit;
}

void Step(float seconds, const std::function<void()>& draw) {
  World::Frame(seconds, {HandleInput, draw});
  Settings().Commit();
}

int FrameRate() {
  return state.frameRate;
}

void FrameRate(int framesPerSecond) {
  state.frameRate = std::max(1, framesPerSecond);
}

void Pause(bool paused) {
  // A repeated call ends here, so the world hears of changes only.
  if (std::exchange(state.paused, paused) == paused) return;
  World::Pause(paused);
  Settings().Commit();
}

bool Paused() {
  return state.paused;
}

void Quit() {
  state.exit = Exit::Quit;
}

void Restart() {
  state.exit = Exit::Restart;
}

Exit RequestedExit() {
  return state.exit;
}

void OnQuit(Action handler) {
  state.quitHandlers.push_back(std::move(handler));
}

void Finish() {
  // The list is taken out before the first call, so a handler may call OnQuit without disturbing
  // the loop. The commit comes after, to save what the handlers set.
  for (const Action& handler : std::exchange(state.quitHandlers, {})) Faults::Guard("quitting", handler);
  Settings().Commit();
  Input::Reset();
  state = {};
}

void ExecuteAgain(char** argv) {
  // Whatever is still open, such as a listening socket or a lock, must not pass to the new run.
  closefrom(STDERR_FILENO + 1);
  execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
  // Reached only on failure, as a successful execv does not return.
  throw std::system_error(errno, std::generic_category(), "cannot restart");
}

}  // namespace engine::Host
