#pragma once

#include "app/INGUIWin.h"

// The duel league.
class CGUI_PVPWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "PVP_Win";

  void Init() override;
  void SettingEnemyHpBar(int index, float value);
  void OpenForceQuitPopup();
  void SettingHiddenMagic(int magicidx);
  void SettingEnemyMagic();
  void SettingLeagueTab();
};
