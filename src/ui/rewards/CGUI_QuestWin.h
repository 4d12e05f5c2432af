#pragma once

#include "app/INGUIWin.h"

// The tab of part-time jobs.
class CGUI_QuestWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Quest_Win";

  void Init() override;
  void Reset();
  void ScrollSetting();
  void RefreshRows();
};
