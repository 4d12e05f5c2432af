#include "ui/modes/CGUI_PVPWin.h"

#include "base/NotBuilt.h"

void CGUI_PVPWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
