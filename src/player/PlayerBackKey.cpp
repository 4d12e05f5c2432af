/*
 * Decides what one press of the back key does and keeps BackLisk, the stack of actions that such
 * presses undo. EscapeProcces offers the press to one candidate after another, and the newest
 * action on the stack gets it only when no popup, battle or bonus game comes first. The two shop
 * shortcuts run the whole stack before they change the tab, so nothing stays open over the shop.
 */
#include <algorithm>

#include "app/CGUI_PublicPoupWin.h"
#include "app/CNGUIManager.h"
#include "data/TextRecords.h"
#include "player/PlayerMgr.h"
#include "stage/StageMgr.h"
#include "tutorial/CGUI_TutorialWin.h"
#include "tutorial/TutorialMgr.h"
#include "ui/heroes/CGUI_CardGetInfoWin.h"
#include "ui/lobby/CGUI_BottomWin.h"
#include "ui/modes/CGUI_ChallengeDungeonWin.h"
#include "ui/modes/CGUI_DungeonWin.h"
#include "ui/modes/CGUI_PVPWin.h"
#include "ui/shop/CGUI_ShopWin.h"

namespace {

// True means that the tutorial has used up the press and nothing else may react to it. Outside the
// guided phases, or while the card window is shown, the press takes its usual way.
bool LessonTakesBackKey() {
  using enum TutorialPhase;
  constexpr std::array kGuidedPhases = {Tutorial_Reward, Tutorial_ReinforceHero, Tutorial_Medal, Tutorial_Rebirth,
                                        Tutorial_EvolveDone};
  if (std::ranges::find(kGuidedPhases, TutorialMgr::Inst().TutorialType) == kGuidedPhases.end()) return false;
  if (ShownWindow<CGUI_CardGetInfoWin>()) return false;
  const auto window = Window<CGUI_TutorialWin>();
  return window && window->ProgressTutorialForBackBtn();
}

// Closes everything and switches to the shop tab. Empty where there is no shop to show.
Ref<CGUI_ShopWin> GoToShop(PlayerMgr& player) {
  player.ClosePopup();
  player.AllBackClear();
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->ChangeWindowPotion(CGUI_BottomWin::kShopTab);
  return Window<CGUI_ShopWin>();
}

}  // namespace

// The order of the branches sets the priority. A popup over a battle is closed first, and only the
// next press asks the battle to quit.
void PlayerMgr::EscapeProcces() {
  PlayMidAnimation();
  if (IsProgressRebirth || IsHeroTransCheck || LessonTakesBackKey()) return;

  if (ShownWindow<CGUI_PublicPoupWin>()) {
    ClosePopup();
  } else if (IsChallangeCheck) {
    if (const auto window = Window<CGUI_ChallengeDungeonWin>()) window->QuitBattle();
  } else if (IsDungeonCheck) {
    if (const auto window = Window<CGUI_DungeonWin>()) window->QuitBattle();
  } else if (IsPlayBonusGame) {
    // The bonus game swallows the press, so it cannot be left this way.
    return;
  } else if (IsPVPCheck || StageMgr::Inst().State == StageState::PVP) {
    if (const auto window = Window<CGUI_PVPWin>()) window->OpenForceQuitPopup();
  } else if (BackLisk.empty()) {
    // Without content of its own, the popup asks whether to quit.
    OpenWindow<CGUI_PublicPoupWin>();
  } else {
    RemoveAndBackEvent();
  }
}

// An action that is already on the stack keeps its old place instead of moving to the top.
void PlayerMgr::AddBackEvent(const Action& event) {
  if (!CheckSameBackEvent(event)) BackLisk.push_back(event);
}

bool PlayerMgr::CheckSameBackEvent(const Action& event) const {
  return std::ranges::find(BackLisk, event) != BackLisk.end();
}

void PlayerMgr::RemoveBack(const Action& event) {
  // The copy is needed because the event may refer to an element of BackLisk itself, which erasing
  // would shift while it is still being compared.
  std::erase(BackLisk, Action(event));
}

void PlayerMgr::RemoveAndBackEvent() {
  if (BackLisk.empty()) return;
  // A copy, since the action may take itself off the stack while it runs and would destroy the
  // element being called.
  const Action newest = BackLisk.back();
  newest();
  // Covers actions that do not remove themselves, which would otherwise catch the next press
  // again.
  RemoveBack(newest);
}

// Runs the actions from oldest to newest, the reverse of repeated back presses.
void PlayerMgr::AllBackClear() {
  // Actions take themselves off the stack as they run.
  for (const Action& action : std::vector(BackLisk)) action();
  // Drops what is left, including anything that the actions pushed while they ran.
  BackLisk.clear();
}

void PlayerMgr::AllBackClearEndMoveShop() {
  if (const auto shop = GoToShop(*this)) shop->SetMoveSpeedBuy();
}

void PlayerMgr::AllBackClearEndMoveCashShop() {
  if (const auto shop = GoToShop(*this)) shop->SetMoveCashBuy();
}

void PlayerMgr::PlayMidAnimation() {
  if (const auto tabs = Window<CGUI_BottomWin>()) tabs->PlayNowAni(tabs->GetNowBottomTab());
}
