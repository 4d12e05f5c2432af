#pragma once

#include <string>

#include "app/INGUIWin.h"

// The report of what the squad earned while the player was away, and the gift that opens after it. It only shows:
// the gold is the player's already.
class CGUI_OfflineWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "OfflineRun_Win";

  void Init() override;
  // Also while it shows, for a newer report.
  void Open() override;
  void Close() override;

  // `maxStage` is the stage that the run could not pass.
  void SetLabel(const std::string& time, const std::string& gold, const std::string& originStage, int maxStage);
  // Makes the gift one of jewels, until the next SetLabel.
  void SetGetDia(const std::string& jewels);
  // Goes from the report to the gift, after which the window closes by itself.
  void OpenReward();

 private:
  void SetReward(std::string_view icon, std::string titleKey, const std::string& amount);
  void ShowGift(bool shown);
  void OpenGift();
  void EndSequence();

  Ref<engine::Object> RewardGroup;
};
