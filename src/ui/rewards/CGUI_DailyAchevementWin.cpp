#include "ui/rewards/CGUI_DailyAchevementWin.h"

#include "base/NotBuilt.h"

void CGUI_DailyAchevementWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_DailyAchevementWin::ScrollSetting() {
  NotBuilt();
}
