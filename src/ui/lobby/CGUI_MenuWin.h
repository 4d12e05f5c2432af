#pragma once

#include "app/INGUIWin.h"

// The menu: settings, language, account, coupons and links.
class CGUI_MenuWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MenuWin";

  void Init() override;
  void SetGoogleBtnLabel();
  void LogOutReload();
  void CheckNewIconActivity();
};
