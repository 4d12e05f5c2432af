#pragma once

#include "app/INGUIWin.h"

// The help pages.
class CGUI_HelpWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Help_Win";

  void Init() override;
};
