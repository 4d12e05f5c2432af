#pragma once

#include "app/INGUIWin.h"

// The overlay of a jump over several stages.
class CGUI_StageJumpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "StageJump_Win";

  void Init() override;
};
