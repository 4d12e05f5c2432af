#pragma once

#include "app/INGUIWin.h"

// The achievements.
class CGUI_AchieveWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Achieve_Win";

  void Init() override;
  void ScrollSetting();
};
