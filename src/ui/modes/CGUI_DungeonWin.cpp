#include "ui/modes/CGUI_DungeonWin.h"

#include "base/NotBuilt.h"

void CGUI_DungeonWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
