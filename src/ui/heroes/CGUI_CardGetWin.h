#pragma once

#include "app/INGUIWin.h"

// The book of stage cards.
class CGUI_CardGetWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "CardGet_Win";

  void Init() override;
};
