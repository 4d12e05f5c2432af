/*
 * Sounds a chime and replays a pooled effect on the UI layer at the given place, then has it
 * hidden again. Without an effect only the chime is heard.
 */
#include "ui/common/SlotEffect.h"

#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "engine/scene/Object.h"
#include "stage/Effects.h"

void PlaySlotEffect(Vec3 position) {
  constexpr int kUILayer = 5;
  SoundMgr::Inst().PlayOneShot(SoundType::card_get);
  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("slot_open");
  if (!effect) return;
  effect->SetLayerOfTree(kUILayer);
  effect->Active(true);
  effect->Position(position);
  effect->LocalScale(100);
  RestartEffect(*effect);
  HideAfter(effect, 1);
}
