#pragma once

#include "app/INGUIWin.h"

// The report of what the squad earned while the player was away.
class CGUI_OfflineWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "OfflineRun_Win";

  void Init() override;
  void SetLabel(const std::string& time, const std::string& gold, const std::string& originStage, int maxStage);
  void SetGetDia(const std::string& jewels);
  void OpenReward();
};
