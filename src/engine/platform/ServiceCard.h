// The screens that the local services show above the game.
#pragma once

#include <string_view>

#include "engine/scene/Task.h"

namespace engine::ServiceCard {

// Stays until the player closes it.
void ShowNotice(std::string_view title, std::string_view text);
// Counts that many real seconds down, and cannot be closed.
Task ShowVideo(int seconds);

}  // namespace engine::ServiceCard
