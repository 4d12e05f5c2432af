/*
 * Tests a condition between one-second waits; one that already holds ends the task without
 * waiting.
 */
#include "engine/scene/Poll.h"

namespace engine {

Task PollUntil(std::function<bool()> done, Wait::For clock) {
  while (!done()) co_await Wait{{}, clock, 1};
}

}  // namespace engine
