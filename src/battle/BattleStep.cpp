/*
 * Drives one frame of the battle: Update does the shared upkeep, then hands over to the update of
 * a single mode, which passes units one by one to UpdateObject. A unit that may return goes
 * through a cycle there: RevivalTime runs out, Revive puts it at its entry point with Wait set,
 * StartTime runs out, EnterField clears Wait, and after that Move is called for it. The two timers
 * and Wait carry this cycle from frame to frame, so a change to one has to fit the others.
 * Initialize must come first, since Update does nothing before it.
 */
#include <fmt/format.h>

#include <algorithm>

#include "app/CNGUIManager.h"
#include "base/Numbers.h"
#include "battle/BattleMgr.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"
#include "ui/modes/CGUI_DungeonWin.h"

namespace {

constexpr int kFramesBetweenSorts = 120;
constexpr int kFirstUnitOrder = 2;
constexpr int kCloakingSkill = 34;
constexpr float kDungeonImmunitySeconds = 120;

bool IsState(StageState state) {
  return StageMgr::Inst().State == state;
}

// A window that does not exist counts as not waiting. While this holds, Update returns at once, so
// revival and entry countdowns stand still along with the units.
bool IsWaitingForServer() {
  const auto wait = CNGUIManager::GetInstance().Get("StageNetLoading_Win");
  return wait && wait->MemOpen == 1;
}

void UpdateChatter() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (IsState(StageState::None) || !player.Quality()) return;
  const DBStage* stage = field::CurrentStage();
  if (!stage || stage->Boss != 0) return;

  // The timer may end a little below zero; the text then comes on the next call, once a new
  // interval has been set. The early returns above leave the timer untouched, so on a boss stage
  // it is paused, not reset.
  if (player.NormalTextTimer > 0) {
    player.NormalTextTimer -= engine::Time::Delta();
  } else {
    player.SetNextNormalTime();
    player.CreatNormalText();
  }
}

// A charmed unit turns on its own side.
const UnitList& TargetsOf(const FSMObject& unit) {
  return unit.Has(ActiveSkillEffectType::Raze) ? field::OwnSide(unit) : field::OtherSide(unit);
}

// In the day dungeon the player's units look for the boss by its model name. Without a dungeon or
// boss record they fall back to the enemy camp, as in the other modes.
std::string_view WalkTargetName(const FSMObject& unit) {
  if (!unit.IsPlayer()) return field::kPlayerCampName;
  const DBDungeon* dungeon = IsState(StageState::DayDungeon) ? field::CurrentDungeon() : nullptr;
  const DBHero* boss = dungeon ? DBMgr::Inst().Get<DBHero>(dungeon->Boss) : nullptr;
  return boss ? boss->ModelName : field::kEnemyCampName;
}

// The first unit with the right name is taken. If none matches, the walk target and the state stay
// as they were.
void HeadForWalkTarget(FSMObject& unit) {
  const std::string_view name = WalkTargetName(unit);
  for (const auto& target : TargetsOf(unit)) {
    if (!target || !target->IsNamed(name)) continue;
    unit.WalkTargetObj = target;
    unit.SetState(ObjectState::walk);
    return;
  }
}

// Enemies count even while they wait to enter, but the player's units count only once Wait has
// been cleared.
bool IsFightGoingOn() {
  const PlayerMgr& player = PlayerMgr::Inst();
  const auto living = [](const auto& unit) { return unit && unit->IsLivingFighter(); };
  const auto onField = [&](const auto& unit) { return living(unit) && !unit->Wait; };
  return std::ranges::any_of(player.EnemyTeamObj, living) || std::ranges::any_of(player.PlayerTeamObj, onField);
}

void CountForGiveHeroLesson() {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType != TutorialPhase::Tutorial_GiveHero || PlayerMgr::Inst().Stage() < 2) return;
  tutorial.GiveHeroTurorialCnt(tutorial.GiveHeroTurorialCnt() + 1);
}

void GiveDungeonImmunity(FSMObject& monster) {
  const DBDungeon* dungeon = field::CurrentDungeon();
  if (!dungeon) return;
  // The boss and the ordinary monsters have separate types in the dungeon's record: 1 gives
  // immunity to physical damage, 2 to magic, and other values give nothing.
  const int type = field::IsDungeonBoss(monster) ? dungeon->BossSkillType : dungeon->MonsterSkillType;
  if (type != 1 && type != 2) return;
  const auto kind = type == 1 ? ActiveSkillEffectType::ImmunePhysical : ActiveSkillEffectType::ImmuneMagic;
  monster.SetBuffDebuffOn(kind, kDungeonImmunitySeconds, 1, monster);
}

}  // namespace

bool BattleMgr::Initialize() {
  IsInitialize = true;
  return true;
}

void BattleMgr::Update() {
  if (!IsInitialize || IsWaitingForServer()) return;
  const PlayerMgr& player = PlayerMgr::Inst();
  if (engine::Time::FrameCount() % kFramesBetweenSorts == 0) SortLayer(player.PlayerTeamObj, player.EnemyTeamObj);
  SetRespawninfo();
  UpdateChatter();

  // The flags are tested in this order, so the first one set wins. The chosen function then checks
  // the stage state as well, and no unit is updated until the two agree.
  if (player.IsChallangeCheck) {
    ChallengeUpdate();
  } else if (player.IsDungeonCheck) {
    DayDungeonUpdate();
  } else if (player.IsPVPCheck) {
    PvpUpdate();
  } else {
    StageUpdate();
  }
}

// Only the first living enemies act; the rest are held back, ready to enter the moment there is room.
void BattleMgr::StageUpdate() {
  if (!IsState(StageState::Start)) return;
  UpdateTeam(PlayerMgr::Inst().PlayerTeamObj);

  const DBStage* stage = field::CurrentStage();
  if (!stage) return;
  // The camp stands in the same list and takes a place while it lives, hence the extra one. With a
  // MaxEnemyCount of 5 the limit is 6, so the seventh living entry is held back.
  const int limitWithCamp = stage->MaxEnemyCount + 1;
  const UnitList& enemies = PlayerMgr::Inst().EnemyTeamObj;
  int living = 0;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    FSMObject* enemy = enemies[i].Get();
    if (!enemy) continue;
    if (!enemy->IsDead()) ++living;
    if (living <= limitWithCamp) {
      UpdateObject(*enemy);
    } else {
      // With no entry delay left, a waiting enemy enters on the first update after a death ahead
      // of it brings the count back within the limit.
      enemy->Hero->StartTime = 0;
    }
  }
}

void BattleMgr::ChallengeUpdate() {
  if (IsState(StageState::Challenge)) UpdateBothTeams();
}

void BattleMgr::PvpUpdate() {
  if (IsState(StageState::PVP)) UpdateBothTeams();
}

void BattleMgr::DayDungeonUpdate() {
  if (!IsState(StageState::DayDungeon)) return;
  PlayerMgr& player = PlayerMgr::Inst();
  const TimeSpan remaining = player.DayDungeonTime - player.GameTime;
  // Time running out ends the run as a loss before any unit acts in this frame. At exactly zero
  // the fight still goes on.
  if (remaining.TotalSeconds() < 0) {
    player.RewardDayDungeon(false);
    return;
  }
  if (const auto window = Window<CGUI_DungeonWin>()) {
    window->SetDatDungeonTimeLabel(fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds()));
  }
  UpdateBothTeams();
}

void BattleMgr::UpdateBothTeams() {
  UpdateTeam(PlayerMgr::Inst().PlayerTeamObj);
  UpdateTeam(PlayerMgr::Inst().EnemyTeamObj);
}

// By position, since a unit's entry may start a lesson that changes the field.
void BattleMgr::UpdateTeam(const UnitList& team) {
  for (std::size_t i = 0; i < team.size(); ++i) {
    if (team[i]) UpdateObject(*team[i]);
  }
}

void BattleMgr::UpdateObject(FSMObject& unit) {
  if (unit.IsCamp()) return;
  HeroCellData& hero = *unit.Hero;

  if (unit.IsDead()) {
    // Outside PVP a dead enemy stops here and is not revived by this function; in PVP both sides
    // come back.
    if (!unit.IsPlayer() && !IsState(StageState::PVP)) return;
    if (hero.RevivalTime > 0) hero.RevivalTime -= engine::Time::Delta();
    if (hero.RevivalTime <= 0) return Revive(unit);
  }

  if (hero.StartTime > 0) {
    hero.StartTime -= engine::Time::Delta();
  } else if (unit.Wait) {
    // Entering uses up this update, so the unit's first Move comes with the next one.
    EnterField(unit);
  } else {
    Move(unit, TargetsOf(unit));
  }
}

void BattleMgr::Revive(FSMObject& unit) {
  // This has to be read before HP is refilled below, so that the unit's own recovery does not
  // influence the answer.
  unit.Revival = IsFightGoingOn();
  const float y = unit.IsAir() ? field::kFlyingY : engine::Rng().Range(-0.9f, 0.5f);
  // Height doubles as depth, so y is also given as z. Ground units get a random height, which
  // spreads them over the field instead of stacking them on one line.
  unit.Owner().LocalPosition({unit.IsPlayer() ? field::kPlayerEntryX : field::kEnemyEntryX, y, y});
  unit.TakeOffAllBuffs();

  // The countdown is reloaded now so that the next death starts from a full one.
  unit.Hero->RevivalTime = field::WithSpawnBonus(static_cast<float>(unit.DB().RevivalTime));
  unit.Hero->StartTime = field::WithSpawnBonus(field::kEntryDelay);
  unit.AtkTargetObj = {};
  unit.HP = unit.MaxHP;
  unit.SetFullHpbar();
  unit.SetState(ObjectState::idle);
  unit.Wait = true;
  // The new height changes who stands in front of whom, and the periodic sort may be up to 120
  // frames away.
  SortLayer(PlayerMgr::Inst().PlayerTeamObj, PlayerMgr::Inst().EnemyTeamObj);
}

void BattleMgr::EnterField(FSMObject& unit) {
  CountForGiveHeroLesson();
  unit.Owner().Active(true);
  // A unit that cloaks itself on entry does so instead of fading in.
  if (!Cloaking(unit)) unit.FadeIn();
  unit.Hero->StartTime = 0;
  HeadForWalkTarget(unit);
  unit.Wait = false;

  PlayerMgr& player = PlayerMgr::Inst();
  const DBStage* stage = field::CurrentStage();
  // The test against 0 keeps a stage without a boss from matching a unit whose index is 0.
  if (stage && stage->Boss != 0 && stage->Boss == unit.DB().Index) player.CreateBossStageText(unit);
  SetAura(unit);
  if (player.IsDungeonCheck && !unit.IsPlayer()) GiveDungeonImmunity(unit);
}

bool BattleMgr::Cloaking(FSMObject& unit) {
  if (!unit.HasAbility(kCloakingSkill)) return false;
  UseSkill(unit, kCloakingSkill);
  return true;
}

void BattleMgr::SortLayer(const UnitList& players, const UnitList& enemies) {
  std::vector<engine::Skeleton*> skeletons;
  for (const UnitList* side : {&players, &enemies}) {
    for (const auto& unit : *side) {
      if (unit && unit->Ani) skeletons.push_back(unit->Ani.Get());
    }
  }
  // The highest unit comes first and gets the lowest order, so units further down are drawn over
  // it: heights 0.5, -0.2 and -0.9 get orders 2, 3 and 4. The sort is stable, so units at equal
  // height keep their list order and do not swap places between sorts.
  std::ranges::stable_sort(skeletons, std::greater{},
                           [](const engine::Skeleton* skeleton) { return skeleton->Owner().LocalPosition().y; });
  int order = kFirstUnitOrder;
  for (engine::Skeleton* skeleton : skeletons) skeleton->SortingOrder(order++);
}

// Picks the dead unit of the player that returns soonest; on a tie the earlier one in the team
// stays. When nobody is dead, text and icon are emptied so that no old countdown remains.
void BattleMgr::SetRespawninfo() {
  PlayerMgr& player = PlayerMgr::Inst();
  const HeroCellData* next = nullptr;
  for (const auto& unit : player.PlayerTeamObj) {
    if (!unit || !unit->IsDead() || unit->IsCamp()) continue;
    if (!next || unit->Hero->RevivalTime < next->RevivalTime) next = unit->Hero.get();
  }
  if (next) {
    player.RespwanText = std::to_string(RoundToInt(next->RevivalTime));
    player.RespwanIcon = next->DB->Icon;
  } else {
    player.RespwanText.clear();
    player.RespwanIcon.clear();
  }
}
