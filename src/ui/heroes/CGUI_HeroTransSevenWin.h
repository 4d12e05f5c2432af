#pragma once

#include "app/INGUIWin.h"

// The transcendence of a hero.
class CGUI_HeroTransSevenWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "HeroTransSeven_Win";

  void Init() override;
};
