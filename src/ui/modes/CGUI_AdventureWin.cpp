#include "ui/modes/CGUI_AdventureWin.h"

#include "base/NotBuilt.h"

void CGUI_AdventureWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_AdventureWin::RemoveSellHeroIcon(int) {
  NotBuilt();
}
