/*
 * Switches one window between a selection screen and two minigames, and passes clicks, updates and
 * server answers on to the game concerned. SettingBonusGameWnd is the centre of it: it sets
 * m_Activate_BonusGame, by which Update and the start button choose their target. Choosing a game
 * merely marks it in m_Selected_BonusGame, and the start button then opens its panel. The games
 * are created in Init, so entry points that can be called earlier test MemInit first.
 */
#include "ui/rewards/CGUI_BonusGameWin.h"

#include "app/CNGUIManager.h"
#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "engine/animation/Skeleton.h"
#include "engine/widgets/ScrollView.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "ui/common/JewelBurst.h"
#include "ui/lobby/CGUI_ClassRoomWin.h"
#include "ui/rewards/CrashCarGame.h"
#include "ui/rewards/RSPGame.h"

using enum ActivateBonusGame;

namespace {

constexpr std::string_view kCoolingDown = "보너스게임종료안내";

std::string_view SelectButtonOf(ActivateBonusGame game) {
  return game == CrashCar ? "BonusGame_GameSelect_Car" : "BonusGame_GameSelect_RPS";
}

void Tell(std::string_view key) {
  PlayerMgr::Inst().ShowNotice("안내", LanguageM::GetTextValue(key));
}

}  // namespace

// Constructor and destructor are defined here because the header only declares the two game
// classes, and unique_ptr needs the complete types to destroy them.
CGUI_BonusGameWin::CGUI_BonusGameWin() = default;
CGUI_BonusGameWin::~CGUI_BonusGameWin() = default;

void CGUI_BonusGameWin::Init() {
  INGUIWin::Init();
  OnClick("BonusGame_Close_Btn", &CGUI_BonusGameWin::OnClickCloseBtn);
  OnClick("BonusGame_Start_Btn", &CGUI_BonusGameWin::OnClickStartBtn);
  OnClick("BonusGame_Reward_PopUp_OK", &CGUI_BonusGameWin::OnClickRewardPopUpOk);
  // Each button's action captures its own copy of `game`, so it stays valid after the loop.
  for (const ActivateBonusGame game : {CrashCar, RSP}) {
    const Action select = [this, game] { OnClickGameSelectBtn(game); };
    OnClick(SelectButtonOf(game), select, SoundType::btn_Equip);
  }
  m_CrashCar = std::make_unique<CrashCarGame>(*this);
  m_RSP = std::make_unique<RSPGame>(*this);
  NetworkManager::Inst().RequestMiniGame4();
}

void CGUI_BonusGameWin::Open() {
  INGUIWin::Open();
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_BonusGameWin::Close});
  // Init has sent this request once already; it is repeated at an opening for as long as the game
  // does not report ready.
  if (!m_RSP->IsReady()) NetworkManager::Inst().RequestMiniGame4();
  SettingBonusGameWnd(None);
  Find<engine::ScrollView>("BonusGame_GameSelect_Scroll")->ScrollToStart();
}

void CGUI_BonusGameWin::Close() {
  // With both reset, no choice from this visit carries over to the next.
  m_Selected_BonusGame = m_Activate_BonusGame = None;
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->CheckBonusGameNewIcon();
  PlayerMgr::Inst().RemoveBack({this, &CGUI_BonusGameWin::Close});
  INGUIWin::Close();
}

void CGUI_BonusGameWin::Update() {
  switch (m_Activate_BonusGame) {
    // On the selection screen both games are updated, as neither has the window to itself.
    case None:
      m_CrashCar->SelectUpdate();
      return m_RSP->SelectUpdate();
    case CrashCar:
      return m_CrashCar->CrashCarUpdate();
    case RSP:
      return m_RSP->Update();
  }
}

void CGUI_BonusGameWin::CalcuCooltime() {
  if (!MemInit) return;
  // Both results are fetched before they are tested. Joined in one condition, the second game
  // would not be asked whenever the first had come back.
  const bool carIsBack = m_CrashCar->CalcuCooltime();
  const bool handsAreBack = m_RSP->CalcuCooltime();
  if (!carIsBack && !handsAreBack) return;
  if (const auto lobby = Window<CGUI_ClassRoomWin>()) lobby->SetBonusGameNewIcon(true);
}

void CGUI_BonusGameWin::ActivateModel() {
  Show("vedan");
}

void CGUI_BonusGameWin::CloseWndByConnectingFailue() {
  if (!MemInit) return;
  // The games are reset first, since ClosePopUp leads to the selection screen, whose setup looks
  // at their flow. Close then takes the whole window away.
  m_RSP->InitRSP();
  m_CrashCar->InitCrashCar();
  ClosePopUp();
  Close();
}

void CGUI_BonusGameWin::SettingRewardIndex(NetCommon::MatterType rewardtype, int64_t rewardValue) {
  if (MemInit) m_CrashCar->SettingRewardIndex(rewardtype, rewardValue);
}

void CGUI_BonusGameWin::SettingRSPDefaultReward() {
  if (MemInit) m_RSP->SettingRSPDefaultReward();
}

void CGUI_BonusGameWin::SettingRSPRewardPopUp(int64_t rewardvalue) {
  if (MemInit) m_RSP->SettingRSPRewardPopUp(rewardvalue);
}

// Plays the countdown from its start and calls `go` when the animation completes, not at its "go"
// event, which just triggers a sound.
void CGUI_BonusGameWin::StartCountdown(Action go) {
  const Ref<engine::Skeleton> countdown = Find<engine::Skeleton>("BonusGame_Countdown_Ani");
  countdown->Owner().Active(true);
  countdown->Restart();
  countdown->OnEvent([](const std::string& event) {
    if (event == "ready") SoundMgr::Inst().PlayOneShot(SoundType::minigame_ready);
    if (event == "go") SoundMgr::Inst().PlayOneShot(SoundType::minigame_go);
  });
  countdown->OnComplete([countdown, go](const std::string&) {
    // The countdown is hidden before the game starts, so `go` finds the panel clear.
    countdown->Owner().Active(false);
    go();
  });
}

void CGUI_BonusGameWin::OpenPopUp(const std::string& jewels) {
  // An answer that comes after the window was closed must not leave a popup or a back entry
  // behind.
  if (!IsShown()) return;
  SetText("BonusGame_Reward_PopUp_Value", jewels);
  Show("BonusGame_Reward_PopUp");
  PlayerMgr::Inst().AddBackEvent({this, &CGUI_BonusGameWin::ClosePopUp});
}

void CGUI_BonusGameWin::ClosePopUp() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_BonusGameWin::ClosePopUp});
  Hide("BonusGame_Reward_PopUp");
  // Confirming a reward also ends the round: the player lands on the selection screen, not in the
  // game just played.
  BackToSelectWnd();
}

void CGUI_BonusGameWin::SettingBonusGameWnd(ActivateBonusGame game) {
  m_Activate_BonusGame = game;
  Show("BonusGame_GameSelect", game == None);
  Show("BonusGame_CrashCar", game == CrashCar);
  Show("BonusGame_RSP", game == RSP);
  if (game == CrashCar) return m_CrashCar->SettingCrashCarWnd();
  if (game == RSP) return m_RSP->ShowRules();

  // From here on it is the selection screen. The start button and its label are shared with the
  // games, so they are put back to their initial state.
  Show("BonusGame_Start_Btn");
  SetKey("CrashCar_Start_Btn_Label", "시작");
  Hide("BonusGame_GameSelect_Check");
  Hide("BonusGame_Countdown_Ani");
  // A crash car game left at its rules starts over, while one at another stage, such as its end,
  // keeps its state.
  if (m_CrashCar->Flow() == CrashCarFlow::CrashCarFlow_Rule) m_CrashCar->InitCrashCar();
  // Both conditions must hold: the game stands at the choice of a hand, and the player's flag says
  // that it is over.
  if (m_RSP->Flow() == RSPFLOW::RSPFLOW_SelectHand && PlayerMgr::Inst().isEndRSP) m_RSP->InitRSP();
}

void CGUI_BonusGameWin::BackToSelectWnd() {
  PlayerMgr::Inst().RemoveBack({this, &CGUI_BonusGameWin::BackToSelectWnd});
  // A refusal can end a game midway, and the back key has to work again.
  PlayerMgr::Inst().IsPlayBonusGame = false;
  m_Selected_BonusGame = None;
  SettingBonusGameWnd(None);
}

void CGUI_BonusGameWin::OnClickGameSelectBtn(ActivateBonusGame game) {
  // The two games tell of their rest differently: the crash car by its flow, the other by a static
  // check. A resting game cannot be marked.
  const bool resting =
      game == CrashCar ? m_CrashCar->Flow() == CrashCarFlow::CrashCarFlow_End : RSPGame::IsCoolingDown();
  if (resting) return Tell(kCoolingDown);
  m_Selected_BonusGame = game;
  const Ref<engine::Object> mark = Find("BonusGame_GameSelect_Check");
  // Local positions are copied as they are, so the mark and the buttons need the same parent, or
  // parents that coincide.
  mark->LocalPosition(Find(SelectButtonOf(game))->LocalPosition());
  mark->Active(true);
}

void CGUI_BonusGameWin::OnClickStartBtn() {
  switch (m_Activate_BonusGame) {
    case None:
      return StartSelectedGame();
    case CrashCar:
      return m_CrashCar->OnClickStartBtn();
    case RSP:
      return m_RSP->OnClickStartBtn();
  }
}

void CGUI_BonusGameWin::StartSelectedGame() {
  PlayerMgr& player = PlayerMgr::Inst();
  if (m_Selected_BonusGame == None) {
    // Without a choice, the player is told to wait if both games are over, and otherwise to pick
    // one.
    return Tell(player.isEndCrashCar && player.isEndRSP ? kCoolingDown : "게임을 선택하세요!");
  }
  SettingBonusGameWnd(m_Selected_BonusGame);
  // BackToSelectWnd removes this entry again; the two must name the same object and method.
  player.AddBackEvent({this, &CGUI_BonusGameWin::BackToSelectWnd});
}

void CGUI_BonusGameWin::OnClickCloseBtn() {
  // A running round cannot be left by this button. Outside a round it goes one step back: from a
  // game to the selection, from there out of the window.
  if (PlayerMgr::Inst().IsPlayBonusGame) return;
  m_Activate_BonusGame == None ? Close() : BackToSelectWnd();
}

void CGUI_BonusGameWin::OnClickRewardPopUpOk() {
  PlayJewelBurst(Find("BonusGame_Reward_PopUp_OK")->Position());
  ClosePopUp();
}
