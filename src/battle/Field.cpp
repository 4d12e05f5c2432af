/*
 * Finds the units and records that a battle is about, and stops or tears down the battle. The
 * lists of both sides live in PlayerMgr and are returned by reference, so a change made through
 * OwnSide or OtherSide changes the battle itself. Freeze leaves the units standing in those lists,
 * while Clear empties them and destroys the units.
 */
#include "battle/Field.h"

#include <algorithm>
#include <cmath>

#include "battle/FSMObject.h"
#include "battle/HpBar.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "player/PlayerMgr.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"

namespace field {

UnitList& OwnSide(const FSMObject& unit) {
  return unit.IsPlayer() ? PlayerMgr::Inst().PlayerTeamObj : PlayerMgr::Inst().EnemyTeamObj;
}

UnitList& OtherSide(const FSMObject& unit) {
  return unit.IsPlayer() ? PlayerMgr::Inst().EnemyTeamObj : PlayerMgr::Inst().PlayerTeamObj;
}

const DBStage* CurrentStage() {
  return DBMgr::Inst().Get<DBStage>(PlayerMgr::Inst().Stage());
}

const DBDungeon* CurrentDungeon() {
  return DBMgr::Inst().Get<DBDungeon>(PlayerMgr::Inst().DungeonIndex);
}

bool IsDungeonBoss(const FSMObject& unit) {
  const DBDungeon* dungeon = CurrentDungeon();
  return dungeon && dungeon->Boss == unit.DB().Index;
}

// The list must already be sorted for this same `x`. With distances 1, 3, 3 and 5, a new 3 goes in
// just before the 5.
void InsertByDistance(std::vector<FSMObject*>& nearestFirst, FSMObject& unit, float x) {
  const auto distance = [x](const FSMObject* other) { return std::abs(x - other->X()); };
  nearestFirst.insert(std::ranges::upper_bound(nearestFirst, distance(&unit), {}, distance), &unit);
}

float Roll() {
  return static_cast<float>(Constant::staticRandom.Next(0, 101));
}

float WithSpawnBonus(float seconds) {
  const float bonus = PlayerMgr::Inst().HeroSkill_DecreaseSpawn;
  // A bonus of 25 divides the time by 1.25, so 10 seconds become 8. More bonus never reaches zero,
  // and 0 or less changes nothing.
  return bonus > 0 ? 1 / (bonus * 0.01f + 1) * 100 * seconds * 0.01f : seconds;
}

void Halt(const UnitList& side) {
  for (const auto& unit : side) {
    if (unit && unit->IsLivingFighter()) unit->SetState(ObjectState::idle, unit->NowStatus.AtkSpeed, unit.Get());
  }
}

void Freeze() {
  const PlayerMgr& player = PlayerMgr::Inst();
  Halt(player.PlayerTeamObj);
  Halt(player.EnemyTeamObj);
  StageMgr::Inst().State = StageState::None;
}

void Clear() {
  if (const auto map = std::exchange(StageMgr::Inst().NowStageObj, nullptr)) map->Active(false);
  MissilePool::Inst().SetAllObjParent();

  PlayerMgr& player = PlayerMgr::Inst();
  player.RespwanText.clear();
  player.RespwanIcon.clear();
  for (UnitList* side : {&player.PlayerTeamObj, &player.EnemyTeamObj}) {
    // The side is emptied before its units go, so whatever runs during their destruction finds no
    // half-destroyed units in the list.
    for (const auto& unit : std::exchange(*side, {})) {
      if (!unit) continue;
      // The bar hangs under WorldHpBarGroup and not under the unit, so it would stay behind. It
      // goes first because it is reached through the unit.
      if (unit->HpBar()) unit->HpBar()->Owner().DestroyNow();
      // At once: a unit that lingered to the end of the frame could still land a blow in the next battle.
      unit->Owner().DestroyNow();
    }
  }
}

}  // namespace field
