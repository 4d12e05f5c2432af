#pragma once

#include "app/INGUIWin.h"

// The account's details and the change of nickname.
class CGUI_AccountInfoWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "AccountInfo_Win";

  void Init() override;
  void ChangeNickname(int64_t cooltime);
};
