/*
 * Sounds the box and shows a pooled skeleton effect at the given place for a second and a half.
 * When the pool yields no object with a skeleton, only the sound is heard.
 */
#include "ui/common/JewelBurst.h"

#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"

namespace {

constexpr float kJewelBurstSeconds = 1.5f;

}  // namespace

void PlayJewelBurst(Vec3 position) {
  SoundMgr::Inst().PlayOneShot(SoundType::box_open);
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("get_dia");
  const auto skeleton = effect ? effect->GetBelow<engine::Skeleton>() : nullptr;
  if (!skeleton) return;
  skeleton->Restart();
  skeleton->Animation("large");
  skeleton->SortingOrder(5);
  effect->Active(true);
  effect->Position(position);
  effect->LocalScale(200);
  // The callback outlives this function, so it holds the reference itself and tests it again.
  engine::Tween::Delay(kJewelBurstSeconds, [effect] {
    if (effect) effect->Active(false);
  }).Lasting();
}
