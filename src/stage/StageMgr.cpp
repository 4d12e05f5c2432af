#include "stage/StageMgr.h"

#include "base/NotBuilt.h"

bool StageMgr::Initialize() {
  NotBuilt();
  return true;
}

void StageMgr::FadeAction(std::function<void()>, bool) {
  NotBuilt();
}

void StageMgr::ResetFade() {
  NotBuilt();
}

void StageMgr::EvolveFade(std::function<void()>, std::function<void()>) {
  NotBuilt();
}

void StageMgr::ResetEvolveFade() {
  NotBuilt();
}

void StageMgr::SetStage(int, bool) {
  NotBuilt();
}

void StageMgr::StageStart() {
  NotBuilt();
}

bool StageMgr::DayDungeonSetting() {
  NotBuilt();
  return true;
}

bool StageMgr::SetPvp() {
  NotBuilt();
  return true;
}

bool StageMgr::SetChallenge() {
  NotBuilt();
  return true;
}

void StageMgr::SetTutorial() {
  NotBuilt();
}

void StageMgr::NextStage(bool, bool) {
  NotBuilt();
}

void StageMgr::RebirthTutorialCheck() {
  NotBuilt();
}
