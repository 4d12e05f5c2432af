#include "battle/BattleMgr.h"

#include "base/NotBuilt.h"

bool BattleMgr::Initialize() {
  NotBuilt();
  return true;
}

void BattleMgr::Update() {
  NotBuilt();
}
