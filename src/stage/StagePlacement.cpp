/*
 * Puts both sides of a battle on the field. SetWorldObjects picks the camps and the player's
 * squad, orders the enemies, and hands each hero to InstantiateObject, which builds the model,
 * places it and adds the unit to its side's list. The mode flags of PlayerMgr and the State of
 * StageMgr decide which camps, heroes and positions are used, so both must be set before placement
 * begins. One running index numbers the units in the order they are placed.
 */
#include <algorithm>

#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "core/Debug.h"
#include "core/Util.h"
#include "data/DBMgr.h"
#include "data/StageRecords.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Time.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/TutorialMgr.h"

namespace {

enum CampIndex { PlayerCamp = 5001, EnemyCamp, HighPlayerCamp, HighEnemyCamp };

constexpr int kLastStageWithLowCamps = 10000;
constexpr int kTutorialGiftHero = 154;
constexpr float kCampY = 0.8f;
constexpr float kNearestY = -0.3f;

HeroPtr AtLevel(int heroIndex, int level, ObjectTeam team) {
  return std::make_shared<HeroCellData>(DBMgr::Inst().Get<DBHero>(heroIndex), level, team, false);
}

// In a duel only the medal level counts.
HeroPtr AtMedalLevel(int heroIndex, int level, ObjectTeam team) {
  return std::make_shared<HeroCellData>(-1, DBMgr::Inst().Get<DBHero>(heroIndex), level, 0, team, false);
}

// Empty slots add nothing to the sum but still count in the divisor. The sum starts at 1, so
// levels 2 and 3 with one empty slot give (1 + 5) / 3 = 2. An empty deck gives 1 and avoids the
// division by zero.
int AverageMedalLevel(const HeroList& deck) {
  int sum = 1;
  for (const auto& hero : deck) sum += hero ? hero->MedalLevel : 0;
  return deck.empty() ? 1 : sum / Count(deck);
}

HeroPtr MakePlayerCamp(int stage) {
  const PlayerMgr& player = PlayerMgr::Inst();
  if (player.IsChallangeCheck || player.IsDungeonCheck) return AtLevel(PlayerCamp, 1, ObjectTeam::Player);
  if (player.IsPVPCheck) return AtMedalLevel(HighPlayerCamp, AverageMedalLevel(player.Hero()), ObjectTeam::Player);
  // Stage 10000 still gets the low camp and 10001 the high one; the camp's level is the stage
  // itself.
  return AtLevel(stage > kLastStageWithLowCamps ? HighPlayerCamp : PlayerCamp, stage, ObjectTeam::Player);
}

// The dungeon's boss stands in for the camp.
HeroPtr MakeEnemyCamp(StageState state, int level) {
  const DBDungeon* dungeon = state == StageState::DayDungeon ? field::CurrentDungeon() : nullptr;
  // Without a current dungeon the state falls through to the ordinary camp below, so the enemy
  // side still gets one.
  if (dungeon) return AtLevel(dungeon->Boss, dungeon->BossLevel, ObjectTeam::Enemy);
  if (state == StageState::PVP) return AtMedalLevel(HighEnemyCamp, level, ObjectTeam::Enemy);
  const bool high = state != StageState::Challenge && level > kLastStageWithLowCamps;
  return AtLevel(high ? HighEnemyCamp : EnemyCamp, level, ObjectTeam::Enemy);
}

// The real heroes of a list, in random order.
HeroList Shuffled(const HeroList& list, std::string_view listName) {
  HeroList heroes;
  for (const int position : Util::RandCount(Count(list))) {
    const HeroPtr& hero = list[position];
    if (!hero) Debug::LogFormat("null cellData [ {0} ]", listName);
    // Later code reads hero->DB of the squad without a check and relies on this filter.
    if (hero && hero->DB && !hero->SlotAdd) heroes.push_back(hero);
  }
  return heroes;
}

// The tutorial keeps its gift out of the skill lesson, and then lets it make the last entrance.
void ArrangeForTutorial(HeroList& squad, int stage) {
  const auto isGift = [](const HeroPtr& hero) { return hero && hero->DB && hero->DB->Index == kTutorialGiftHero; };
  const TutorialPhase phase = TutorialMgr::Inst().TutorialType;
  if (phase == TutorialPhase::Tutorial_Skill && stage >= 1) std::erase_if(squad, isGift);
  if (phase != TutorialPhase::Tutorial_GiveHero || stage < 2 || squad.empty()) return;

  const HeroList& deck = PlayerMgr::Inst().Hero();
  const auto gift = std::ranges::find_if(deck, isGift);
  // Without the gift in the deck, its first hero enters last instead. The deck cannot be empty
  // here, because the squad was drawn from it and is not empty.
  const HeroPtr last = gift != deck.end() ? *gift : deck.front();
  // A stable partition moves that one hero to the end and leaves the shuffled order of the others
  // as it was.
  std::ranges::stable_partition(squad, [&](const HeroPtr& hero) { return hero != last; });
}

HeroList ChooseSquad(int stage) {
  const PlayerMgr& player = PlayerMgr::Inst();
  HeroList squad =
      Shuffled(player.IsChallangeCheck ? player.ChallengePlayerHero : player.Hero(), "PlayerMgr.Instance.Soldier");
  if (player.IsChallangeCheck) {
    // The squad shares its heroes with ChallengePlayerHero, so the level is changed there too and
    // not on copies.
    for (const auto& hero : squad) hero->Level = 1;
  } else if (!player.IsDungeonCheck) {
    ArrangeForTutorial(squad, stage);
  } else if (const DBDungeon* dungeon = field::CurrentDungeon()) {
    std::erase_if(squad, [&](const HeroPtr& hero) { return hero->DB->ElementalType == dungeon->BanElemental; });
  }
  return squad;
}

bool HasBoss(int stage) {
  const DBStage* record = DBMgr::Inst().Get<DBStage>(stage);
  // A stage whose record has not been added yet counts as having no boss.
  return record && record->Boss != 0;
}

void WarnOfBoss(int stage) {
  PlayerMgr& player = PlayerMgr::Inst();
  if (player.IsChallangeCheck || player.IsDungeonCheck || player.IsPVPCheck || !HasBoss(stage)) return;
  if (TutorialMgr::Inst().TutorialType == TutorialPhase::Tutorial_Rebirth) return;
  player.ShowVedanText(TalkState::StageBoss);
  player.ShowBossWarning();
}

// The local z repeats the y.
Vec3 StartingPlace(const FSMObject& unit, bool inDungeon) {
  const auto at = [](float x, float y) { return Vec3{x, y, y}; };
  const float campX = unit.IsPlayer() ? field::kPlayerCampX : field::kEnemyCampX;
  const float entryX = unit.IsPlayer() ? field::kPlayerEntryX : field::kEnemyEntryX;
  // An AttackType of None marks a camp here. This test comes first, so a camp is not sent to the
  // entry line with the fighters.
  if (unit.DB().AttackType == AttackType::None) return at(campX, kCampY);
  if (inDungeon && field::IsDungeonBoss(unit)) return at(campX, kNearestY);
  if (unit.IsAir()) return at(entryX, field::kFlyingY);
  // Ground units spread at random from -0.3 up to 0.5, or up to 0.7 in a dungeon, so that they do
  // not all walk in one line.
  return at(entryX, engine::Rng().Range(kNearestY, inDungeon ? 0.7f : 0.5f));
}

}  // namespace

bool StageMgr::SetWorldObjects(const Roster& enemySoldier, int nowstage) {
  int manageindex = 1;
  InstantiateObject(MakePlayerCamp(nowstage), manageindex);
  for (const auto& hero : ChooseSquad(nowstage)) InstantiateObject(hero, manageindex);
  WarnOfBoss(nowstage);

  InstantiateObject(MakeEnemyCamp(State, nowstage), manageindex);
  const bool isMode = State == StageState::DayDungeon || State == StageState::PVP || State == StageState::Challenge;
  // On a boss stage the caller has to put the boss at the front of enemySoldier. It is placed
  // right after the camp, and the loop below skips it by pointer so that it does not appear twice.
  const HeroPtr boss = !isMode && HasBoss(nowstage) && !enemySoldier.empty() ? enemySoldier.front() : nullptr;
  if (boss) InstantiateObject(boss, manageindex);
  for (const auto& enemy : Shuffled(enemySoldier, "enemySoldier")) {
    if (enemy != boss) InstantiateObject(enemy, manageindex);
  }
  BattleMgr::Inst().SortLayer(PlayerMgr::Inst().PlayerTeamObj, PlayerMgr::Inst().EnemyTeamObj);
  return true;
}

void StageMgr::InstantiateObject(HeroPtr hero, int& manageindex) {
  const Ref<engine::Object> model = hero->DB ? FSMObject::MakeModel(*hero->DB, World) : nullptr;
  // Leaving here keeps manageindex unchanged, so a hero without a model leaves no gap in the
  // numbering.
  if (!model) return;
  FSMObject& unit = model->Add<FSMObject>();
  unit.Initialize(hero);
  if (unit.Ani) unit.Ani->FlipX = !unit.IsPlayer() && unit.DB().AttackType != AttackType::None;

  // ObjectSize multiplies the model's own x scale, and the result is kept in originScale as the
  // unit's normal size.
  unit.originScale = model->LocalScale().x * unit.DB().ObjectSize;
  model->LocalPosition(StartingPlace(unit, State == StageState::DayDungeon));
  model->LocalScale(unit.originScale);
  model->Name += "[player]";
  unit.Index = manageindex++;
  field::OwnSide(unit).emplace_back(unit);
}
