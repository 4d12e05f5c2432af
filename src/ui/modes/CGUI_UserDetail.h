#pragma once

#include "app/INGUIWin.h"

// Another player's squad.
class CGUI_UserDetail : public INGUIWin {
 public:
  static constexpr std::string_view kName = "UserDetail_Win";

  void Init() override;
};
