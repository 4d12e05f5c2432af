#pragma once

#include "app/INGUIWin.h"

// The magic tab: the list and the slots.
class CGUI_MagicWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Magic_Win";

  void Init() override;
  void RefreshRows();
  void SettingMagicPage(int page);
};
