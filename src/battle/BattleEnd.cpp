/*
 * Ends a battle when a decisive unit falls. The player's camp loses it in each mode; a win comes
 * from the boss in the day dungeon and from the enemy camp elsewhere. The surviving side is halted
 * first, then the result goes out by the route of the mode.
 */
#include "battle/BattleEnd.h"

#include "app/CNGUIManager.h"
#include "battle/FSMObject.h"
#include "battle/Field.h"
#include "battle/MonsterFly.h"
#include "engine/animation/Skeleton.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"

namespace {

void ReportChallenge(bool won) {
  const auto window = Window<CGUI_ChallengeDungeonWin>();
  if (!window) return;
  if (won) {
    NetworkManager::Inst().RequestChallengeDungeonReward(window->CacluScore());
  } else {
    // A loss goes straight to the window, without a request from here.
    window->RewardBattle(false, false, 0);
  }
}

void FadeToNextStage(bool won) {
  // Captures the result by value, so that it stays valid if the fade runs this after the function
  // has returned.
  const auto startNext = [won] {
    StageMgr::Inst().NextStage(won, false);
    StageMgr::Inst().StageStart();
    if (!won) PlayerMgr::Inst().CreateStageDownText();
  };
  StageMgr::Inst().FadeAction(startNext, false);
}

void Decide(bool won) {
  StageMgr& stage = StageMgr::Inst();
  stage.Win = won ? WinType::Win : WinType::Lose;
  // Sets the state to None while still switching on the old mode, so the reports below already run
  // with the battle over.
  switch (std::exchange(stage.State, StageState::None)) {
    case StageState::PVP:
      return NetworkManager::Inst().RequestPvpResult(won);
    case StageState::Challenge:
      return ReportChallenge(won);
    default:
      return FadeToNextStage(won);
  }
}

void WinDungeon(FSMObject& boss) {
  const PlayerMgr& player = PlayerMgr::Inst();
  StageMgr::Inst().State = StageState::None;
  // Unlike a fallen camp, a fallen boss halts both sides.
  field::Halt(player.PlayerTeamObj);
  field::Halt(player.EnemyTeamObj);
  // Makes the boss's own skeleton transparent before the fly-off is played.
  if (boss.Ani) boss.Ani->Tint.a = 0;
  PlayMonsterFly(boss);
  StageMgr::Inst().FadeAction({}, true);
  NetworkManager::Inst().RequestClearDungeon(static_cast<int16_t>(player.DungeonIndex));
}

}  // namespace

void CheckBattleEnd(FSMObject& fallen) {
  PlayerMgr& player = PlayerMgr::Inst();
  const bool inDungeon = StageMgr::Inst().State == StageState::DayDungeon;
  if (fallen.IsNamed(field::kPlayerCampName)) {
    field::Halt(player.EnemyTeamObj);
    inDungeon ? player.RewardDayDungeon(false) : Decide(false);
  } else if (inDungeon) {
    // In the dungeon other fallen units, the enemy camp among them, decide nothing.
    if (field::IsDungeonBoss(fallen)) WinDungeon(fallen);
  } else if (fallen.IsNamed(field::kEnemyCampName)) {
    field::Halt(player.PlayerTeamObj);
    Decide(true);
  }
}
