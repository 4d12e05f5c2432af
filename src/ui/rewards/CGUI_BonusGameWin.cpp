#include "ui/rewards/CGUI_BonusGameWin.h"

#include "base/NotBuilt.h"

void CGUI_BonusGameWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_BonusGameWin::CalcuCooltime() {
  NotBuilt();
}
