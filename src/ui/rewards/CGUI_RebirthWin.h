#pragma once

#include "app/INGUIWin.h"

// Rebirth: back to stage 1, for medals and lasting bonuses.
class CGUI_RebirthWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Rebirth_Win";

  void Init() override;
};
