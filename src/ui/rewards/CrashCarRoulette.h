#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "data/Matter.h"
#include "ui/rewards/BonusGame.h"
#include "ui/rewards/Reel.h"

// The crash car's reward screen: a row of prizes for each tier, of which the player's spins to the prize that the
// server has picked.
class CrashCarRoulette final : public BonusGame {
 public:
  explicit CrashCarRoulette(CGUI_BonusGameWin& window) : BonusGame(window) {}

  void InitIconGroup();
  // Lights the row of tier 1, 2 or 3.
  void SettingRewardWnd(int tier);
  // Starts the spin towards jewels of that amount, or towards a hero.
  void SettingRewardIndex(NetCommon::MatterType rewardtype, int64_t rewardValue);
  bool IsMoving() const { return m_Reel.IsMoving(); }
  void Halt() { m_Reel.Halt(); }
  // True in the frame in which the row comes to rest.
  bool Update();

 private:
  struct RewardIcon {
    NetCommon::MatterType matterType{};
    int64_t value = 0;
  };

  void GlittingCrashCarRewardSign();
  void Reveal();

  std::array<std::vector<RewardIcon>, 3> m_Rows;
  int m_Row = 0;
  Reel m_Reel;
  bool m_WonHero = false;
};
