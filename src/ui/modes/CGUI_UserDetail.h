#pragma once

#include "app/INGUIWin.h"

// Another player's squad.
class CGUI_UserDetail : public INGUIWin {
 public:
  static constexpr std::string_view kName = "UserDetail_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  // Starts on the player whose name is in PlayerMgr::UserDetail_Nick, with every slot empty.
  void SettingAccountInfo(int level);
  // Skips a hero that has no slot or no record.
  void InputHeraData(int listindex, int heroindex, int level);
};
