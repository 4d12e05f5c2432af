/*
 * Declares a window that rereads its figures on opening and can redraw the nickname separately.
 */
#pragma once

#include "app/INGUIWin.h"

// The player's own figures.
class CGUI_MyInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "MyInfo_Win";

  void Init() override;
  void Open() override;
  void Close() override;

 private:
  void SetLocalizing() override;
};
