#include "ui/heroes/CGUI_HeroGetPopUpWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroGetPopUpWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}
