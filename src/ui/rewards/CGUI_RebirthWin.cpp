#include "ui/rewards/CGUI_RebirthWin.h"

#include "base/NotBuilt.h"

void CGUI_RebirthWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
