#include "ui/modes/CGUI_ChallengeDungeonWin.h"

#include "base/NotBuilt.h"

void CGUI_ChallengeDungeonWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ChallengeDungeonWin::RewardBattle(bool, bool, int) {
  NotBuilt();
}

void CGUI_ChallengeDungeonWin::UpdateBattleInfo(int, float) {
  NotBuilt();
}

float CGUI_ChallengeDungeonWin::CacluScore() {
  NotBuilt();
  return {};
}

void CGUI_ChallengeDungeonWin::QuitBattle() {
  NotBuilt();
}

void CGUI_ChallengeDungeonWin::SetTicketCount() {
  NotBuilt();
}
