#include "ui/lobby/CGUI_OfflineWin.h"

#include "base/NotBuilt.h"

void CGUI_OfflineWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
