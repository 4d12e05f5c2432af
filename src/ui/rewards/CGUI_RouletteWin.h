#pragma once

#include "app/INGUIWin.h"

// A reward roulette that stands by itself.
class CGUI_RouletteWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Roulette_Win";

  void Init() override;
};
