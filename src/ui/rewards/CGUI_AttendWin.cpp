#include "ui/rewards/CGUI_AttendWin.h"

#include "base/NotBuilt.h"

void CGUI_AttendWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
