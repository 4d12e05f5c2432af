#pragma once

#include "app/INGUIWin.h"
#include "ui/lobby/InnerPanel.h"

// The menu: settings, language, account, coupons and links. Its panels are in MenuPanels.cpp.
class CGUI_MenuWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MenuWin";

  void Init() override;
  void Open() override;
  void Close() override;
  void Update() override;

  // Redraws the sign-in button, and offers the account link while there is none.
  void SetGoogleBtnLabel();
  // The two answers to the question whether to log out.
  void LogOutReload();
  void LogOutBtnCancle();

  void CheckNewIconActivity();
  void SetActiveAchieveNewIcon(bool active);
  void OpenCouponPopup();
  // For testers: no button leads to it.
  void OpenStageJumpPopup();
  // Opens the support page.
  void OnClickMail();

 private:
  void BindButtons();
  void OnClickAchievement();
  void OnClickGoogleLink();
  void StepLogout();

  void BindPanels();
  void BindOptions();
  void OpenOptionPopup();
  void OpenLanguagePopup();
  void OnClickCouponOk();
  void OnClickStageJumpOk();

  InnerPanel Menu_OptionPopup;
  InnerPanel Menu_Language_Popup;
  InnerPanel Menu_Coupon_PopUp;
  InnerPanel Menu_StageJump_PopUp;
  InnerPanel Menu_ManageUserinfo_Popup;
  InnerPanel Menu_Policy_Popup;
  bool IsclickLogout = false;
  bool IsSignOutStarted = false;
};
