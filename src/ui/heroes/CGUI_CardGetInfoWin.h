#pragma once

#include "app/INGUIWin.h"

// One stage card in detail.
class CGUI_CardGetInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "CardGetInfoWin";

  void Init() override;

  bool IsStage = false;  // it is revealing a card that was just won
};
