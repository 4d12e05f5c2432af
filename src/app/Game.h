// The way into and out of the whole game, for the program and for the playtest driver.
#pragma once

#include <cstdint>
#include <string>

namespace Game {

// Before the window opens: starts reading the largest pictures of the title.
void Prepare();

// Loads the title scene, which connects to that server. The settings store is open by now, and frames follow.
void Start(const std::string& serverHost, int serverPort);

// Whether the run ends because the title could not reach the server. Ask before Stop.
bool ServerUnreachable();

// Seeds every source of chance, so that a run can be repeated.
void Seed(uint64_t seed);

// After the last frame: destroys the scene and every manager, and closes the settings store.
void Stop();

}  // namespace Game
