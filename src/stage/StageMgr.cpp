/*
 * Finds the scene objects that a battle needs and plays the full-screen fades. Initialize has to
 * run first, since the fades use the sprites and cameras it binds. Outside dungeons a fade is a
 * chain of tweens: cover, run the caller's action, uncover, then reset.
 */
#include "stage/StageMgr.h"

#include "engine/animation/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/Sprite.h"

namespace {

using engine::Tween;

constexpr float kFadeSeconds = 1;
constexpr float kDungeonFadeSeconds = 1.5f;

// The tween calls the lambda after this function has returned, so the lambda keeps its own Ref to
// the sprite instead of a reference to the parameter.
Tween Fade(Ref<engine::Sprite> sprite, float from, float to, float seconds) {
  return Tween::Value(sprite->Owner(), from, to, seconds, [sprite](float alpha) { sprite->Tint.a = alpha; });
}

}  // namespace

bool StageMgr::Initialize() {
  using engine::World::Find;
  State = StageState::None;
  World = Find("World");
  WorldHpBarGroup = Find("World Hp Bar Group");
  FieldBoxGroup = Find("FieldBoxGroup");
  FadeSprite = Find("Fade Sprite")->Require<engine::Sprite>();
  EvolveFadeSprite = Find("Evolve_FadeSprite")->Require<engine::Sprite>();
  evolvecamera = Find("Evolve_FadeSprite/GameObject")->Require<engine::Camera>();
  FieldBoxCamera = Find("FieldBoxCamera_3")->Require<engine::Camera>();

  evolvecamera->Enabled(false);
  FieldBoxCamera->Enabled(false);
  FadeSprite->Tint.a = 0;
  IsInitialize = true;
  return true;
}

void StageMgr::FadeAction(Action onComplate, bool isdungeon) {
  FieldBoxCamera->Depth = kFieldBoxDepth;
  // On this path onComplate is not called and the sprite stays at alpha 1.
  if (isdungeon) {
    Fade(FadeSprite, 0, 1, kDungeonFadeSeconds);
    return;
  }
  Fade(FadeSprite, 0, 1, kFadeSeconds).Then([this, onComplate] {
    onComplate();
    Fade(FadeSprite, 1, 0, kFadeSeconds).Then({this, &StageMgr::ResetFade});
  });
}

void StageMgr::ResetFade() {
  FadeSprite->Tint = {0, 0, 0, 0};
}

void StageMgr::EvolveFade(Action onComplate, Action middle) {
  evolvecamera->Enabled(true);
  if (middle) EvolveFadeSprite->Tint = {};
  Fade(EvolveFadeSprite, 0, 1, kFadeSeconds).RealTime().Lasting().Then([this, onComplate, middle] {
    middle();
    Fade(EvolveFadeSprite, 1, 0, kFadeSeconds).RealTime().Lasting().Then([this, onComplate] {
      // The reset comes first: if it ran after onComplate, it would switch off the camera of a
      // flash that the callback had just started.
      ResetEvolveFade();
      onComplate();
    });
  });
}

void StageMgr::ResetEvolveFade() {
  EvolveFadeSprite->Tint = {};
  evolvecamera->Enabled(false);
}
