#pragma once

#include "app/INGUIWin.h"

// The two minigames.
class CGUI_BonusGameWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "BonusGame_Win";

  void Init() override;
  void CalcuCooltime();
};
