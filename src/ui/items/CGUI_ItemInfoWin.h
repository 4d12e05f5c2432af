#pragma once

#include "app/INGUIWin.h"

// One artifact in detail, with all that can be done to it.
class CGUI_ItemInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ItemInfo_Win";

  void Init() override;
  void StartAboveFade();
};
