#include "ui/heroes/CGUI_HeroCollecionInfoWin.h"

#include "base/NotBuilt.h"

void CGUI_HeroCollecionInfoWin::Init() {
  INGUIWin::Init();
  NotBuilt();
}

void CGUI_HeroCollecionInfoWin::Set_PopUp(int, bool, int) {
  NotBuilt();
}
