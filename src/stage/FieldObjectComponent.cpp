/*
 * Drives a breakable prop through its skeleton's animations. Blows and magic arrive through
 * ObjectHit and ObjectSkillHit, while OnAnimationEnd decides what follows each animation. HitCount
 * starts again at every enable, so a prop reused from the pool comes back whole.
 */
#include "stage/FieldObjectComponent.h"

#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/assets/Layouts.h"
#include "stage/Effects.h"
#include "stage/StageMgr.h"

namespace {

const engine::LayoutComponent<FieldObjectComponent> kInLayouts("FieldObjectComponent");

constexpr float kWreckSeconds = 2;

}  // namespace

void FieldObjectComponent::OnEnable() {
  Ani = Owner().GetBelow<engine::Skeleton>();
  HitCount = 0;
  Play("start");
}

void FieldObjectComponent::OnDisable() {
  engine::Tween::CancelOn(Owner());
}

void FieldObjectComponent::Play(std::string_view animation) {
  Ani->Restart(animation, /*loop=*/false);
  Ani->OnComplete([this](const std::string& ended) { OnAnimationEnd(ended); });
}

void FieldObjectComponent::ObjectHit() {
  // A wreck takes no more blows while it waits to be hidden.
  if (Ani->Animation() == "end") return;
  if (IsDie()) {
    Explode();
    SoundMgr::Inst().PlayOneShot(SoundType::hit_bomb);
  } else {
    Play("hit");
    SoundMgr::Inst().PlayOneShot(SoundType::hit_object);
  }
  // Counted after the test above, so the first four blows play "hit". The fourth makes IsDie true,
  // and the prop explodes when that animation ends, or at once on a fifth blow.
  ++HitCount;
}

void FieldObjectComponent::ObjectSkillHit() {
  HitCount = kHitsToBreak;
  Explode();
  SoundMgr::Inst().PlayOneShot(SoundType::hit_bomb);
}

void FieldObjectComponent::OnAnimationEnd(const std::string& animation) {
  if (StageMgr::Inst().State == StageState::None) return;
  if (animation == "end") {
    engine::Tween::Delay(Owner(), kWreckSeconds, [this] { Owner().Active(false); });
  } else if (IsDie()) {
    Explode();
  } else if (animation == "hit") {
    Play("hit_idle");
  }
}

void FieldObjectComponent::Explode() {
  ShowEffect("FieldObj_Explosion", Owner().Position());
  Play("end");
}
