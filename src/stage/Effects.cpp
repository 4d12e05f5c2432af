/*
 * Takes effects from MissilePool, places and restarts them, and hides them by a delayed callback
 * that keeps its own Ref and tests it when it fires, so a caller need not hold on to the effect.
 */
#include "stage/Effects.h"

#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "stage/MissilePool.h"

Ref<engine::Object> ShowEffect(std::string_view key, Vec3 position, std::string_view animation) {
  const Ref<engine::Object> effect = MissilePool::Inst().GetObject(key);
  if (!effect) return nullptr;
  effect->Position(position);
  // Activated only once it is placed, so that it never shows where its last user left it.
  effect->Active(true);
  RestartEffect(*effect, animation);
  return effect;
}

Ref<engine::Object> FlashEffect(std::string_view key, Vec3 position, std::string_view animation, float seconds) {
  const Ref<engine::Object> effect = ShowEffect(key, position, animation);
  if (effect) HideAfter(effect, seconds);
  return effect;
}

void HideEffect(Ref<engine::Object> effect) {
  if (effect) effect->Active(false);
}

void HideAfter(Ref<engine::Object> effect, float seconds) {
  engine::Tween::Delay(seconds, [effect] { HideEffect(effect); });
}

void RestartEffect(engine::Object& effect, std::string_view animation) {
  const auto skeleton = effect.GetBelow<engine::Skeleton>();
  if (!skeleton) return;
  if (!animation.empty()) skeleton->Animation(animation);
  skeleton->Restart();
}
