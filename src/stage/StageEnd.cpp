/*
 * Settles a decided battle and builds the next one. NextStage clears the field; a win then goes
 * through SettleWin, which records milestones, may ask for a review, moves the stage on and opens
 * lobby content, while a loss steps one stage back. The stage reached is reported to the server
 * and built. RebirthTutorialCheck stands apart and opens the rebirth lesson once the player has
 * come far enough. PlayerMgr holds the stage number that these steps read and change, so their
 * order matters.
 */
#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "stage/CameraMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/rewards/CGUI_RebirthWin.h"

namespace {

using Lobby = CGUI_ClassRoomWin;

constexpr int kReviewStage = 190;

// The member pointers let one loop in UnlockContent serve every row, whichever flag and methods
// the content uses.
struct Unlock {
  int AfterStage;
  bool Lobby::*IsOpen;
  void (Lobby::*Open)();
  void (Lobby::*ShowBadge)(bool);
  std::string_view Text;
  bool EquipmentFollows = false;  // closing the popup unlocks the equipment tab
};

constexpr Unlock kUnlocks[] = {
    {50, &Lobby::IsOpenDungeonTab, &Lobby::OpenDungeonTab, &Lobby::DungeonNewOnOff, "던전탭이 오픈되었습니다", true},
    {300, &Lobby::IsOpenPVPTab, &Lobby::OpenPVPTab, &Lobby::PVPNewOnOff, "리그전오픈"},
    {500, &Lobby::IsOpenAdventure, &Lobby::OpenAdventure, &Lobby::AdventureNewOnOff, "모험오픈"},
    {1000, &Lobby::IsOpenChallenge, &Lobby::OpenChallenge, &Lobby::ChallengeNewoOnOff, "학원제패오픈"},
};

void UnlockContent() {
  PlayerMgr& player = PlayerMgr::Inst();
  Lobby* lobby = Window<Lobby>().Get();
  if (!lobby) return;
  for (const Unlock& unlock : kUnlocks) {
    // The stage has to be passed, not just reached: at 50 the dungeon tab stays shut, at 51 it
    // opens. Comparing with <= also means that a jump from 50 to 53 cannot miss it.
    if (player.Stage() <= unlock.AfterStage || lobby->*unlock.IsOpen) continue;
    (lobby->*unlock.Open)();
    (lobby->*unlock.ShowBadge)(true);
    const Action close = unlock.EquipmentFollows ? Action(&player, &PlayerMgr::ClosePopupAndOpenRebirthPopup) : nullptr;
    player.SetPopupAndOpen("안내", LanguageM::GetTextValue(unlock.Text), close, close, true);
  }
}

void AskForReviewOnce() {
  if (engine::Secure().Int("MarketReview") != 0) return;
  // The flag is stored before the popup opens, so the question is not repeated whatever the player
  // answers.
  engine::Secure().Set("MarketReview", 1);
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetPopupAndOpen("알림", LanguageM::GetTextValue("리뷰를 남겨주세요"),
                         {&player, &PlayerMgr::OpenMarketReviewLink}, {&player, &PlayerMgr::ClosePopup}, false);
}

// A stage that the jump bonus reaches or skips gives no medals.
void Advance() {
  PlayerMgr& player = PlayerMgr::Inst();
  player.SetBoxStage(false);
  player.Stage(player.Stage() + 1);
  if (!player.ContainsBit(player.Stage())) NetworkManager::Inst().RequestRewardMedal(player.Stage());

  // With a HeroSkill_StageJump of 0 each roll is at least as high, so no jump happens.
  if (engine::Rng().Range(0, 100) >= player.HeroSkill_StageJump) return;
  player.Stage(player.Stage() + 1 + engine::Rng().Next(0, 2));
  player.ShowStageJump();
}

void SettleWin(bool advance) {
  // Read before Advance changes it: a win at stage 50 is recorded as 50, while UnlockContent
  // already sees the new stage.
  const int cleared = PlayerMgr::Inst().Stage();
  if (cleared == 10 || cleared == 50 || cleared % 100 == 0) {
    engine::Analytics::Retention("stageClear", std::to_string(cleared));
  }
  if (cleared >= kReviewStage) AskForReviewOnce();
  if (advance) Advance();
  PlayerMgr::Inst().StageCardGetCheck();
  UnlockContent();
}

}  // namespace

void StageMgr::NextStage(bool isstage, bool isafterdungeon) {
  PlayerMgr& player = PlayerMgr::Inst();
  player.Reset();
  CameraMgr::Inst().Reset();
  if (Win == WinType::Win) SettleWin(isstage);
  // Stage 1 is the floor; losing there builds the same stage again.
  if (Win == WinType::Lose && player.Stage() > 1) player.Stage(player.Stage() - 1);

  NetworkManager::Inst().RequestC2SGold_Stage(player.Stage(), player.Gold().ToString());
  SetStage(player.Stage(), isafterdungeon);
  State = StageState::None;
  // Cleared last, because both the win and the loss branch above read it.
  Win = WinType::None;
}

void StageMgr::RebirthTutorialCheck() {
  const auto card = ShownWindow<CGUI_CardGetInfoWin>();
  // A card being revealed for a stage holds the lesson back, so the two windows do not compete.
  const bool revealingCard = card && card->IsStage;
  if (!revealingCard && PlayerMgr::Inst().Stage() >= kRebirthLessonStage) OpenRebirthLesson();
}

void StageMgr::OpenRebirthLesson() {
  TutorialMgr& tutorial = TutorialMgr::Inst();
  if (tutorial.TutorialType != TutorialPhase::Tutorial_Rebirth || PlayerMgr::Inst().RebirthCount() > 0) return;
  OpenWindow<CGUI_TutorialWin>();
  tutorial.ProgressTutorial(TutorialPhase::Tutorial_Rebirth);
  if (const auto rebirth = Window<CGUI_RebirthWin>()) rebirth->IsRebirth = RebirthWinType::Rebirth;
  OpenWindow<CGUI_RebirthWin>();
}
