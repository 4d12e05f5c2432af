#pragma once

#include "app/INGUIWin.h"

// The daily quests: claims the finished ones, and leads to where the others are done.
class CGUI_DailyAchevementWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "DailyAchevement_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  void ScrollSetting();
};
