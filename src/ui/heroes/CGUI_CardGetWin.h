#pragma once

#include "app/INGUIWin.h"

// The book of stage cards: those that were won, and the next one under a cover.
class CGUI_CardGetWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "CardGet_Win";

  void Init() override;
  void Open() override;
  void Close() override;

 private:
  void ScrollSetting();
};
