#pragma once

#include "app/INGUIWin.h"

// The achievements: a row for the current step of each chain.
class CGUI_AchieveWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Achieve_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void ScrollSetting();
};
