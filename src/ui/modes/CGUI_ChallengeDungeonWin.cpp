#include "ui/modes/CGUI_ChallengeDungeonWin.h"

#include "base/NotBuilt.h"

void CGUI_ChallengeDungeonWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_ChallengeDungeonWin::RewardBattle(bool, bool, int) {
  NotBuilt();
}
