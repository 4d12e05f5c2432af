#pragma once

#include "app/INGUIWin.h"

struct DBCardGet;

// One stage card in detail.
class CGUI_CardGetInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "CardGetInfoWin";

  void Init() override;

  const DBCardGet* m_CellData = nullptr;
  bool IsStage = false;  // it is revealing a card that was just won
};
