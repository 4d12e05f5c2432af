#pragma once

#include "app/INGUIWin.h"

// The rankings by medals earned and by best stage: around the player's own place, or the top twenty.
class CGUI_RankWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "Rank_Win";

  void Init() override;
  void Open() override;
  void Close() override;
  // Shows the player state's ranking.
  void ScrollSetting();

 private:
  void SettingDefualtToggle();
  void OnChangeToggle();
};
