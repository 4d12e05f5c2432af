/*
 * Changes how a unit looks. Mouse, drum and the unit's own form all pass through TakeForm, which
 * loads another skeleton and puts the unit to idle. Cloaking uses the tint's alpha and the colours
 * use the rest, so either can change without disturbing the other.
 */
#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"

namespace {

constexpr float kCloakedAlpha = 0.5f;
constexpr float kPoisonGreen = 0.7f;

}  // namespace

// The new skeleton starts as a model does: untinted, opaque, facing right and with nobody listening.
void FSMObject::TakeForm(const SpineMouse& form) {
  if (Ani) {
    Ani->RigName(form.PlayerData);
    Ani->Skin(form.SkinName);
    Ani->Restart("idle", form.AniLoop);
    Ani->FlipX = Hero->Team == ObjectTeam::Enemy;
    ListenToAnimation();
  }
  SetState(ObjectState::idle);
}

void FSMObject::ChangeMouse() {
  TakeForm(MouseData);
}

void FSMObject::ChangeDrum() {
  TakeForm(DrumData);
}

// Both strengths go to 0 at once, so a form that is broken by a hit or by death does not wait for
// its end time.
void FSMObject::ChangeForMe() {
  BuffValue[ActiveSkillEffectType::Mouse] = 0;
  BuffValue[ActiveSkillEffectType::Drum] = 0;
  Owner().LocalScale(originScale);
  TakeForm(MySpineData);
}

void FSMObject::CloakingActive() {
  engine::Tween::CancelOn(Owner());
  engine::Tween::CancelOn(HpMarker());  // the fade-in
  if (Ani) Ani->Tint.a = kCloakedAlpha;
}

void FSMObject::CloakingUnActive() {
  BuffValue[ActiveSkillEffectType::Cloaking] = 0;
  if (Ani) Ani->Tint.a = 1;
}

void FSMObject::Tint(Color colour) {
  if (Ani) Ani->Tint = colour.WithAlpha(Ani->Tint.a);
}

// With red and blue gone, green rises from 0 to 1 in one second and sinks to 0.7 in the next. It
// stays there until Tint sets another colour.
void FSMObject::PosionAction() {
  if (!Ani) return;
  Ani->Tint.r = Ani->Tint.b = 0;
  const auto setGreen = [this](float green) { Ani->Tint.g = green; };
  engine::Tween::Value(Ani->Owner(), 0, 1, 1, setGreen).Then([this, setGreen] {
    engine::Tween::Value(Ani->Owner(), 1, kPoisonGreen, 1, setGreen);
  });
}
