/*
 * Restores the player's state from the device, then advances the field box countdown and the game
 * clock with each Update. FieldBoxView and FieldBoxtimmer work together: the countdown stops while
 * a box waits.
 */
#include "player/PlayerMgr.h"

#include <cmath>

#include "battle/Field.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "stage/CameraMgr.h"
#include "stage/FieldObjectComponent.h"

namespace {

constexpr float kFieldBoxSeconds = 600;
// Saving in intervals spares the store a write per frame; a sudden exit loses at most 300 frames
// of countdown.
constexpr int kFramesPerFieldBoxSave = 300;

}  // namespace

bool PlayerMgr::Initialize() {
  CancleAllAlarm();
  RestoreElementals();
  DungeonKeyAddCount(engine::Secure().Int("DungeonKeyAddCount"));
  RestoreTimers();
  NowZoomState = CameraZoomState::Off;
  CameraMgr::Inst().SetZoom(false);

  if (engine::Secure().Has("LoadJsonData")) LoadDataBySaveCode(engine::Secure().Text("LoadJsonData"));
  const float boxTimer = engine::Secure().Float("FieldBoxtimmer");
  // A stored NaN would never compare as 0 or less, so the box would never appear.
  FieldBoxtimmer = std::isfinite(boxTimer) ? boxTimer : 0;

  InitSaveLoad();
  InitCollection();
  InitAttend();
  InitPVP();
  BubbleInit();
  IsInitialize = true;
  return true;
}

void PlayerMgr::Update() {
  if (!FieldBoxView) UpdateFieldBoxTimer();
  SetGameTime(engine::Time::RealDelta());
}

void PlayerMgr::UpdateFieldBoxTimer() {
  if (FieldBoxtimmer <= 0) {
    FieldBoxView = true;
    FieldBoxtimmer = kFieldBoxSeconds;
    // A box that is waiting to be opened survives a restart.
    engine::Secure().Set("FieldBoxtimmer", 0.0f);
    return;
  }
  FieldBoxtimmer -= engine::Time::Delta();
  if (engine::Time::FrameCount() % kFramesPerFieldBoxSave == 0) engine::Secure().Set("FieldBoxtimmer", FieldBoxtimmer);
}

void PlayerMgr::Reset() {
  field::Clear();
}

void PlayerMgr::FieldObjHit() {
  for (const Ref<FieldObjectComponent>& prop : FieldObjects) {
    // A reference may be empty, so it is tested first.
    if (prop && !prop->IsDie()) prop->ObjectSkillHit();
  }
}
