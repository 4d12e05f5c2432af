#include "base/NotBuilt.h"
#include "player/PlayerMgr.h"

void PlayerMgr::BubbleInit() {
  NotBuilt();
}

void PlayerMgr::SetNextNormalTime() {
  NotBuilt();
}

void PlayerMgr::CreatNormalText() {
  NotBuilt();
}

void PlayerMgr::CreateBossStageText(FSMObject&) {
  NotBuilt();
}

void PlayerMgr::CreateDebuffText(FSMObject&) {
  NotBuilt();
}

void PlayerMgr::CreateDiefText(FSMObject&) {
  NotBuilt();
}

void PlayerMgr::CreateStageDownText() {
  NotBuilt();
}

void PlayerMgr::CreateTutorialText(FSMObject&, const std::string&, float) {
  NotBuilt();
}

void PlayerMgr::Creatbubble(FSMObject&, const std::string&, float, bool) {
  NotBuilt();
}
