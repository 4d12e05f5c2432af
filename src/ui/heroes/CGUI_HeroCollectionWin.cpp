#include "ui/heroes/CGUI_HeroCollectionWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroCollectionWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
