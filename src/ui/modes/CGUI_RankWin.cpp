#include "ui/modes/CGUI_RankWin.h"

#include "base/NotBuilt.h"

void CGUI_RankWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
