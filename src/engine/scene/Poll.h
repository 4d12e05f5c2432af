// Waiting for a condition that nothing announces, such as an answer from the server.
#pragma once

#include <functional>

#include "engine/scene/Task.h"

namespace engine {

// Looks at `done` once a second, by the game's clock or by the real one, and ends as soon as it holds.
Task PollUntil(std::function<bool()> done, Wait::For clock = Wait::For::Time);

}  // namespace engine
