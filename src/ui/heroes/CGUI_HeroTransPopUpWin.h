#pragma once

#include "app/INGUIWin.h"

// Presents the result of an evolution.
class CGUI_HeroTransPopUpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroTransPopUp_Win";

  void Init() override;
};
