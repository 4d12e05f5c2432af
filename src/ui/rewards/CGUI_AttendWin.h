#pragma once

#include "app/INGUIWin.h"

// The attendance board.
class CGUI_AttendWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Attend_Win";

  void Init() override;
};
