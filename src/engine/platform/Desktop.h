// How the engine's services reach the player's desktop. A run without a real window leaves the desktop alone.
#pragma once

#include <string>
#include <vector>

namespace engine::Desktop {

bool IsPresent();

// Shows a box with the text, its lines wrapped to fit a narrow screen, and a button that closes it, and waits until it
// is closed. Without a desktop it does nothing, so a run without a window never waits for it.
void ShowError(const std::string& title, const std::string& text, const std::string& button);

// Starts a program found on the PATH and does not wait for it. No shell sees the arguments. Safe from any thread.
void Launch(std::vector<std::string> command);

}  // namespace engine::Desktop
