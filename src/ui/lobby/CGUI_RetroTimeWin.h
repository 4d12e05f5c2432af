#pragma once

#include "app/INGUIWin.h"

// The overlay of a fall back to an earlier stage.
class CGUI_RetroTimeWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "RetroTime_Win";

  void Init() override;
};
