/*
 * Halts and restarts the stage loop around other battles. ResumeStageLoop halts first, so
 * leftovers are cleared before NextStage builds the stage and StageStart runs it.
 */
#include "ui/modes/ModeBattle.h"

#include "engine/animation/Tween.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"

void ClearBattleLeftovers() {
  engine::Tween::CancelAll();
  PlayerMgr::Inst().DeleteMonsterFly();
  StageMgr::Inst().ResetFade();
}

void HaltStageLoop() {
  StageMgr::Inst().State = StageState::None;
  ClearBattleLeftovers();
}

void ResumeStageLoop() {
  HaltStageLoop();
  StageMgr::Inst().NextStage(false, true);
  StageMgr::Inst().StageStart();
}
