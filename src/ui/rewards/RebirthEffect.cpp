/*
 * Plays the pooled rebirth skeleton from its start and deactivates it after the given real
 * seconds, while a separate timer sounds the flash.
 */
#include "ui/rewards/RebirthEffect.h"

#include "app/ObjectPooling.h"
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"

void PlayRebirthEffect(float seconds) {
  // Scheduled before the pool is asked, so the sound comes even when no effect object is
  // available.
  engine::Tween::Delay(kRebirthFlashDelay, [] { SoundMgr::Inst().PlayOneShot(SoundType::rebirth_start); }).RealTime();

  const Ref<engine::Object> effect = ObjectPooling::Inst().GetObject("Rebirth_Effect");
  if (!effect) return;
  effect->Active(true);
  effect->LocalPosition({});
  effect->LocalScale(100);
  if (const auto skeleton = effect->GetBelow<engine::Skeleton>()) {
    skeleton->Restart();
    skeleton->RealTime = true;
  }
  engine::Tween::Delay(effect, seconds, [effect] { effect->Active(false); }).RealTime().Lasting();
}
