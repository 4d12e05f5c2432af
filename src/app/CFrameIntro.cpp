/*
 * Runs the title scene and its quit popup. The back key opens the popup or, when it already shows,
 * closes it; the OK button quits the game.
 */
#include "app/CFrameIntro.h"

#include "app/CNGUIManager.h"
#include "engine/platform/Input.h"
#include "net/NetworkManager.h"

void CFrameIntro::Initialize() {
  CFrameBase::Initialize();
  // The base call above has to come first, since it finds MemUIRoot. The popup in turn must be set
  // before OnClick, which searches from LayoutRoot and so dereferences it.
  QuitPopup_Win = CNGUIManager::GetInstance().MemUIRoot->Find("QuitPopup_Win");
  OnClick("QuitPopup_Ok_Btn", &CFrameIntro::OnClickOkBtn);
  OnClick("QuitPopup_Close_Btn", &CFrameIntro::OnClickCloseBtn);
  QuitPopup_Win->Active(false);
}

void CFrameIntro::Update() {
  CFrameBase::Update();
  // The popup is gone during the few frames of the switch to the game.
  if (!engine::Input::BackPressed() || !QuitPopup_Win) return;
  if (QuitPopup_Win->Active()) {
    OnClickCloseBtn();
  } else {
    OpenQuitGamePopUp();
  }
}

void CFrameIntro::OpenQuitGamePopUp() {
  QuitPopup_Win->Active(true);
  SetKey("QuitPopup_Info_Label", "게임종료 설명");
  SetKey("QuitPopup_Ok_Label", "확인");
  SetKey("QuitPopup_Close_Label", "취소");
}

void CFrameIntro::OnClickOkBtn() {
  NetworkManager::Inst().QuitGame();
}

void CFrameIntro::OnClickCloseBtn() {
  QuitPopup_Win->Active(false);
}
