#include "ui/rewards/CGUI_AchieveWin.h"

#include "base/NotBuilt.h"

void CGUI_AchieveWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_AchieveWin::ScrollSetting() {
  NotBuilt();
}
