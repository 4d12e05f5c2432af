/*
 * Takes health from a unit and plays out what follows. SetDamage is the way in: it lowers HP,
 * passes the new ratio to the health bar and the window of the current mode, and then lets the
 * unit either react or die. A death runs through Die and FlyAway and ends with the check whether
 * the battle is over.
 */
#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "battle/BattleEnd.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "battle/MonsterFly.h"
#include "data/StageRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"

namespace {

using Kind = ActiveSkillEffectType;
using Path = std::array<Vec3, 5>;

// Of a roll from 0 to 100.
constexpr int kLightReactionUpTo = 4;
constexpr int kHeavyReactionUpTo = 9;

// The points of these paths are offsets, to which FlyAway adds the unit's own position.
constexpr Path kBlownRight{{{}, {0.5f, 0.5f}, {1, 2}, {2, -0.2f}, {3, -0.3f}}};
constexpr Path kBlownLeft{{{}, {-0.5f, 0.2f}, {-1, 2}, {-2, -0.2f}, {-3, -0.3f}}};
constexpr Path kKnockedOver{{{}, {0, 0.3f}, {0, 0.8f}, {0, -0.3f}, {0, -0.5f}}};
constexpr float kKnockedOverSeconds = 0.5f;
constexpr float kFallForward = 0.3f;

void CelebrateKill(const FSMObject& enemy, const DBStage& stage) {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType == TutorialPhase::Tutorial_Skill) ++tutorial.Tutorial_Enemy_Kill_Cnt;

  const PlayerMgr& player = PlayerMgr::Inst();
  const bool isBoss = enemy.DB().Index == stage.Boss;
  if (isBoss) SoundMgr::Inst().PlayOneShot(SoundType::tutorial_hit_1);
  if (isBoss || player.MonsterFlyStage == player.Stage()) PlayMonsterFly(enemy);
}

}  // namespace

// Returns the health ratio after the hit. It is also 0 when no stage is running or when Die fails.
float FSMObject::SetDamage(const BigInteger& damage, bool critical) {
  if (StageMgr::Inst().State == StageState::None) return 0;
  if (Has(Kind::Cloaking)) CloakingUnActive();

  HP -= damage;
  const float ratio = HpRatio();
  ShowHp(HP > 0 ? ratio : 0);
  ReportHpToModeWindow(ratio);

  if (HP > 0) {
    ReactToHit();
  } else if (!IsDead()) {
    // A unit that is already dead can be hit again but does not die twice. When Die fails, the
    // battle's end is not checked.
    if (!Die(critical)) return 0;
    CheckBattleEnd(*this);
  }
  return ratio;
}

void FSMObject::BaseCampDamageAction() {
  SoundMgr::Inst().RandomHitCamp();
}

void FSMObject::ReportHpToModeWindow(float ratio) const {
  const PlayerMgr& player = PlayerMgr::Inst();
  // A duel's window shows the opponents' health, a challenge's that of the player's own units.
  // Either window may be missing.
  if (!IsPlayer() && player.IsPVPCheck) {
    if (const auto duel = Window<CGUI_PVPWin>()) duel->SettingEnemyHpBar(Hero->PvpIndex, ratio);
  } else if (IsPlayer() && player.IsChallangeCheck) {
    const auto challenge = Window<CGUI_ChallengeDungeonWin>();
    if (challenge) challenge->UpdateBattleInfo(Hero->UID, ratio);
  }
}

void FSMObject::ReactToHit() {
  if (IsCamp()) return SetState(ObjectState::hit);
  // ExpireBuffs ends this state in its time, and a change to a hit state would let the unit act
  // too early.
  if (ObjState == ObjectState::exhaust) return;
  // The first hit that a drum survives gives the unit its own form back.
  if (Has(Kind::Drum)) return ChangeForMe();

  const float roll = field::Roll();
  // A roll of 3 gives the light reaction, 7 the heavy one and 50 none. A mouse has its own light
  // reaction and no heavy one.
  if (roll <= kLightReactionUpTo) {
    SetState(Has(Kind::Mouse) ? ObjectState::hit : ObjectState::hit_1);
  } else if (roll <= kHeavyReactionUpTo && !Has(Kind::Mouse)) {
    SetState(ObjectState::hit_2);
  }
}

// False when the death could not be carried out.
bool FSMObject::Die(bool critical) {
  if (IsCamp()) {
    CameraMgr::Inst().ShakeCamera(0.3f, 0.05f);
    SetState(ObjectState::destory);
    return true;
  }

  // This has to come before the loop is switched off, because TakeForm restarts the animation with
  // the form's own looping.
  if (Has(Kind::Mouse) || Has(Kind::Drum)) ChangeForMe();
  if (Ani) Ani->Loop = false;
  const DBStage* stage = field::CurrentStage();
  if (!stage) return false;

  if (!IsPlayer()) CelebrateKill(*this, *stage);
  FlyAway(critical);
  SetState(ObjectState::die);
  PlayerMgr::Inst().CreateDiefText(*this);
  return true;
}

void FSMObject::FlyAway(bool critical) {
  HideHpBar();
  Path path = !critical ? kKnockedOver : IsFlipped() ? kBlownRight : kBlownLeft;
  for (Vec3& point : path) point += Owner().LocalPosition();
  engine::Tween::MoveSpline(Owner(), path, critical ? 2 * engine::Time::kFixedStep : kKnockedOverSeconds);

  if (critical) {
    SoundMgr::Inst().PlayOneShot(SoundType::blow);
  } else if (Ani) {
    // The path for a plain death goes straight up and down, so the step sideways is made by the
    // picture alone.
    Ani->Offset.x += IsFlipped() ? -kFallForward : kFallForward;
  }
}
