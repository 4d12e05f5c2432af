/*
 * Starts the magics of the player and of a duel opponent, and hands the calls for the flying and
 * sick monsters on to MagicOverlay. Both sides cast through magic::Play and differ in the team
 * given to MagicCast; only the player's cast sets a cooldown here.
 */
#include "battle/magic/MagicCast.h"
#include "battle/magic/MagicOverlay.h"
#include "battle/magic/MagicShows.h"
#include "data/ItemRecords.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Widgets.h"
#include "player/MagicCellData.h"
#include "player/PlayerMgr.h"
#include "stage/Effects.h"

void PlayerMgr::InitMagicAfterEffect() {
  MagicOverlay::Inst().Initialize();
}

void PlayerMgr::DeleteMonsterFly() {
  MagicOverlay::Inst().Clear();
}

Vec3 PlayerMgr::TestPos() const {
  return MagicOverlay::Inst().MonsterSickPosition();
}

void PlayerMgr::ActiveMonsterSick() {
  MagicOverlay::Inst().ShowMonsterSick();
}

void PlayerMgr::UnActiveMonsterSick() {
  MagicOverlay::Inst().HideMonsterSick();
}

bool PlayerMgr::SetSkill(int num) {
  // Magics are numbered from 1 but stored from 0, so number 3 uses entry 2. A number outside the
  // list throws.
  const MagicCellData& entry = *Magic.at(num - 1);
  SkillCoolTime.at(num - 1) = entry.db->MagicCoolTime;
  magic::Play(num, MagicCast(entry, ObjectTeam::Player));
  return true;
}

bool PlayerMgr::SetPvpEnemySkill(int num, const MagicCellData& cellData) {
  // An entry without a record casts nothing, yet the result is still true.
  if (cellData.db) magic::Play(num, MagicCast(cellData, ObjectTeam::Enemy));
  return true;
}

void PlayerMgr::SkillFade() {
  constexpr float kDarkest = 0.9f;
  const Ref<engine::Object> fade = ShowEffect("Stage_Fade", {10, 2, 0});
  if (!fade) return;
  fade->LocalScale({235, 83, 1});
  const auto dim = [sprite = fade->Require<engine::Sprite>()](float alpha) { sprite->Tint.a = alpha; };
  dim(0);
  // The second tween starts when the first has ended, and the object is switched off only once the
  // picture is clear again.
  engine::Tween::Value(fade, 0, kDarkest, 1, dim).Then([fade, dim] {
    engine::Tween::Value(fade, kDarkest, 0, 1.5f, dim).Then([fade] { fade->Active(false); });
  });
}
