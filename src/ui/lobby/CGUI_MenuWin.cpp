#include "ui/lobby/CGUI_MenuWin.h"

#include "base/NotBuilt.h"

void CGUI_MenuWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
