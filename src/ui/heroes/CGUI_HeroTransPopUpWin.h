#pragma once

#include "app/INGUIWin.h"

// Presents the result of an evolution.
class CGUI_HeroTransPopUpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroTransPopUp_Win";

  void Init() override;
  void Open() override;
  void Close() override;

  // Takes the hero's catalogue index before and after.
  void SettingWnd(int beforeindex, int afterindex);
};
