/*
 * Times the wait for an answer and decides what follows. The first timeout offers to send again,
 * which starts a second wait; when that runs out too, the window offers to reconnect and closes.
 * The stage variant changes only the countdown and the spinner.
 */
#include "app/CGUI_NetLoadingWin.h"

#include "app/LanguageM.h"
#include "engine/scene/Time.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"

namespace {

// The stage variant's spinner appears when this much of the wait is left.
constexpr float kSpinnerTime = 4.5f;

void ShowWarning(std::string_view key, const Action& handler) {
  // Both handlers are the same, so closing the message box has the same effect as confirming it.
  PlayerMgr::Inst().SetPopupAndOpen("알림", LanguageM::GetTextValue(key), handler, handler, true);
}

}  // namespace

void CGUI_NetLoadingWin::Open() {
  INGUIWin::Open();
  StartWaiting();
}

void CGUI_NetLoadingWin::Close() {
  INGUIWin::Close();
  StartWaiting();
}

void CGUI_NetLoadingWin::Update() {
  NetworkManager& network = NetworkManager::Inst();
  if (network.IsReconnectIng) {
    Close();
  } else if (timmer > 0) {
    CountDown();
  } else if (isreSend) {
    ShowWarning("네트워크확인", {&network, &NetworkManager::ReConnect});
    Close();
  } else if (!isPopupOpen) {
    // The flag keeps the warning from being opened again in every frame until the player answers.
    isPopupOpen = true;
    ShowWarning("연결불안메시지", {this, &CGUI_NetLoadingWin::OnClickReSend});
  }
}

void CGUI_NetLoadingWin::CountDown() {
  timmer -= engine::Time::Delta();
}

void CGUI_NetLoadingWin::StartWaiting() {
  timmer = kPatience;
  isreSend = false;
  isPopupOpen = false;
}

void CGUI_NetLoadingWin::OnClickReSend() {
  PlayerMgr::Inst().ClosePopup();
  timmer = kPatience;
  // Makes the next timeout offer to reconnect instead of sending once more.
  isreSend = true;
  NetworkManager::Inst().SendpaketList();
}

void CGUI_StageNetLoadingWin::Init() {
  CGUI_NetLoadingWin::Init();
  Loadingobj = Find("Loadingobj");
}

void CGUI_StageNetLoadingWin::Open() {
  CGUI_NetLoadingWin::Open();
  Loadingobj->Active(!IsStgaePacket);
}

void CGUI_StageNetLoadingWin::Close() {
  CGUI_NetLoadingWin::Close();
  IsStgaePacket = false;
}

void CGUI_StageNetLoadingWin::CountDown() {
  // The wait starts at 6, so the spinner appears after 1.5 seconds. Clearing the flag makes this
  // happen once per wait.
  if (timmer <= kSpinnerTime && IsStgaePacket) {
    Loadingobj->Active(true);
    IsStgaePacket = false;
  }
  timmer -= engine::Time::RealDelta();
}
