/*
 * Plays a boss's exit on a fresh copy of its model, so the unit itself is not touched. The copy
 * spins and grows under the overlay object, and the end of the growth starts SlideOffScreen, which
 * fades, lowers and finally destroys it. Without the overlay or the model nothing happens.
 */
#include "battle/MonsterFly.h"

#include "battle/FSMObject.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/World.h"
#include "player/PlayerMgr.h"

namespace {

constexpr int kOverlayLayer = 5;
constexpr float kStartScale = 50;
constexpr float kEndScale = 250;
// Nearly three full turns, as 1060 / 360 is about 2.9.
constexpr float kSpinDegrees = -1060;
constexpr float kSlideDistance = 200;

void SlideOffScreen(engine::Object& body, engine::Skeleton& skeleton) {
  PlayerMgr::Inst().ActiveMonsterSick();
  // The fade ends after 0.5 seconds but the slide takes 1.5, so the copy is destroyed, and the
  // sick effect ended, a second after it has become invisible.
  engine::Tween::Value(body, 1, 0, 0.5f, [&skeleton](float alpha) { skeleton.Tint.a = alpha; }).RealTime();
  engine::Tween::MoveLocalY(body, body.LocalPosition().y - kSlideDistance, 1.5f).RealTime().Then([&body] {
    body.Destroy();
    PlayerMgr::Inst().UnActiveMonsterSick();
  });
}

}  // namespace

void PlayMonsterFly(const FSMObject& unit) {
  const Ref<engine::Object> overlay = engine::World::Find("MagicAfterEffect");
  const Ref<engine::Object> body = overlay ? FSMObject::MakeModel(unit.DB(), overlay) : nullptr;
  if (!body) return;
  body->Name = "monsterfly";
  body->SetLayerOfTree(kOverlayLayer);
  body->LocalScale(kStartScale);
  body->LocalPosition(PlayerMgr::Inst().TestPos());

  engine::Skeleton& skeleton = *body->GetBelow<engine::Skeleton>();
  skeleton.Restart("die", /*loop=*/false);
  skeleton.FlipX = unit.IsFlipped();
  skeleton.Offset += Vec2{unit.IsFlipped() ? -0.3f : 0.3f, -0.3f};

  engine::Tween::RotateZ(*body, kSpinDegrees, 0.2f).RealTime();
  // Captures `body` by value, because the local Ref is gone by the time the tween ends.
  engine::Tween::Scale(*body, Vec3::All(kEndScale), 0.3f).RealTime().Then([body, &skeleton] {
    SlideOffScreen(*body, skeleton);
  });
}
