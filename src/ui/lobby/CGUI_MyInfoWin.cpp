#include "ui/lobby/CGUI_MyInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_MyInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
