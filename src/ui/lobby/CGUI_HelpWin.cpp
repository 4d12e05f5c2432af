#include "ui/lobby/CGUI_HelpWin.h"

#include "base/NotBuilt.h"

void CGUI_HelpWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
