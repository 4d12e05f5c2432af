#pragma once

#include "app/INGUIWin.h"

// Presents a newly gained hero.
class CGUI_HeroGetPopUpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroGetPopUp_Win";

  void Init() override;
  void SettingWndForHero(int index);
  void SettingWndForItem(int index);
};
