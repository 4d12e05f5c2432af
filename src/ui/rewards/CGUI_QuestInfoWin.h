#pragma once

#include "app/INGUIWin.h"

// One part-time job in detail.
class CGUI_QuestInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "QuestInfo_Win";

  void Init() override;
};
