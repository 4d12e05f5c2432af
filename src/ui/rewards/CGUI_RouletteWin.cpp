#include "ui/rewards/CGUI_RouletteWin.h"

#include "base/NotBuilt.h"

void CGUI_RouletteWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
