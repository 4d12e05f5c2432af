#pragma once

#include "app/INGUIWin.h"

// The hero and artifact draws.
class CGUI_GachaWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Gacha_Win";

  void Init() override;
  void UpdateBraveGachaBonusGuage();
  void EndDraw();
};
