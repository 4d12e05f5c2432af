#pragma once

#include "app/INGUIWin.h"

// The challenge dungeon.
class CGUI_ChallengeDungeonWin : public INGUIWin {
 public:
  static constexpr std::string_view kName = "ChallengeDungeon_Win";

  void Init() override;
  void RewardBattle(bool iswin, bool ismail, int stageid);
  void UpdateBattleInfo(int uid, float value);
  float CacluScore();
  void QuitBattle();
  void SetTicketCount();
};
