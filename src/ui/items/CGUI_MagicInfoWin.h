#pragma once

#include "app/INGUIWin.h"

// One magic in detail.
class CGUI_MagicInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MagicInfo_Win";

  void Init() override;
};
