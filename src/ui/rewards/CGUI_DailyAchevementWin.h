#pragma once

#include "app/INGUIWin.h"

// The daily quests.
class CGUI_DailyAchevementWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "DailyAchevement_Win";

  void Init() override;
  void ScrollSetting();
};
