// Short ways to show a pooled effect. A key without a template shows nothing and yields an empty Ref.
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

// Takes the effect from the pool, puts it at a place in the world and plays it from its start.
Ref<engine::Object> ShowEffect(std::string_view key, Vec3 position, std::string_view animation = {});
// The same, hidden again after that much scaled time.
Ref<engine::Object> FlashEffect(std::string_view key, Vec3 position, std::string_view animation, float seconds);
// Hides the effect if it is still there: the pool is trimmed between stages, so it may be gone before its show ends.
void HideEffect(Ref<engine::Object> effect);
// The timer is not the effect's own: it fires whoever holds the effect by then.
void HideAfter(Ref<engine::Object> effect, float seconds);
// Plays the effect's skeleton, if it has one, from the start of that animation, or else of its current one.
void RestartEffect(engine::Object& effect, std::string_view animation = {});
