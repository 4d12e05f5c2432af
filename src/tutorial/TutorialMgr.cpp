#include "tutorial/TutorialMgr.h"

#include "base/NotBuilt.h"

bool TutorialMgr::Initialize() {
  NotBuilt();
  return true;
}

void TutorialMgr::ProgressTutorial(TutorialPhase) {
  NotBuilt();
}

int TutorialMgr::GiveHeroTurorialCnt() const {
  NotBuilt();
  return {};
}

void TutorialMgr::GiveHeroTurorialCnt(int) {
  NotBuilt();
}

void TutorialMgr::PlayNextTextPopUp() {
  NotBuilt();
}
