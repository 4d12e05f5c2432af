#pragma once

#include "app/INGUIWin.h"

// Moves an account between devices by a save code.
class CGUI_AccountSaveLoadWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "AccountSaveLoad_Win";

  void Init() override;
  void SettingSaveCode();
};
