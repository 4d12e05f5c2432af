#pragma once

#include "app/INGUIWin.h"

// The overlay that announces a boss.
class CGUI_BossWarnig : public INGUIWin {
 public:
  static constexpr std::string_view kName = "BossWarning";

  void Init() override;
};
