#include "ui/heroes/CGUI_HeroTransPopUpWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroTransPopUpWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
