/*
 * Builds the battlefield for each kind of fight and decides when units enter. An ordinary stage
 * takes two calls: SetStage shows the map and places enemies, props and perhaps a field box, and
 * StageStart then sets the entry times and the state. Dungeon, arena and challenge do it all in
 * one call, collecting a roster, passing it to BuildModeBattle and then calling LineUp. LineUp
 * walks the unit lists of PlayerMgr, so the units have to be in them before it runs.
 */
#include "app/CNGUIManager.h"
#include "app/SoundMgr.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "core/Constant.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/FieldObjectComponent.h"
#include "stage/MissilePool.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_HeroWin.h"
#include "ui/lobby/CGUI_MainUIWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/rewards/CGUI_QuestWin.h"

namespace {

using Roster = StageMgr::Roster;

constexpr int kLastModernMap = 100;
constexpr std::string_view kArenaMap = "Stage 7";
constexpr std::string_view kTutorialMap = "Stage 102";
constexpr double kDungeonSeconds = 120;
constexpr float kArenaHeadStart = 0.7f;  // of the opponents
constexpr int kReinforceLessonStage = 3;

constexpr int kFieldBoxChance = 31;  // of 101
constexpr std::array<Vec3, 2> FieldBoxPos{{{8, 0.6f}, {11, 0.6f}}};
constexpr Vec3 kFieldBoxScale{65, 65, 0};

struct Prop {
  std::string_view Key;
  float Scale;
  Vec3 Places[2];
};

constexpr Prop kProps[] = {
    {"Field_Object_Drum", 0.55f, {{6, 0.2f}, {6, 0.7f}}},
    {"Field_Object_Box", 0.75f, {{12, 0.4f}, {12, 0.9f}}},
    {"Field_Object_PhonBox", 0.75f, {{15, 0.3f}, {15, 0.1f}}},
};

// Adds `count` separate cells that share one hero row. A count of zero adds nothing.
void Enlist(Roster& roster, int heroIndex, int level, int count = 1) {
  const DBHero* hero = DBMgr::Inst().Get<DBHero>(heroIndex);
  for (int i = 0; i < count; ++i)
    roster.push_back(std::make_shared<HeroCellData>(hero, level, ObjectTeam::Enemy, false));
}

Roster StageRoster(const DBStage& stage) {
  Roster roster;
  // A Boss of 0 means that the stage has none. Otherwise it goes into the roster ahead of the
  // ordinary enemies.
  if (stage.Boss != 0) Enlist(roster, stage.Boss, stage.BossLevel);
  for (size_t k = 0; k < stage.EnemyIndex.size() && k < stage.EnemyCount.size(); ++k) {
    Enlist(roster, stage.EnemyIndex[k], stage.EnemyLevel[k], stage.EnemyCount[k]);
  }
  return roster;
}

void PlaceProp(const Prop& prop, Vec3 place) {
  const Ref<engine::Object> object = MissilePool::Inst().GetObject(prop.Key);
  if (!object) return;
  PlayerMgr::Inst().FieldObjects.push_back(object->Get<FieldObjectComponent>());
  // Placed and scaled while still inactive, since activating it plays its "start" animation.
  object->Position(place);
  object->LocalScale(prop.Scale);
  object->Active(true);
}

// Each prop tosses a coin for one place after the other.
void PlaceProps() {
  PlayerMgr::Inst().FieldObjects.clear();
  for (const Prop& prop : kProps) {
    // The toss gives 0 or 1, so a prop stands in its first place half the time, in its second a
    // quarter of the time, and is left out in the remaining quarter.
    const auto place = std::ranges::find_if(prop.Places, [](Vec3) { return Constant::staticRandom.Next(0, 2) == 0; });
    if (place != std::end(prop.Places)) PlaceProp(prop, *place);
  }
}

void RefreshWindows() {
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->RefreshRebirthBtnAni();
  if (const auto heroes = Window<CGUI_HeroWin>()) {
    heroes->RefreshRows();
    heroes->RefreshUpgrades();
  }
  if (const auto jobs = Window<CGUI_QuestWin>()) jobs->RefreshRows();
}

void PlayStageMusic(bool isRetro, bool isAfterDungeon) {
  PlayerMgr& player = PlayerMgr::Inst();
  SoundMgr& sound = SoundMgr::Inst();
  // A dungeon leaves the music alone on every map. The arena and challenge flags count only on a
  // retro map, since PlayBG has been called by then on the others.
  if (player.IsDungeonCheck) return;
  if (!isRetro) return sound.PlayBG(isAfterDungeon);
  if (player.IsPVPCheck || player.IsChallangeCheck) return;
  if (!sound.IsRetroPlay) player.ShowRetroTime();
  sound.PlayRetro();
}

float GetRandStartTime() {
  return engine::Rng().Range(0.75f, 1.5f);
}

// Each unit enters one gap after the unit before it, and the gap is asked for anew each time. With
// a first time of 0 and gaps of 0.75 and 1.5, three units enter at 0, 0.75 and 2.25.
void SetEntryTimes(const UnitList& side, float first, const std::function<float()>& gap) {
  float time = first;
  for (const auto& unit : side) {
    unit->Hero->StartTime = time;
    time += gap();
  }
}

// Gives every unit its entry time and lets the camera follow.
void LineUp(float firstPlayer, const std::function<float()>& enemyGap) {
  // The enemies' first entry is always at 0, so a `firstPlayer` above 0 is a head start for them.
  CameraMgr::Inst().State = true;
  SetEntryTimes(PlayerMgr::Inst().PlayerTeamObj, firstPlayer, [] { return field::WithSpawnBonus(field::kEntryDelay); });
  SetEntryTimes(PlayerMgr::Inst().EnemyTeamObj, 0, enemyGap);
}

}  // namespace

void StageMgr::ShowMap(std::string_view key) {
  // Without a template for the key, NowStageObj is left empty and no map is shown.
  NowStageObj = MissilePool::Inst().GetObject(key);
  if (!NowStageObj) return;
  NowStageObj->LocalPosition({});
  NowStageObj->Active(true);
}

void StageMgr::SetStage(int nowstage, bool isafterdungeon) {
  SetDBStage(nowstage);
  const DBStage& stage = *DBMgr::Inst().Get<DBStage>(nowstage);
  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetStage(std::to_string(nowstage));
  // StageNum is a number kept as text: "7" shows "Stage 7", while "101" shows "Stage 101" and
  // counts as retro.
  IsRetro = std::stoi(stage.StageNum) > kLastModernMap;
  ShowMap("Stage " + stage.StageNum);
  SetWorldObjects(StageRoster(stage), nowstage);

  // BoxStageCheck has to pass on every stage. After that a retro stage gets its box for certain,
  // another one in 31 of 101 cases.
  if (PlayerMgr::Inst().BoxStageCheck() && (field::Roll() < kFieldBoxChance || IsRetro)) PlaceFieldBox();
  PlaceProps();
  RefreshWindows();
  PlayStageMusic(IsRetro, isafterdungeon);
}

// The box can be tapped, so it lives in the user interface, over its place on the field.
void StageMgr::PlaceFieldBox() {
  FieldBoxCamera->Enabled(true);
  // Kept in a member because FieldBox and its drops work out their own places from this point
  // every frame.
  FieldBoxNowPos = Constant::staticRandom.Pick(FieldBoxPos);
  const Ref<engine::Object> box = MissilePool::Inst().GetObject(IsRetro ? "FieldBoxTwo" : "FieldBox");
  const Ref<engine::Camera> uiCamera = CNGUIManager::GetInstance().GetUICamera(0);
  if (!box || !uiCamera) return;
  box->AttachTo(FieldBoxGroup);
  box->SetLayerOfTree(FieldBoxGroup->Layer);
  box->LocalScale(kFieldBoxScale);
  // Only a first place: FieldBox::KeepOverField sets it anew in each late step.
  box->Position(Vec3::From(uiCamera->ViewportToWorld(FieldBoxCamera->WorldToViewport(FieldBoxNowPos)).XY()));
  box->Active(true);
}

void StageMgr::StageStart() {
  // Takes back the depth that a tap on the box has raised.
  FieldBoxCamera->Depth = kFieldBoxDepth;
  LineUp(0, GetRandStartTime);
  State = StageState::Start;

  const int stage = PlayerMgr::Inst().Stage();
  TutorialMgr& tutorial = TutorialMgr::Inst();
  // The reinforce lesson opens at stage 3 or later, as long as its phase is the current one. The
  // rebirth lesson belongs to one exact stage and gives way when both would apply.
  if (tutorial.TutorialType == TutorialPhase::Tutorial_ReinforceHero && stage >= kReinforceLessonStage) {
    OpenWindow<CGUI_TutorialWin>();
    tutorial.ProgressTutorial(TutorialPhase::Tutorial_ReinforceHero);
  } else if (stage == kRebirthLessonStage) {
    OpenRebirthLesson();
  }
}

void StageMgr::BuildModeBattle(std::string_view map, const Roster& enemies, int level) {
  // Both resets come before the building, so that they act on the old battle and not on the new
  // one.
  PlayerMgr::Inst().Reset();
  CameraMgr::Inst().Reset();
  ShowMap(map);
  SetWorldObjects(enemies, level);
}

bool StageMgr::DayDungeonSetting() {
  const DBDungeon* dungeon = field::CurrentDungeon();
  // Leaves before anything is touched, so the state and the field stay as they were.
  if (!dungeon) return false;
  State = StageState::DayDungeon;
  Roster roster;
  // Stops at the shorter of the two lists. One level holds for all enemies of the dungeon.
  for (size_t k = 0; k < dungeon->EnemyIndex.size() && k < dungeon->EnemyCount.size(); ++k) {
    Enlist(roster, dungeon->EnemyIndex[k], dungeon->EnemyLevel, dungeon->EnemyCount[k]);
  }
  BuildModeBattle("DungeonMap " + std::to_string(dungeon->Mapindex), roster, dungeon->EnemyLevel);
  LineUp(0, [dungeon] { return dungeon->EnemySpawnTime; });

  if (const auto hud = Window<CGUI_MainUIWin>()) hud->SetMainUIActiveFalse();
  if (const auto window = Window<CGUI_DungeonWin>()) window->SetDungeonNameActive(true, dungeon->DungeonName);
  // A point in GameTime rather than a countdown, 120 seconds from now.
  PlayerMgr::Inst().DayDungeonTime = PlayerMgr::Inst().GameTime.AddSeconds(kDungeonSeconds);
  return true;
}

bool StageMgr::SetPvp() {
  State = StageState::PVP;
  Roster roster;
  int64_t levels = 1;
  for (const auto& rival : PlayerMgr::Inst().PvpEnemyHero) {
    roster.push_back(std::make_shared<HeroCellData>(rival->PvpIndex, rival->DB, rival->MedalLevel, rival->TransValue,
                                                    ObjectTeam::Enemy, false));
    levels += int64_t{rival->MedalLevel} + 1;
  }
  // Rivals with medal levels 4 and 6 make 1 + 5 + 7 = 13, and halved as integers that gives 6. An
  // empty roster is caught first, as it would divide by zero.
  const int campLevel = roster.empty() ? 1 : std::max(1, ToInt(static_cast<double>(levels / Count(roster))));
  BuildModeBattle(kArenaMap, roster, campLevel);
  LineUp(kArenaHeadStart, GetRandStartTime);
  return true;
}

bool StageMgr::SetChallenge() {
  State = StageState::Challenge;
  Roster roster;
  for (const auto& enemy : PlayerMgr::Inst().ChallengeEnemyHero) {
    // Entries without a hero row are left out, and unlike in the arena the battle's level is fixed
    // at 1.
    if (enemy->DB) Enlist(roster, enemy->DB->Index, enemy->MedalLevel);
  }
  BuildModeBattle(kArenaMap, roster, 1);
  LineUp(kArenaHeadStart, GetRandStartTime);
  return true;
}

// Sets no entry times and enlists no enemies itself. The state is Start before ProgressTutorial
// takes up the current phase.
void StageMgr::SetTutorial() {
  ShowMap(kTutorialMap);
  State = StageState::Start;
  TutorialMgr::Inst().ProgressTutorial(TutorialMgr::Inst().TutorialType);
}
