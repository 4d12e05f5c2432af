#pragma once

#include "app/INGUIWin.h"

// Timed adventures.
class CGUI_AdventureWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Adventure_Win";

  void Init() override;
  void RemoveSellHeroIcon(int uid);
};
