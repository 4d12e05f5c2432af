/*
 * Fills and shows the shared message box. SetPopup prepares it for a feature and clears IsDefault;
 * Open then keeps that content, or fills in the quit question when nothing was prepared. Both ways
 * end in SetButtons, which rebinds the buttons, so no handler of an earlier showing remains.
 */
#include "app/CGUI_PublicPoupWin.h"

#include "app/LanguageM.h"
#include "app/SoundMgr.h"
#include "engine/widgets/Widgets.h"
#include "net/NetworkManager.h"
#include "player/PlayerMgr.h"
#include "tutorial/TutorialMgr.h"

namespace {

// A lone OK button stands in the middle; with a cancel button beside it, it moves 100 to the left.
// The label lies 6 above the button's position.
constexpr Vec3 OkBtnPos{0, -78, 0};
constexpr Vec3 OkBtnLabelPos{0, -72, 0};
constexpr Vec3 TwoBtnPos{-100, -78, 0};
constexpr Vec3 TwoBtnLabelPos{-100, -72, 0};

}  // namespace

void CGUI_PublicPoupWin::Init() {
  INGUIWin::Init();
  OnClick("PublicPoup_Cancle_Btn", &CGUI_PublicPoupWin::Close);
}

void CGUI_PublicPoupWin::Open() {
  if (IsShown()) Close();
  INGUIWin::Open();
  if (IsDefault) SetDefaultPoup();
}

void CGUI_PublicPoupWin::Close() {
  SoundMgr::Inst().PlayOneShot(SoundType::btn_Click);
  // Whatever SetPopup prepared is used up, so the next plain Open asks about quitting.
  IsDefault = true;
  if (TutorialMgr::Inst().TutorialType == TutorialPhase::Tutorial_Rebirth) PlayerMgr::Inst().CheckAttendAndOpen();
  INGUIWin::Close();
}

void CGUI_PublicPoupWin::SetPopup(const std::string& title_, const std::string& Info_, Action okdelegate_,
                                  Action cancledelegate_, bool isokpopup_, bool isshortage) {
  // SetPopup can come before the window was ever opened, and so before the manager has initialized
  // it.
  InitOnce();
  IsDefault = false;
  Show("PublicPoup_Shortage_BG", isshortage);
  SetText("PublicPoup_Title_Label", title_);
  SetText("PublicPoup_Info_Label", Info_);
  // Only a shortage notice with two buttons offers the way to the shop; with one button, OK merely
  // confirms.
  SetKey("PublicPoup_Ok_Label", isshortage && !isokpopup_ ? "상점으로이동" : "확인");

  const Action close(this, &CGUI_PublicPoupWin::Close);
  if (isokpopup_) {
    // With one button, the cancel handler goes to the close icon.
    SetButtons(true, okdelegate_ ? okdelegate_ : close, cancledelegate_ ? cancledelegate_ : close);
  } else {
    // An empty handler is passed on as it is here, and OK then does nothing.
    SetButtons(false, okdelegate_, close);
  }
}

void CGUI_PublicPoupWin::ReFreshText() {
  const Ref<engine::Label> info = Find<engine::Label>("PublicPoup_Info_Label");
  // Copied out first, since the label is emptied before it gets the same text back.
  std::string text = info->Text();
  info->Text("");
  info->Text(std::move(text));
}

void CGUI_PublicPoupWin::SetDefaultPoup() {
  Hide("PublicPoup_Shortage_BG");
  SetKey("PublicPoup_Title_Label", "게임종료");
  SetKey("PublicPoup_Info_Label", "게임종료 설명");
  SetKey("PublicPoup_Ok_Label", "확인");
  SetButtons(false, {this, &CGUI_PublicPoupWin::OnClickQuit}, {this, &CGUI_PublicPoupWin::Close});
}

void CGUI_PublicPoupWin::SetButtons(bool onlyOk, Action ok, Action closeIcon) {
  OnClick("PublicPoup_Ok_Btn", std::move(ok))->LocalPosition(onlyOk ? OkBtnPos : TwoBtnPos);
  Find("PublicPoup_Ok_Label")->LocalPosition(onlyOk ? OkBtnLabelPos : TwoBtnLabelPos);
  Show("PublicPoup_Cancle_Btn", !onlyOk);
  Show("PublicPoup_Cancle_Label", !onlyOk);
  OnClick("PublicPoup_Close_Icon", std::move(closeIcon));
}

void CGUI_PublicPoupWin::OnClickQuit() {
  NetworkManager::Inst().QuitGame();
}
