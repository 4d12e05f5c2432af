#include "base/NotBuilt.h"
#include "player/PlayerMgr.h"

void PlayerMgr::InitMagicAfterEffect() {
  NotBuilt();
}

void PlayerMgr::DeleteMonsterFly() {
  NotBuilt();
}

Vec3 PlayerMgr::TestPos() const {
  NotBuilt();
  return {};
}

void PlayerMgr::ActiveMonsterSick() {
  NotBuilt();
}

void PlayerMgr::UnActiveMonsterSick() {
  NotBuilt();
}

bool PlayerMgr::SetSkill(int) {
  NotBuilt();
  return true;
}

bool PlayerMgr::SetPvpEnemySkill(int, const MagicCellData&) {
  NotBuilt();
  return true;
}

void PlayerMgr::SkillFade() {
  NotBuilt();
}
