#pragma once

#include "app/INGUIWin.h"

// The lobby, where the heroes wander among the buttons of the game modes.
class CGUI_ClassRoomWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ClassRoom_Win";

  void Init() override;
  void CheckBraveCoinForChangeBtnAni();
  void OnOffDungeonEventIcon(bool isActive_);
};
