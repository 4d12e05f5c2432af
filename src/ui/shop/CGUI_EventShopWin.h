#pragma once

#include "app/INGUIWin.h"

// The offers that last for a time.
class CGUI_EventShopWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "EventShop_Win";

  void Init() override;
};
