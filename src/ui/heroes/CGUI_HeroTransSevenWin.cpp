#include "ui/heroes/CGUI_HeroTransSevenWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroTransSevenWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
