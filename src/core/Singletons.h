// Lets tests and the playtest driver start the game afresh within one process. The game itself never resets.
#pragma once

namespace Singletons {

// Called when an instance is made; `release` destroys it at the next ResetAll.
void Register(void (*release)());

// Releases every instance, the newest first. The next use makes a new one.
void ResetAll();

}  // namespace Singletons
