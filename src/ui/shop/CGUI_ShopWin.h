#pragma once

#include "app/INGUIWin.h"

// The shop tab.
class CGUI_ShopWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ShopWin";

  void Init() override;
  void RefreshMileage();
};
