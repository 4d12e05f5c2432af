#include "stage/StageMgr.h"

#include "base/NotBuilt.h"

bool StageMgr::Initialize() {
  NotBuilt();
  return true;
}

void StageMgr::FadeAction(Action, bool) {
  NotBuilt();
}

void StageMgr::ResetFade() {
  NotBuilt();
}

void StageMgr::EvolveFade(Action, Action) {
  NotBuilt();
}

void StageMgr::ResetEvolveFade() {
  NotBuilt();
}
